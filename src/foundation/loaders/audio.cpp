#include "foundation/loaders/audio.h"

Shared<AudioClip> GameUtils::LoadAudio(std::string_view /*fileName*/, std::string_view path) {
    // TODO(app): ask the audio bundle first.
    return AudioClip::Find(path);
}
