#pragma once

#include <cstring>

// How a codec reaches a value whose type it knows from its Kind.
namespace Reflection {

template <class T>
const T& As(const void* value) {
    return *static_cast<const T*>(value);
}
template <class T>
T& As(void* value) {
    return *static_cast<T*>(value);
}

// An enumeration has the bytes of an int, but may not be aliased as one.
inline int LoadEnum(const void* value) {
    int number = 0;
    std::memcpy(&number, value, sizeof number);
    return number;
}
inline void StoreEnum(void* value, int number) {
    std::memcpy(value, &number, sizeof number);
}

}  // namespace Reflection
