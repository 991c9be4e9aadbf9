/*
 * Keeps the delayed calls in a heap by due time and runs those that have come due. RunDue moves
 * them from the queue to a second list, runs them in the order they were asked for, and queues the
 * repeating ones again. Each owner counts its own pending calls, so that most questions about an
 * idle owner end without a search.
 */
#include "engine/scene/delayed_calls.h"

#include <algorithm>

#include "engine/core/guard.h"
#include "engine/core/services.h"

DelayedCalls& DelayedCalls::Get() {
    return Services::Get<DelayedCalls>();
}

// The heap keeps its greatest element in front, so comparing by "later" puts the soonest there.
bool DelayedCalls::Later(const Call& a, const Call& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}

void DelayedCalls::Push(Call call) {
    m_Queue.push_back(std::move(call));
    std::ranges::push_heap(m_Queue, Later);
}

template <class Visit>
void DelayedCalls::ForEachPending(Visit visit) {
    for (Call& call : m_Queue) visit(call);
    for (Call& call : m_Running) visit(call);
}

void DelayedCalls::Add(Component& owner, std::string_view name, float delay, float interval, Action<> call) {
    ++owner.m_PendingInvokes;
    Push({owner, name, Time::Now(Clock::Game) + delay, interval, Time::FrameCount(), m_Asked++, std::move(call)});
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    const auto is = [&](const Call& call) { return call.owner == &owner && call.name == name; };
    return owner.m_PendingInvokes > 0 && (std::ranges::any_of(m_Queue, is) || std::ranges::any_of(m_Running, is));
}

void DelayedCalls::Cancel(Component& owner, std::optional<std::string_view> name) {
    // Most owners that cancel have nothing waiting, and need not look through everybody's calls.
    if (owner.m_PendingInvokes == 0) return;
    ForEachPending([&](Call& call) {
        if (owner.m_PendingInvokes > 0 && call.owner == &owner && (!name || call.name == *name)) Drop(call);
    });
}

// The entry stays in its list without an owner, which leaves the heap's order intact; RunDue
// discards it later. The count goes down first, while the owner can still be reached.
void DelayedCalls::Drop(Call& call) {
    --call.owner->m_PendingInvokes;
    call.owner = nullptr;
}

void DelayedCalls::RunDue() {
    while (!m_Queue.empty() && Time::HasReached(Clock::Game, m_Queue.front().due)) {
        std::ranges::pop_heap(m_Queue, Later);
        m_Running.push_back(std::move(m_Queue.back()));
        m_Queue.pop_back();
    }
    std::ranges::sort(m_Running, {}, &Call::order);
    // A call may ask for others, which wait in the queue, or cancel one of these.
    for (Call& pending : m_Running) {
        const Component* owner = pending.owner.Get();
        // A call asked for in this frame, even with a delay of 0, is passed over here and goes
        // back to the queue below.
        if (!owner || pending.askedInFrame == Time::FrameCount()) continue;
        const Action<> call = pending.call;
        const std::string_view name = pending.name;
        if (pending.interval > 0) {
            // Counted from the due time, not from now, so lateness does not add up: due at 2.0
            // with an interval of 0.5 and run at 2.1, it is next due at 2.5.
            pending.due += pending.interval;
        } else {
            // Dropped before it runs, so that inside a single call IsInvoking no longer counts it.
            Drop(pending);
        }
        Guarded(owner, name, call);
    }
    for (Call& call : m_Running) {
        if (call.owner) Push(std::move(call));
    }
    m_Running.clear();
}
