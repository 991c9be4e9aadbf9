#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/time/time.h"

class Component;
struct Strand;

// Names one started routine or task. It goes stale, harmlessly, when that ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(Strand& strand);

    // True while the routine has neither finished nor been stopped.
    explicit operator bool() const;
    // Safe from inside the routine: it then ends at its next wait.
    void Stop() const;

    Strand* Get() const;

private:
    Strand* m_Strand = nullptr;
    uint32_t m_Generation = 0;
};

// One line of execution that the scheduler resumes: a routine with those it awaits, or a task. Game code never sees it.
struct Strand {
    enum class Wait : uint8_t { Signal, Timer, Condition, EndOfFrame, PhysicsStep };

    std::coroutine_handle<> root;
    std::coroutine_handle<> leaf;
    Ref<const Object> owner;
    const uint32_t* ownerEpoch = nullptr;  // A routine stops when this no longer reads `epoch`.
    uint32_t epoch = 0;
    uint32_t generation = 0;
    bool owned = false;
    bool running = false;
    bool stopped = false;

    Wait wait = Wait::Signal;
    Clock clock = Clock::Game;
    double due = 0;
    int64_t waitedInFrame = 0;
    std::function<bool()> condition;

    bool IsCancelled() const { return stopped || (owned && (!owner || (ownerEpoch && *ownerEpoch != epoch))); }
    void Suspend(std::coroutine_handle<> at, Wait until) {
        leaf = at;
        wait = until;
        waitedInFrame = Time::FrameCount();
    }
};

// What the promises of routines and tasks share. Their frames are recycled, since combat starts thousands.
struct StrandPromise {
    Strand* strand = nullptr;

    static void* operator new(size_t size);
    static void operator delete(void* frame, size_t size);
};

namespace Scheduler {

// Takes over a coroutine that has not begun. It ends unfinished when `owner`, if there is one, is destroyed.
Strand& Adopt(std::coroutine_handle<> root, const Object* owner);
// Runs a strand up to its next wait.
void Resume(Strand& strand);

// Resumes the strands whose wait of this kind is over; Timer covers conditions too.
void Run(Strand::Wait phase);
// Ends every strand, finished or not.
void Clear();

}  // namespace Scheduler
