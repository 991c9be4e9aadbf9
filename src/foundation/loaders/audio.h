#pragma once

#include "engine/audio/audio_clip.h"

namespace GameUtils {

// The clip of that name in the audio bundle, else the one at `path` in the app, else none.
Shared<AudioClip> LoadAudio(std::string_view fileName, std::string_view path);

}  // namespace GameUtils
