/*
 * Runs coroutines in reusable Strand slots. Adopt fills a slot and lists it in `started`; Run goes
 * through that list for one phase and has Resume continue what is due. Resume calls End once a
 * strand is cancelled or done, which destroys the root frame and raises the generation, so that
 * older RoutineHandles no longer match. Emptied slots return to `free` only at the end of a Timer
 * phase.
 */
#include "engine/async/strand.h"

#include <array>
#include <deque>

#include "engine/core/guard.h"
#include "engine/core/services.h"

namespace {

struct Strands {
    // A deque does not move its elements as it grows at the end, so pointers to strands stay
    // valid.
    std::deque<Strand> storage;
    std::vector<Strand*> free;
    std::vector<Strand*> started;  // In starting order, which is the order they resume in.
};

// Free coroutine frames by size class.
class FramePool {
public:
    ~FramePool() {
        for (const auto& frames : m_Free) {
            for (void* frame : frames) ::operator delete(frame);
        }
    }

    void* Take(size_t size) {
        std::vector<void*>* frames = ClassOf(size);
        if (!frames) return ::operator new(size);
        if (frames->empty()) return ::operator new((size / kStep + 1) * kStep);
        void* frame = frames->back();
        frames->pop_back();
        return frame;
    }

    void Return(void* frame, size_t size) {
        if (std::vector<void*>* frames = ClassOf(size)) return frames->push_back(frame);
        ::operator delete(frame);
    }

private:
    static constexpr size_t kStep = 64;
    // AddressSanitizer can only watch frames that really are freed.
    static constexpr size_t kClasses = __has_feature(address_sanitizer) ? 0 : 16;

    // A frame of 100 bytes falls in class 1 and is allocated as 128, enough for any size from 64
    // to 127. From 1024 bytes on there is no class, and the frame is allocated and freed directly.
    std::vector<void*>* ClassOf(size_t size) { return size / kStep < m_Free.size() ? &m_Free[size / kStep] : nullptr; }

    std::array<std::vector<void*>, kClasses> m_Free;
};

FramePool g_Frames;

void End(Strand& strand) {
    const std::coroutine_handle<> root = strand.root;
    // The slot is reset before the frame goes, so destructors that run with it already find their
    // handles dead.
    strand = {.generation = strand.generation + 1};
    root.destroy();
}

bool IsDue(Strand& strand, Strand::Wait phase) {
    if (phase != Strand::Wait::Timer) return strand.wait == phase;
    if (strand.waitedInFrame == Time::FrameCount()) return false;
    if (strand.wait == Strand::Wait::Timer) return Time::HasReached(strand.clock, strand.due);
    if (strand.wait != Strand::Wait::Condition) return false;

    bool met = false;
    try {
        met = strand.condition();
    } catch (...) {
        ReportCaught(strand.owner.Get(), "a wait");
        strand.stopped = true;
    }
    return met;
}

}  // namespace

void* StrandPromise::operator new(size_t size) {
    return g_Frames.Take(size);
}

void StrandPromise::operator delete(void* frame, size_t size) {
    g_Frames.Return(frame, size);
}

RoutineHandle::RoutineHandle(Strand& strand) : m_Strand(&strand), m_Generation(strand.generation) {}

Strand* RoutineHandle::Get() const {
    return m_Strand && m_Strand->generation == m_Generation ? m_Strand : nullptr;
}

RoutineHandle::operator bool() const {
    return Get() && !m_Strand->IsCancelled();
}

void RoutineHandle::Stop() const {
    // Only marks the strand, since it may be the one now running, whose frame must not be
    // destroyed before it suspends.
    if (Get()) m_Strand->stopped = true;
}

namespace Scheduler {

Strand& Adopt(std::coroutine_handle<> root, const Object* owner) {
    Strands& strands = Services::Get<Strands>();
    if (strands.free.empty()) strands.free.push_back(&strands.storage.emplace_back());
    Strand& strand = *strands.free.back();
    strands.free.pop_back();
    strands.started.push_back(&strand);

    strand.root = strand.leaf = root;
    strand.owner = owner;
    strand.owned = owner != nullptr;
    return strand;
}

void Resume(Strand& strand) {
    if (!strand.IsCancelled()) {
        // Set before resuming, so that it does not overwrite the wait that the routine enters
        // next.
        strand.wait = Strand::Wait::Signal;
        strand.running = true;
        try {
            strand.leaf.resume();
        } catch (...) {
            strand.running = false;
            strand.stopped = true;
            ReportCaught(strand.owner.Get(), "a routine");
        }
        strand.running = false;
    }
    if (strand.IsCancelled() || strand.root.done()) End(strand);
}

void Run(Strand::Wait phase) {
    Strands& strands = Services::Get<Strands>();
    // Resumed routines may start others, which can move the vector's contents; hence the index.
    // The count is fixed beforehand, so newcomers are left for a later Run.
    for (size_t i = 0, count = strands.started.size(); i < count; ++i) {
        Strand& strand = *strands.started[i];
        // An empty root is a strand that has ended but is still listed.
        if (!strand.root || strand.running) continue;
        if (phase != Strand::Wait::Timer && strand.wait != phase) continue;
        if (strand.IsCancelled() || IsDue(strand, phase)) Resume(strand);
    }
    if (phase != Strand::Wait::Timer) return;
    std::erase_if(strands.started, [&](Strand* strand) {
        if (!strand->root) strands.free.push_back(strand);
        return !strand->root;
    });
}

void Clear() {
    Strands& strands = Services::Get<Strands>();
    // Stop all first: ending a task wakes those that wait for it.
    for (Strand* strand : strands.started) strand->stopped = true;
    // The size is read anew each round, so strands started while others are being destroyed are
    // ended too.
    for (size_t i = 0; i < strands.started.size(); ++i) {
        if (strands.started[i]->root) End(*strands.started[i]);
    }
}

}  // namespace Scheduler
