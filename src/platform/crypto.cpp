/*
 * Wraps OpenSSL for digests, Base64, random bytes and AES-256-GCM sealing. Encrypt and Decrypt
 * share one layout, cut apart by the fixed sizes of nonce and tag. A library failure or a key of
 * the wrong size throws, while input that does not decode or authenticate gives none.
 */
#include "platform/crypto.h"

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace {

// A sealed value is the nonce, the cipher text and the tag.
constexpr int kNonceSize = 12;
constexpr int kTagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("the cryptography library failed");
}

std::string Digest(const EVP_MD* kind, std::string_view bytes) {
    std::string digest(EVP_MD_get_size(kind), '\0');
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, kind, nullptr) == 1);
    return digest;
}

Cipher StartCipher(std::string_view key, std::string_view nonce, bool encrypt) {
    Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    Require(cipher && key.size() == Crypto::kKeySize &&
            EVP_CipherInit_ex(cipher.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), encrypt) == 1);
    return cipher;
}

// None when the tag does not match.
std::optional<std::string> RunCipher(const Cipher& cipher, std::string_view input) {
    // GCM output is as long as its input. The final step adds no bytes, but when decrypting it
    // checks the tag, so the text is handed out only after that.
    std::string output(input.size(), '\0');
    int length = 0;
    Require(EVP_CipherUpdate(cipher.get(), Out(output), &length, In(input), static_cast<int>(input.size())) == 1);
    if (EVP_CipherFinal_ex(cipher.get(), Out(output) + length, &length) != 1) return std::nullopt;
    return output;
}

}  // namespace

namespace Crypto {

std::string Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}

std::string Sha1(std::string_view bytes) {
    return Digest(EVP_sha1(), bytes);
}

std::string Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}

std::string Hex(std::string_view bytes, std::string_view separator) {
    std::string text;
    for (const unsigned char byte : bytes) text += fmt::format("{}{:02x}", text.empty() ? "" : separator, byte);
    return text;
}

std::string Base64Encode(std::string_view bytes) {
    // Four characters for each three bytes begun, plus the zero that the library writes at the end
    // and the resize cuts off. Five bytes take 7 / 3 * 4 + 1 = 9.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });

    // The library takes padding anywhere and dashes at the end, and counts padding as bytes.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Everything from the first '=' counts as padding: "QQ==" has 2 and passes, "Q=Q=" has 3 and
    // is refused.
    if (padding > 2 || (padding > 0 && digits.back() != '=') || digits.ends_with('-')) return std::nullopt;
    std::string bytes(digits.size(), '\0');
    const int length = EVP_DecodeBlock(Out(bytes), In(digits), static_cast<int>(digits.size()));
    if (length < 0 || static_cast<size_t>(length) != digits.size() / 4 * 3 || digits.size() % 4) return std::nullopt;
    // "QQ==" decodes to 3 bytes, of which 3 - 2 = 1 is real.
    bytes.resize(length - padding);
    return bytes;
}

std::string RandomBytes(size_t count) {
    std::string bytes(count, '\0');
    Require(RAND_bytes(Out(bytes), static_cast<int>(count)) == 1);
    return bytes;
}

std::string Encrypt(std::string_view key, std::string_view plain) {
    // GCM must not see a nonce twice under one key, so each call draws a new one.
    const std::string nonce = RandomBytes(kNonceSize);
    const Cipher cipher = StartCipher(key, nonce, true);
    const std::string body = RunCipher(cipher, plain).value();
    std::string tag(kTagSize, '\0');
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
    return nonce + body + tag;
}

std::optional<std::string> Decrypt(std::string_view key, std::string_view sealed) {
    // An empty text seals to exactly 12 + 16 = 28 bytes. Anything shorter would make the
    // subtractions below wrap around.
    if (sealed.size() < kNonceSize + kTagSize) return std::nullopt;
    const Cipher cipher = StartCipher(key, sealed.substr(0, kNonceSize), false);
    std::string tag(sealed.substr(sealed.size() - kTagSize));
    // The tag has to be set before RunCipher, whose final step compares against it.
    Require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1);
    return RunCipher(cipher, sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

}  // namespace Crypto

std::string Crypto::NewGuid() {
    std::string bytes = RandomBytes(16);
    // The bits that mark it as a random one.
    bytes[6] = static_cast<char>((bytes[6] & 0x0f) | 0x40);
    // The 13th hex digit is now 4, and this makes the 17th 8, 9, a or b: 0xff becomes 0xbf.
    bytes[8] = static_cast<char>((bytes[8] & 0x3f) | 0x80);
    std::string text = Hex(bytes);
    // Goes from back to front, so that an insertion does not shift the places still to come; the
    // groups are 8-4-4-4-12.
    for (const size_t at : {20, 16, 12, 8}) text.insert(at, "-");
    return text;
}
