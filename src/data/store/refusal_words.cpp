/*
 * Sorts the error text of a failed write into a few kinds by searching it for known phrases, and
 * returns the words to show for the first kind that fits.
 */
#include "data/store/refusal_words.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace {

struct RefusalKind {
    std::array<std::string_view, 3> marks;
    RefusalWords words;
};

// Marks as SQLite and the system word them, in lower case.
constexpr RefusalKind kRefusalKinds[] = {
    {{"full", "no space left", "quota"}, {"refusal_full", "the device has no room left"}},
    {{"readonly", "read-only", "permission denied"}, {"refusal_read_only", "the save's file may not be written to"}},
};

constexpr RefusalWords kOtherRefusal{"refusal_other", "the device refused to write it"};

}  // namespace

RefusalWords RefusalWords::Of(std::string_view error) {
    std::string lower(error);
    // The character is taken as unsigned because tolower is undefined for negative values, which
    // non-ASCII bytes can be.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const RefusalKind& kind : kRefusalKinds) {
        if (std::ranges::any_of(kind.marks, [&](std::string_view mark) {
                // An array slot left unfilled would be an empty mark, and find locates that in any
                // text.
                return !mark.empty() && lower.find(mark) != std::string::npos;
            }))
            return kind.words;
    }
    return kOtherRefusal;
}
