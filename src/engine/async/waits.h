#pragma once

#include "engine/async/strand.h"

// What a routine or a task can co_await, besides other routines and tasks.

// A time on either clock. It never ends in the frame it began, so a wait of 0 is the next frame, even in a pause.
struct WaitFor {
    float seconds;
    Clock clock;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        Strand& strand = *waiter.promise().strand;
        strand.Suspend(waiter, Strand::Wait::Timer);
        strand.clock = clock;
        strand.due = Time::Now(clock) + seconds;
    }
    void await_resume() const {}
};

inline WaitFor Seconds(float seconds) {
    return {seconds, Clock::Game};
}
inline WaitFor RealSeconds(float seconds) {
    return {seconds, Clock::Real};
}
inline WaitFor NextFrame() {
    return {0, Clock::Real};
}

struct WaitForPhase {
    Strand::Wait phase;

    bool await_ready() const { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().strand->Suspend(waiter, phase);
    }
    void await_resume() const {}
};

inline WaitForPhase EndOfFrame() {
    return {Strand::Wait::EndOfFrame};
}
inline WaitForPhase PhysicsStep() {
    return {Strand::Wait::PhysicsStep};
}

// Tests the condition at once and then every frame.
struct WaitUntil {
    std::function<bool()> condition;

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        Strand& strand = *waiter.promise().strand;
        strand.Suspend(waiter, Strand::Wait::Condition);
        strand.condition = std::move(condition);
    }
    void await_resume() const {}
};

// Waits until a routine that runs by itself has finished or been stopped.
inline WaitUntil operator co_await(RoutineHandle routine) {
    return {[routine] { return !routine; }};
}
