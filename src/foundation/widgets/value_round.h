#pragma once

#include <string>

// Rounding for what screens show. Halves go to the even neighbour, and the text is invariant: 0.125 is "12.5%".
namespace DoubleValueRound {

// `num` decimal places, held to 0..15.
double roundValue(double f, int num);
// f × 100 with up to 15 significant digits and the language's decimal mark, and "%".
std::string percentValue(double f);

}  // namespace DoubleValueRound

namespace FloatValueRound {

// Rounds the widened value, as DoubleValueRound does.
double roundValue(float f, int num);
// f × 100 in single precision, with up to 7 significant digits and the language's decimal mark, and "%".
std::string percentValue(float f);

}  // namespace FloatValueRound
