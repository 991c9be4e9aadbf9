#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// Finding a component of a kind asks the same of the same classes over and over: an enemy's hit box and its parents
// are asked for the enemy at each hit of a crowd fight, and each class on the way costs a walk of its bases. The
// answer depends on the class alone, since a class lays its bases out the same in every object of it, so each kind
// remembers it for the classes it has met. The scene is only touched from the main thread.
template <class T>
class ComponentCast {
public:
    template <class From>
    static T* Of(From* from) {
        if (!from) return nullptr;
        const std::type_info* type = &typeid(*from);
        for (size_t i = Slot(type), probes = 0; probes < kSlots; i = (i + 1) % kSlots, ++probes) {
            const Entry& entry = g_Entries[i];
            if (entry.type == type) {
                if (entry.offset == kNotOfKind) return nullptr;
                return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(from) + entry.offset);
            }
            if (!entry.type) break;
        }
        T* found = dynamic_cast<T*>(from);
        Remember(type, found ? reinterpret_cast<std::byte*>(found) - reinterpret_cast<std::byte*>(from) : kNotOfKind);
        return found;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        ptrdiff_t offset = 0;
    };

    static constexpr size_t kSlots = 64;
    // Past this, a class met anew is cast each time rather than crowding the table.
    static constexpr size_t kMostRemembered = kSlots * 3 / 4;
    static constexpr ptrdiff_t kNotOfKind = PTRDIFF_MIN;

    static size_t Slot(const std::type_info* type) { return (reinterpret_cast<uintptr_t>(type) >> 4) % kSlots; }

    static void Remember(const std::type_info* type, ptrdiff_t offset) {
        if (g_Remembered >= kMostRemembered) return;
        size_t i = Slot(type);
        while (g_Entries[i].type) i = (i + 1) % kSlots;
        g_Entries[i] = {type, offset};
        ++g_Remembered;
    }

    static inline std::array<Entry, kSlots> g_Entries{};
    static inline size_t g_Remembered = 0;
};
