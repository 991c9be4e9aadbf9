#pragma once

#include <string>
#include <string_view>

// The shop's numbers and words as its views write them.
namespace ShopTexts {

// "12,000", as the language groups thousands.
std::string Thousands(int64_t value);
// A price as a plain number: "160", "4.99".
std::string Plain(float price);
// The row's name and description, from its name code.
std::string Name(std::string_view nameCode);
std::string Description(std::string_view nameCode);
// A cooldown of minutes on a chest, "Free in: 3h20m", and on a pack row, "Free in 3h20m".
std::string ChestFreeIn(int minutes);
std::string RowFreeIn(int minutes);

}  // namespace ShopTexts
