#pragma once

#include <optional>
#include <string>
#include <string_view>

// Digests, encodings and encryption. Bytes travel in strings. Safe from any thread.
namespace Crypto {

// Raw digests; pass them to Hex for text.
std::string Md5(std::string_view bytes);
std::string Sha1(std::string_view bytes);
std::string Sha256(std::string_view bytes);

// Two lower-case digits a byte.
std::string Hex(std::string_view bytes, std::string_view separator = {});
std::string Base64Encode(std::string_view bytes);
// White space is skipped. None for anything else that is not Base64.
std::optional<std::string> Base64Decode(std::string_view text);

// For keys, tokens and nonces. Never repeatable, so never for the rules.
std::string RandomBytes(size_t count);
// A random id in the 36-character hyphenated form. No seed repeats it, so stored rows never collide.
std::string NewGuid();

// AES-256-GCM with a fresh nonce each time.
inline constexpr size_t kKeySize = 32;
std::string Encrypt(std::string_view key, std::string_view plain);
// None when the key is wrong or the bytes were altered.
std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed);

}  // namespace Crypto
