/*
 * Wraps the platform's digests and Base64 and parses hexadecimal text into raw bytes. Malformed
 * input becomes an exception here.
 */
#include "foundation/util/encodings.h"

#include <charconv>

#include "foundation/util/string_utils.h"
#include "platform/crypto.h"

namespace MyUtils {

std::string Md5Sum(std::string_view bytes) {
    return Crypto::Hex(Crypto::Md5(bytes));
}

std::string SHA1Sum(std::string_view bytes) {
    return Crypto::Hex(Crypto::Sha1(bytes), ":");
}

std::string SHA256Sum(std::string_view bytes) {
    return Crypto::Hex(Crypto::Sha256(bytes));
}

std::string Base64Encode(std::string_view bytes) {
    return Crypto::Base64Encode(bytes);
}

std::string Base64Decode(std::string_view text) {
    std::optional<std::string> bytes = Crypto::Base64Decode(text);
    if (!bytes) throw std::invalid_argument("the text is not Base64");
    return std::move(*bytes);
}

std::string BytesFromHexString(std::string_view hex) {
    std::string bytes;
    for (; hex.size() >= 2; hex.remove_prefix(2)) {
        uint8_t byte = 0;
        const char* const end = hex.data() + 2;
        // The parser stops at the first bad character, so "4g" ends one short of the pair's end
        // and is refused.
        if (std::from_chars(hex.data(), end, byte, 16).ptr != end) {
            throw std::invalid_argument("the text is not hexadecimal");
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

// Removing the colons lets it take the output of SHA1Sum: "AB:CD" becomes the bytes AB and CD, and
// then "q80=".
std::string HexStringToBase64(std::string_view hex) {
    return Base64Encode(BytesFromHexString(StringUtils::Replace(hex, ":", "")));
}

}  // namespace MyUtils
