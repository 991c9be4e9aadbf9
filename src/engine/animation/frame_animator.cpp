/*
 * Advances a fractional frame count, shows the picture it falls on, then fires the marks of each
 * frame passed since the last update. Play resets both counters, and the marks of frame 0 wait for
 * the next Update in which time passes.
 */
#include "engine/animation/frame_animator.h"

#include "engine/core/log.h"

void FrameAnimator::AddClip(FrameClip clip) {
    if (clip.frames.empty()) return Log::Error("The clip '{}' has no frames", clip.name);
    m_Clips.push_back(std::move(clip));
}

void FrameAnimator::Play(std::string_view name) {
    const auto clip = std::ranges::find(m_Clips, name, &FrameClip::name);
    if (clip == m_Clips.end()) return Log::Error("Missing clip '{}' on {}", name, GetNode().Path());
    m_Clip = clip - m_Clips.begin();
    m_Frames = m_NextFrame = 0;
    // Lets Update notice that a listener has restarted playback, even with the same clip.
    ++m_Plays;
    ShowFrame();
}

std::string_view FrameAnimator::CurrentClip() const {
    return m_Clips.empty() ? std::string_view() : m_Clips[m_Clip].name;
}

float FrameAnimator::Progress() const {
    return m_Clips.empty() ? 0 : static_cast<float>(m_Frames / static_cast<double>(m_Clips[m_Clip].frames.size()));
}

void FrameAnimator::Update() {
    if (m_Clips.empty() || !(Time::Delta() * m_Speed > 0)) return;
    const FrameClip& clip = m_Clips[m_Clip];
    const int count = static_cast<int>(clip.frames.size());
    m_Frames += Time::Delta() * m_Speed * clip.framesPerSecond;
    if (!clip.loops) m_Frames = std::min<double>(m_Frames, count);
    ShowFrame();

    const uint32_t plays = m_Plays;
    // A long step catches up frame by frame, so no mark is skipped.
    while (m_NextFrame <= m_Frames) {
        const int frame = m_NextFrame++;
        const bool ends = frame > 0 && frame % count == 0;
        for (const FrameClip::Mark& event : clip.events) {
            // With four frames, frame 4 ends the round and fires marks set at 4. A loop also fires
            // those at 0 there, while a clip that stops does not repeat them.
            const bool comesUp = event.frame == frame % count && (clip.loops || !ends);
            if (comesUp || (ends && event.frame == count)) m_OnEvent(event.name);
            if (m_Plays != plays || !IsLive()) return;
        }
    }
}

void FrameAnimator::ShowFrame() {
    if (!m_Renderer) m_Renderer = GetNode().Get<SpriteRenderer>();
    if (!m_Renderer || m_Clips.empty()) return;
    const FrameClip& clip = m_Clips[m_Clip];
    const int count = static_cast<int>(clip.frames.size());
    const int frame = FloorToInt(m_Frames);
    m_Renderer->SetSprite(clip.frames[clip.loops ? frame % count : std::min(frame, count - 1)]);
}
