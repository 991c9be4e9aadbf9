/*
 * Rounds by scaling up, rounding to a whole number and scaling back, and formats fractions as
 * percentages.
 */
#include "foundation/widgets/value_round.h"

#include <cfenv>
#include <cmath>

#include "foundation/text/locale_format.h"

namespace {

constexpr int kMostDecimals = 15;

}  // namespace

double DoubleValueRound::roundValue(double f, int num) {
    // NaN and the infinities come back unchanged.
    if (!std::isfinite(f)) return f;
    const double scale = std::pow(10.0, std::clamp(num, 0, kMostDecimals));
    const double scaled = f * scale;
    // Beyond 2^52 a double has no fraction left to round.
    if (std::fabs(scaled) >= 0x1p52) return f;
    // nearbyint follows the thread's rounding mode, so that is set for this one call and then
    // restored. For two decimals, 0.125 becomes 12.5, then 12, and returns 0.12.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled);
    std::fesetround(mode);
    return rounded / scale;
}

std::string DoubleValueRound::percentValue(double f) {
    return LocaleFormat::Decimal(f * 100) + "%";
}

double FloatValueRound::roundValue(float f, int num) {
    return DoubleValueRound::roundValue(static_cast<double>(f), num);
}

std::string FloatValueRound::percentValue(float f) {
    return LocaleFormat::Decimal(f * 100.0f) + "%";
}
