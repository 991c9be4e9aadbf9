#pragma once

#include <cstddef>

// Asks for an object's memory ahead of its use. Bodies, colliders and their nodes lie all over memory: a loop over
// them that asks for those a few places ahead hides most of the wait.
inline void Prefetch(const void* object, size_t size) {
    for (size_t line = 0; line < size; line += 64) __builtin_prefetch(static_cast<const char*>(object) + line);
}
