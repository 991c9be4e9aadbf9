/*
 * Shortens amounts by integer division, which cuts digits instead of rounding up.
 */
#include "events/shared/event_amount_text.h"

#include "foundation/text/locale_format.h"

namespace EventAmountText {

std::string Short(int amount) {
    if (amount < 1000) return std::to_string(amount);
    const bool millions = amount >= 1'000'000;
    // 2,560 gives 25 tenths, "2.5K"; 12,500 gives 125, too many for a decimal, so "12K".
    const int tenths = amount / (millions ? 100'000 : 100);
    std::string text = std::to_string(tenths / 10);
    if (tenths < 100 && tenths % 10 != 0)
        text += std::string(LocaleFormat::DecimalMark()) + std::to_string(tenths % 10);
    return text + (millions ? "M" : "K");
}

}  // namespace EventAmountText
