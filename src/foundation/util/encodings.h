#pragma once

#include <string>
#include <string_view>

// Bytes travel in strings, and digests come out as lower-case hexadecimal.
namespace MyUtils {

std::string Md5Sum(std::string_view bytes);
// With ':' between the pairs.
std::string SHA1Sum(std::string_view bytes);
std::string SHA256Sum(std::string_view bytes);

std::string Base64Encode(std::string_view bytes);
// These three throw std::invalid_argument for a text that is not what they read.
std::string Base64Decode(std::string_view text);
// An odd last digit is ignored.
std::string BytesFromHexString(std::string_view hex);
// Colons are skipped.
std::string HexStringToBase64(std::string_view hex);

}  // namespace MyUtils
