/*
 * Plays clips through the audio device and works out their end on the real clock, which PlayAfter
 * uses to time the main clip.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/services.h"

void AudioSource::Play() {
    Start(m_Playback);
}

void AudioSource::PlayAfter(const Shared<AudioClip>& intro) {
    Start({.clip = intro, .volume = m_Playback.volume, .pitch = m_Playback.pitch});
    // Must follow Start, which sets m_EndsAt and whose Stop would end this routine.
    StartRoutine(PlayLater(static_cast<float>(m_EndsAt - Time::Now(Clock::Real))));
}

Routine AudioSource::PlayLater(float seconds) {
    co_await RealSeconds(seconds);
    Play();
}

void AudioSource::Start(const Playback& playback) {
    Stop();
    if (!playback.clip || !IsLive() || playback.pitch <= 0) return;
    m_Voice = Services::Get<AudioDevice>().Play(playback);
    // A 2 s clip at pitch 2 ends after 1 s.
    m_EndsAt = playback.loop ? INFINITY : Time::Now(Clock::Real) + playback.clip->Length() / playback.pitch;
}

void AudioSource::Stop() {
    StopAllRoutines();
    m_EndsAt = 0;
    if (m_Voice != AudioDevice::kNoVoice)
        Services::Get<AudioDevice>().Stop(std::exchange(m_Voice, AudioDevice::kNoVoice));
}
