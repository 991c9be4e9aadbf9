#pragma once

#include <optional>
#include <vector>

#include "engine/tween/tween.h"

// What a Tween handle points at. Only the tween code uses it.
struct TweenTrack {
    struct Step {
        float start;
        std::shared_ptr<TweenTrack> track;
    };

    Ref<const Object> target;
    // Called once as the tween begins: reads the start value and gives the function that shows a progress.
    std::function<Action<float>()> begin;
    Action<float> show;
    std::vector<Step> steps;
    Action<> onStart, onComplete;

    float duration = 0;
    float delay = 0;
    float lastStepStart = 0;
    double elapsed = 0;
    int loops = 1;
    int pass = 0;
    LoopMode loopMode = LoopMode::Restart;
    Ease ease = Ease::OutQuad;
    Clock clock = Clock::Game;
    std::optional<int> id;

    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    bool nested = false;

    bool IsRunning() const { return !completed && !killed && target; }
    // With the delay and every pass; an endless step of a sequence counts one pass.
    float TotalTime() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    // Moves forward to `time` since the tween was made.
    void AdvanceTo(double time);

private:
    void ShowPass(float time);
    void Rewind(float time);
};
