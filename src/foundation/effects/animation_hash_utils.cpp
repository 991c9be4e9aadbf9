/*
 * Turns animation names into integer hashes and remembers them by name in one shared table, so
 * that a repeated name costs a lookup.
 */
#include "foundation/effects/animation_hash_utils.h"

#include "engine/core/services.h"

AnimationHashUtils& AnimationHashUtils::getInstance() {
    return Services::Get<AnimationHashUtils>();
}

int AnimationHashUtils::GetAnimHash(std::string_view animName) {
    // A new name goes in with a placeholder 0. `added` tells that it still needs its hash; the
    // value could not, since 0 may be a real hash.
    const auto [entry, added] = hashCache.try_emplace(std::string(animName), 0);
    if (added) entry->second = StringToHash(animName);
    return entry->second;
}

int AnimationHashUtils::StringToHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // Without the cast a byte above 127 would be sign-extended where char is signed, and would
        // flip the upper 24 bits too.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}
