#pragma once

#include <memory>
#include <type_traits>

#include "engine/core/shared.h"

// The one home of state that lives as long as the app: caches, registries, platform services. Nothing mutable is a
// plain global, so a test can end the app and start it again in one process, and can put its own service in first.
// Main thread only.
namespace Services {

namespace detail {
template <class T>
inline T* instance = nullptr;
void AtShutdown(void (*destroy)());
}  // namespace detail

// Installs `service` as the T of this app, in place of any earlier one.
template <class T, class Actual>
Actual& Provide(std::unique_ptr<Actual> service) {
    Actual& installed = *service;
    const std::unique_ptr<T> previous(detail::instance<T>);
    detail::instance<T> = service.release();
    if (!previous) {
        detail::AtShutdown([] {
            delete detail::instance<T>;
            detail::instance<T> = nullptr;
        });
    }
    return installed;
}

// The T of this app. One that nobody provided is made on first use, if it can be.
template <class T>
T& Get() {
    if (!detail::instance<T>) [[unlikely]] {
        if constexpr (std::is_default_constructible_v<T>) {
            Provide<T>(std::make_unique<T>());
        } else {
            ThrowNullReference(__PRETTY_FUNCTION__);
        }
    }
    return *detail::instance<T>;
}

// The T of this app if there is one already.
template <class T>
T* Find() {
    return detail::instance<T>;
}

// Destroys every service, newest first.
void Shutdown();

}  // namespace Services
