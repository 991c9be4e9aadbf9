#pragma once

#include <string>
#include <string_view>

// What the transport's debug lines may show of a request or an answer: never a token.
namespace LogMasking {

// The address without its host and its query, which may carry the token.
std::string PathOf(std::string_view url);
// The text with the values of its "token", "session_token" and "ftoken" members hidden, even in JSON that is cut off.
std::string MaskSecrets(std::string_view text);

}  // namespace LogMasking
