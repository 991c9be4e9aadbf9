#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

// Thrown instead of following an empty or dead handle.
[[noreturn]] void ThrowNullReference(const char* what);

// A record with many holders, or none. Following an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    Shared(std::shared_ptr<T> pointer) : m_Pointer(std::move(pointer)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Shared(const Shared<U>& other) : m_Pointer(other.Pointer()) {}

    T& operator*() const {
        if (!m_Pointer) [[unlikely]]
            ThrowNullReference(__PRETTY_FUNCTION__);
        return *m_Pointer;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return m_Pointer != nullptr; }

    T* Get() const { return m_Pointer.get(); }
    const std::shared_ptr<T>& Pointer() const { return m_Pointer; }

    // The same record as a subclass, or none when it is not one.
    template <class U>
    Shared<U> As() const {
        return std::dynamic_pointer_cast<U>(m_Pointer);
    }

    // Identity, not content.
    bool operator==(const Shared&) const = default;

private:
    std::shared_ptr<T> m_Pointer;
};

template <class T, class... Args>
Shared<T> MakeShared(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

// A new record with the same fields.
template <class T>
Shared<T> ShareCopy(T value) {
    return std::make_shared<T>(std::move(value));
}
