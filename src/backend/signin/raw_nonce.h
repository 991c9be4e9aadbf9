#pragma once

#include <string>

// The nonce of the vendor's sign-in: the vendor sees its digest, the federated credential carries it raw, so a
// credential cannot be replayed into another sign-in.
namespace RawNonce {

// Characters of a 64-letter alphabet from the secure random source. Throws std::invalid_argument below 1.
std::string GenerateRandomString(int length);
// 64 lower-case hexadecimal digits.
std::string GenerateSHA256NonceFromRawNonce(const std::string& rawNonce);
std::string GetRawNonce(int length);

}  // namespace RawNonce
