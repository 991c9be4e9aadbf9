#pragma once

#include "engine/audio/audio_device.h"
#include "engine/scene/component.h"

// Plays one clip at a time, until its node is switched off. Whether it is playing follows from the clip's length and
// the real clock, so the game behaves the same without a sound device.
class AudioSource : public Component {
public:
    Playback m_Playback;

    // From the start.
    void Play();
    // Plays `intro` once, and the clip when that has ended.
    void PlayAfter(const Shared<AudioClip>& intro);
    void Stop();
    bool IsPlaying() const { return !Time::HasReached(Clock::Real, m_EndsAt); }

    void OnDisable() override { Stop(); }

private:
    void Start(const Playback& playback);
    Routine PlayLater(float seconds);

    AudioDevice::Voice m_Voice = AudioDevice::kNoVoice;
    double m_EndsAt = 0;
};
