#include "backend/api/log_masking.h"

#include <regex>

namespace LogMasking {

std::string PathOf(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    if (const size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        const size_t start = path.find('/', scheme + 3);
        path = start == std::string_view::npos ? std::string_view("/") : path.substr(start);
    }
    return std::string(path);
}

std::string MaskSecrets(std::string_view text) {
    // A member's name, then a text value (which may be cut short or hold escaped quotes) or any other bare value.
    static const std::regex secret(R"re(("(?:session_token|ftoken|token)"\s*:\s*)("(?:[^"\\]|\\.)*"?|[^,}\]\s]*))re",
                                   std::regex::icase);
    return std::regex_replace(std::string(text), secret, "$1\"***\"");
}

}  // namespace LogMasking
