#pragma once

#include <memory>

#include "engine/animation/rig_data.h"
#include "engine/core/callback.h"

// One playing of an animation on a track. Set it up on the spot, as in `rig.Set(0, "die").OnComplete(...)`, and do not
// keep it: entries are reused. A callback that belongs to another object goes through Bind.
class TrackEntry {
public:
    const RigAnimation& Animation() const { return *m_Animation; }
    const std::string& Name() const { return m_Animation->name; }
    int Track() const { return m_Track; }
    bool Loops() const { return m_Loops; }
    // Seconds of the animation's own time, within the current round.
    float Elapsed() const { return m_Elapsed; }
    // 0..1.
    float Progress() const { return m_Elapsed / m_Animation->duration; }
    // It has played through, and holds its last pose.
    bool IsFinished() const { return m_Finished; }
    float Speed() const { return m_Speed; }

    TrackEntry& SetSpeed(float speed) { return Assign(m_Speed, speed > 0 ? speed : 0); }
    // How long it takes to fade in over what the track played before.
    TrackEntry& SetMix(float seconds) { return Assign(m_Mix, seconds); }

    TrackEntry& OnStart(Action<> call) { return Assign(m_OnStart, std::move(call)); }
    TrackEntry& OnEvent(Action<std::string_view> call) { return Assign(m_OnEvent, std::move(call)); }
    // At the end of each round.
    TrackEntry& OnComplete(Action<> call) { return Assign(m_OnComplete, std::move(call)); }
    // When another entry has taken its place; not when its track is cleared.
    TrackEntry& OnEnd(Action<> call) { return Assign(m_OnEnd, std::move(call)); }

private:
    friend class RigTracks;

    template <class T>
    TrackEntry& Assign(T& field, T value) {
        field = std::move(value);
        return *this;
    }

    const RigAnimation* m_Animation = nullptr;
    float m_Elapsed = 0;
    float m_Speed = 1;
    float m_Age = 0;
    float m_Mix = 0;
    int m_Track = 0;
    size_t m_NextEvent = 0;
    bool m_Loops = false;
    bool m_Started = false;
    bool m_Finished = false;
    std::unique_ptr<TrackEntry> m_Next;
    Action<> m_OnStart, m_OnComplete, m_OnEnd;
    Action<std::string_view> m_OnEvent;
};
