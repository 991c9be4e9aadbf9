#pragma once

#include <string>

namespace EventAmountText {

// For a reward on a small slot or ticket, too narrow for "3000": from a thousand up an amount reads "3K", "2.5K" or
// "20K", rounded down so that it never shows more than it pays.
std::string Short(int amount);

}  // namespace EventAmountText
