/*
 * Draws random text for a sign-in nonce and digests it with SHA-256.
 */
#include "backend/signin/raw_nonce.h"

#include <stdexcept>
#include <string_view>

#include "platform/crypto.h"

namespace RawNonce {

std::string GenerateRandomString(int length) {
    if (length < 1) throw std::invalid_argument("Expected nonce to have positive length");
    // 64 letters, so that a byte below 64 picks one evenly; the others are drawn again.
    constexpr std::string_view kAlphabet = "0123456789ABCDEFGHIJKLMNOPQRSTUVXYZabcdefghijklmnopqrstuvwxyz-._";
    // The count is 10 digits, 25 capitals (there is no W), 26 small letters and 3 signs.
    static_assert(kAlphabet.size() == 64);
    std::string nonce;
    while (std::ssize(nonce) < length) {
        // A quarter of the byte values pass, so 16 bytes give about 4 letters, and 32 letters take
        // about 8 rounds.
        for (const unsigned char byte : Crypto::RandomBytes(16)) {
            if (std::ssize(nonce) == length) break;
            if (byte < kAlphabet.size()) nonce += kAlphabet[byte];
        }
    }
    return nonce;
}

std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce) {
    return Crypto::Hex(Crypto::Sha256(rawNonce));
}

// Returns the digest, so the length changes the random input but not the 64 digits returned.
std::string GetRawNonce(int length) {
    return GenerateSHA256NonceFromRawNonce(GenerateRandomString(length));
}

}  // namespace RawNonce
