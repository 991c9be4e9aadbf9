#pragma once

#include <string>
#include <unordered_map>

// The hashes of animation names, each worked out once.
class AnimationHashUtils {
public:
    static AnimationHashUtils& getInstance();

    int GetAnimHash(std::string_view animName);

    // The same for every run of the game: 32-bit FNV-1a of the name's bytes.
    static int StringToHash(std::string_view name);

private:
    std::unordered_map<std::string, int> hashCache;
};
