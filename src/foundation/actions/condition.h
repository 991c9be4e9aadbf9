#pragma once

#include <functional>

#include "engine/core/shared.h"

namespace Actions {

class Node;
using Exit = std::function<bool()>;

// When an event fires: first after `period - startOffset` seconds, then every `period`, `timesUB` times in all (below
// 1, without end).
struct Condition {
    Condition(float period, int timesUB, float startOffset)
        : localFrames(startOffset), period(period), timesUpperBound(timesUB), hasTimesUB(timesUB >= 1) {}

    bool excutable() const { return localFrames >= period; }
    bool filled() const { return excutable(); }
    void updateFrame(float time) { localFrames += time; }
    void executedOnce() {
        timesExecuted += hasTimesUB;
        resetFrames();
    }
    bool timesEnough() const { return hasTimesUB && timesExecuted >= timesUpperBound; }
    bool shouldDelete() const { return (exitFunc && exitFunc()) || timesEnough(); }

    void setExitFunc(Exit func) { exitFunc = std::move(func); }
    void CancelTimesUpperBound() { hasTimesUB = false; }
    void reset(const Condition& other) { *this = other; }
    void resetFrames() { localFrames = 0; }

    float localFrames;  // Seconds counted towards the next firing.
    float period;
    int timesUpperBound;
    int timesExecuted = 0;
    bool hasTimesUB;
    Exit exitFunc;
};

// What a Node schedules. Copies share their condition.
struct ActionEvent {
    Shared<Condition> condition;
    std::function<void(Node&)> callback;
};

}  // namespace Actions
