#pragma once

#include <memory>

#include "engine/async/waits.h"
#include "engine/core/callback.h"
#include "engine/tween/ease.h"

struct TweenTrack;

enum class LoopMode { Restart, Yoyo };

// A handle to a value changing over time, or to a sequence of such changes. A tween runs from the frame it is made in,
// whether or not the handle is kept, and dies with its target; on an empty or finished one every operation does
// nothing. It goes on while its target is switched off.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::shared_ptr<TweenTrack> track) : m_Track(std::move(track)) {}

    // Out-quad unless set; a sequence as a whole is linear.
    Tween SetEase(Ease ease) const;
    // A negative delay starts it that far into its passes.
    Tween SetDelay(float seconds) const;
    // `count` is the number of passes, or kForever.
    Tween SetLoops(int count, LoopMode mode = LoopMode::Restart) const;
    // Game time unless set.
    Tween SetClock(Clock clock) const;
    Tween InRealTime() const { return SetClock(Clock::Real); }
    Tween SetId(int id) const;

    // The callbacks go with the target. One that uses another object needs Bind.
    Tween OnStart(Action<> callback) const;
    Tween OnComplete(Action<> callback) const;

    // For sequences. A step gives up its own clock and reads its start value when its turn comes.
    Tween Append(const Tween& step) const;
    // Beside the step appended last.
    Tween Join(const Tween& step) const;
    Tween Insert(float at, const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action<> callback) const;

    explicit operator bool() const;
    void Pause() const;
    void Play() const;
    // Stops where it is, without OnComplete.
    void Kill() const;
    // Jumps to the end, with OnComplete. An endless one is just killed.
    void Complete() const;

    // Waits until it has completed or been killed.
    WaitUntil operator co_await() const {
        return {[tween = *this] { return !tween; }};
    }

private:
    template <class Change>
    Tween Edit(Change change) const;

    std::shared_ptr<TweenTrack> m_Track;
};
