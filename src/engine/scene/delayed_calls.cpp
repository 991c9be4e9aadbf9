#include "engine/scene/delayed_calls.h"

#include "engine/core/guard.h"
#include "engine/core/services.h"

DelayedCalls& DelayedCalls::Get() {
    return Services::Get<DelayedCalls>();
}

void DelayedCalls::Add(Component& owner, std::string_view name, float delay, float interval, Action<> call) {
    ++owner.m_PendingInvokes;
    m_Calls.push_back({owner, name, Time::Now(Clock::Game) + delay, interval, Time::FrameCount(), std::move(call)});
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    return owner.m_PendingInvokes > 0 &&
           std::ranges::any_of(m_Calls, [&](const Call& call) { return call.owner == &owner && call.name == name; });
}

void DelayedCalls::Cancel(Component& owner, std::optional<std::string_view> name) {
    for (size_t i = 0; i < m_Calls.size() && owner.m_PendingInvokes > 0; ++i) {
        if (m_Calls[i].owner == &owner && (!name || m_Calls[i].name == *name)) Drop(m_Calls[i]);
    }
}

void DelayedCalls::Drop(Call& call) {
    --call.owner->m_PendingInvokes;
    call.owner = nullptr;
}

void DelayedCalls::RunDue() {
    for (size_t i = 0; i < m_Calls.size(); ++i) {
        Call& pending = m_Calls[i];
        const Component* owner = pending.owner.Get();
        if (!owner || pending.askedInFrame == Time::FrameCount() || !Time::HasReached(Clock::Game, pending.due))
            continue;

        // The call may add others, which moves the list.
        const Action<> call = pending.call;
        const std::string_view name = pending.name;
        if (pending.interval > 0) {
            pending.due += pending.interval;
        } else {
            Drop(pending);
        }
        Guarded(owner, name, call);
    }
    std::erase_if(m_Calls, [](const Call& call) { return !call.owner; });
}
