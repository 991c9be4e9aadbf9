/*
 * Carries out a handle's operations by changing the track that it shares with its copies and with
 * the player. They go through Edit or check the handle themselves, so a finished track is left
 * alone, and the setters return the handle so that calls chain. A sequence is a track whose
 * duration grows to hold the steps placed in it.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_track.h"

template <class Change>
Tween Tween::Edit(Change change) const {
    if (*this) change(*m_Track);
    return *this;
}

Tween::operator bool() const {
    return m_Track && m_Track->IsRunning();
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenTrack& track) { track.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](TweenTrack& track) { track.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopMode mode) const {
    return Edit([&](TweenTrack& track) {
        track.loops = count < 0 ? kForever : std::max(count, 1);
        track.loopMode = mode;
    });
}

Tween Tween::SetClock(Clock clock) const {
    return Edit([&](TweenTrack& track) { track.clock = clock; });
}

Tween Tween::SetId(int id) const {
    return Edit([&](TweenTrack& track) { track.id = id; });
}

Tween Tween::OnStart(Action<> callback) const {
    return Edit([&](TweenTrack& track) { track.onStart = std::move(callback); });
}

Tween Tween::OnComplete(Action<> callback) const {
    return Edit([&](TweenTrack& track) { track.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) const {
    return Edit([&](TweenTrack& track) {
        track.lastStepStart = track.duration;
        Join(step);
    });
}

Tween Tween::Join(const Tween& step) const {
    return Edit([&](TweenTrack& track) { Insert(track.lastStepStart, step); });
}

Tween Tween::Insert(float at, const Tween& step) const {
    if (!step) return *this;
    return Edit([&](TweenTrack& track) {
        // The player skips nested tracks and drops them; from here on the sequence advances the
        // step.
        step.m_Track->nested = true;
        track.steps.push_back({at, step.m_Track});
        // The step's total time is read here, so set its delay, loops and own steps before
        // inserting it. With a duration of 1, a step of 0.5 at 0.8 stretches the sequence to 1.3.
        track.duration = std::max(track.duration, at + step.m_Track->TotalTime());
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](TweenTrack& track) {
        // A Join after the interval starts with the gap: from a duration of 1, AppendInterval(0.5)
        // puts a Join at 1 and the next Append at 1.5.
        track.lastStepStart = track.duration;
        track.duration += std::max(seconds, 0.0f);
    });
}

Tween Tween::AppendCallback(Action<> callback) const {
    return Edit([&](TweenTrack& track) {
        // A step of no length, never given to the player: it completes when the sequence reaches
        // it.
        const auto step = std::make_shared<TweenTrack>();
        step->target = track.target;
        step->onComplete = std::move(callback);
        Append(Tween(step));
    });
}

void Tween::Pause() const {
    Edit([](TweenTrack& track) { track.paused = true; });
}

void Tween::Play() const {
    Edit([](TweenTrack& track) { track.paused = false; });
}

void Tween::Kill() const {
    Edit([](TweenTrack& track) { track.killed = true; });
}

void Tween::Complete() const {
    if (!*this) return;
    const std::shared_ptr<TweenTrack> track = m_Track;  // OnComplete may overwrite this handle.
    // Going through AdvanceTo lets a tween that has not begun read its start value and call
    // onStart first.
    if (track->loops != kForever) track->AdvanceTo(track->TotalTime() + 1);
    track->killed = true;
}
