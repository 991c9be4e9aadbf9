#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

struct Playback {
    Shared<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
};

// Where sound comes out. This base is the silent one, which the app has until it is given another through Services.
class AudioDevice {
public:
    using Voice = int;
    static constexpr Voice kNoVoice = 0;

    // The speakers, or a silent device when there are none.
    static std::unique_ptr<AudioDevice> Open();
    virtual ~AudioDevice() = default;

    // kNoVoice when too much is playing already.
    virtual Voice Play(const Playback&) { return kNoVoice; }
    // Whether Play would give a voice now.
    virtual bool HasRoomFor(const Playback&) const { return false; }
    // Does nothing for a voice that has ended.
    virtual void Stop(Voice) {}
};
