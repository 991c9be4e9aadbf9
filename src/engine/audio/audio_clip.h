#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/shared.h"

// A sound, decoded. The clip "Audio/UI/click" is the resource sounds/Audio/UI/click.wav, which the build renders from
// the recipes in assets/sounds/. Each is loaded once, so clips compare by identity.
struct AudioClip {
    std::string name;  // The last part of its path.
    int sampleRate = 0;
    std::vector<int16_t> samples;  // Mono.

    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }

    // None when there is no such clip. A malformed one is a FatalError.
    static Shared<AudioClip> Find(std::string_view path);
    static std::vector<Shared<AudioClip>> FindAll(std::string_view folder);
    // Lets go of the clips that nobody holds; they load again when next asked for.
    static void ForgetUnused();
    // None when the bytes are no mono 16-bit WAV file.
    static Shared<AudioClip> Decode(std::string_view name, std::string_view bytes);
};
