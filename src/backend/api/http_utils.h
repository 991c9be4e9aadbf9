#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/reflect/json.h"

// Plain requests that bypass the backend's envelope and headers.
namespace HttpUtils {

// Status 200 hands the body to `action`; anything else runs `onFailed`.
void GetText(const std::string& url, Action<std::string> action, Action<> onFailed = {});

// The same, with the body read as a T; a body that does not read counts as a failure.
template <class T>
void Get(const std::string& url, Action<T> action, Action<> onFailed = {}) {
    GetText(
        url,
        [action = std::move(action), onFailed](const std::string& body) {
            if (std::optional<T> value = TryFromJson<T>(body)) return CallIfSet(action, std::move(*value));
            CallIfSet(onFailed);
        },
        onFailed);
}

}  // namespace HttpUtils
