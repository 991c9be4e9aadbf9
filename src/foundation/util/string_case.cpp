#include <climits>
#include <clocale>
#include <cwchar>
#include <cwctype>

#include "foundation/util/string_utils.h"

namespace {

// Upper-cases the first `count` characters. A byte that is not UTF-8 ends the work, and the rest stays as it is.
std::string Capitalised(std::string_view text, size_t count) {
    // The game itself runs in the plain C locale, which knows only ASCII.
    static const locale_t kUnicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    const locale_t previous = uselocale(kUnicode);

    std::string result;
    std::mbstate_t state{};
    for (; count > 0 && !text.empty(); --count) {
        wchar_t character = 0;
        const size_t length = std::mbrtowc(&character, text.data(), text.size(), &state);
        if (length == 0 || length > text.size()) break;
        char capital[MB_LEN_MAX];
        const size_t capitalLength = std::wcrtomb(capital, std::towupper(character), &state);
        if (capitalLength > sizeof capital) break;
        result.append(capital, capitalLength);
        text.remove_prefix(length);
    }
    uselocale(previous);
    return result.append(text);
}

}  // namespace

std::string StringCase::FirstCharToUpper(std::string_view text) {
    return Capitalised(text, 1);
}

std::string StringCase::ToCapitals(std::string_view text) {
    return Capitalised(text, text.size());
}
