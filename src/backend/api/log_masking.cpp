#include "backend/api/log_masking.h"

#include "foundation/util/string_utils.h"

namespace LogMasking {

namespace {

constexpr std::string_view kSecretNames[] = {"session_token", "ftoken", "token"};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The length of a secret member's quoted name at `at`, or 0 when none starts there.
size_t SecretNameAt(std::string_view text, size_t at) {
    for (const std::string_view name : kSecretNames) {
        const size_t length = name.size() + 2;
        if (at + length <= text.size() && text[at + length - 1] == '"' &&
            StringUtils::CompareStringAlphabet(text.substr(at + 1, name.size()), name, true)) {
            return length;
        }
    }
    return 0;
}

// Where the text that opens at `at` ends: after its closing quote, or at the end when it is cut off.
size_t TextEnd(std::string_view text, size_t at) {
    for (size_t i = at + 1; i < text.size(); ++i) {
        if (text[i] == '\\') {
            ++i;
        } else if (text[i] == '"') {
            return i + 1;
        }
    }
    return text.size();
}

// Where the value at `at` ends: a text or a nested object or list as a whole, any other value at the next separator.
size_t ValueEnd(std::string_view text, size_t at) {
    if (at < text.size() && text[at] == '"') return TextEnd(text, at);
    if (at < text.size() && (text[at] == '{' || text[at] == '[')) {
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                at = TextEnd(text, at);
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return at + 1;
            ++at;
        }
        return at;
    }
    while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return at;
}

}  // namespace

std::string PathOf(std::string_view url) {
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    if (const size_t scheme = path.find("://"); scheme != std::string_view::npos) {
        const size_t start = path.find('/', scheme + 3);
        path = start == std::string_view::npos ? std::string_view("/") : path.substr(start);
    }
    return std::string(path);
}

// One pass over the text, since an answer may be large and any of its values long.
std::string MaskSecrets(std::string_view text) {
    std::string masked;
    masked.reserve(text.size());
    size_t copied = 0;
    for (size_t at = text.find('"'); at != std::string_view::npos; at = text.find('"', at + 1)) {
        const size_t name = SecretNameAt(text, at);
        if (name == 0) continue;
        size_t value = at + name;
        while (value < text.size() && IsSpace(text[value])) ++value;
        if (value == text.size() || text[value] != ':') continue;
        ++value;
        while (value < text.size() && IsSpace(text[value])) ++value;
        masked.append(text.substr(copied, value - copied)).append("\"***\"");
        copied = ValueEnd(text, value);
        at = copied - 1;
    }
    return masked.append(text.substr(copied));
}

}  // namespace LogMasking
