#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct SoundRecipe;

// Turns recipes into audio. The build runs it; the game only plays the result.
namespace Synth {

inline constexpr int kSampleRate = 44100;

// Mono samples. Throws std::invalid_argument for a note that it cannot read.
std::vector<int16_t> Render(const SoundRecipe& recipe);
std::string EncodeWav(std::span<const int16_t> samples);

}  // namespace Synth
