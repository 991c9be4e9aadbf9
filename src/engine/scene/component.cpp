/*
 * Carries a component through its life and ties its routines and delayed calls to it. Create,
 * RefreshLive and Dispose each set their flag before they run a hook, so a hook that calls back
 * into the component finds the new state. Frame hooks are left to SceneGraph, and named calls to
 * DelayedCalls.
 */
#include "engine/scene/component.h"

#include "engine/core/guard.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/scene_graph.h"

void Component::SetEnabled(bool enabled) {
    m_Enabled = enabled;
    RefreshLive();
}

void Component::SetHookResting(Hook hook, bool resting) {
    SceneGraph::Get().SetResting(*this, hook, resting);
}

void Component::RemoveFromNode() {
    SceneGraph::Get().Remove(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActive() || m_Disposed) return {};
    const Routine::Handle coroutine = std::exchange(routine.m_Handle, {});
    Strand& strand = Scheduler::Adopt(coroutine, this);
    // The strand notes the epoch it began in, so StopAllRoutines outdates every earlier routine by
    // raising one counter.
    strand.ownerEpoch = &m_RoutineEpoch;
    strand.epoch = m_RoutineEpoch;
    coroutine.promise().strand = &strand;

    // Taken before the first run, since the routine may already end inside Resume.
    const RoutineHandle handle(strand);
    Scheduler::Resume(strand);
    return handle;
}

void Component::RestartRoutine(RoutineHandle& slot, Routine routine) {
    // The slot stays empty while the new routine runs up to its first wait; it is filled when
    // StartRoutine returns.
    StopRoutine(slot);
    slot = StartRoutine(std::move(routine));
}

void Component::Invoke(std::string_view name, float delay, Action<> call) {
    DelayedCalls::Get().Add(*this, name, delay, 0, std::move(call));
}

void Component::InvokeRepeating(std::string_view name, float delay, float interval, Action<> call) {
    DelayedCalls::Get().Add(*this, name, delay, interval, std::move(call));
}

bool Component::IsInvoking(std::string_view name) const {
    return DelayedCalls::Get().IsPending(*this, name);
}

void Component::CancelInvoke(std::string_view name) {
    DelayedCalls::Get().Cancel(*this, name);
}

void Component::CancelInvokes() {
    DelayedCalls::Get().Cancel(*this, std::nullopt);
}

void Component::Create() {
    if (m_Created || m_Disposed) return;
    m_Created = true;
    Guarded(this, "OnCreate", [&] { OnCreate(); });
}

void Component::RefreshLive() {
    const bool live = m_Created && !m_Disposed && m_Enabled && m_Node->IsActive();
    // Hooks run only on a real change: enabling a component on an inactive node calls nothing
    // until the node is active.
    if (live == m_Live) return;
    m_Live = live;
    if (live) {
        SceneGraph::Get().Subscribe(*this);
        Guarded(this, "OnEnable", [&] { OnEnable(); });
    } else {
        SceneGraph::Get().Unsubscribe(*this);
        Guarded(this, "OnDisable", [&] { OnDisable(); });
    }
}

void Component::Dispose() {
    if (m_Disposed) return;
    // Set before RefreshLive, which then finds the component no longer live, so OnDisable comes
    // before OnDestroy.
    m_Disposed = true;
    StopAllRoutines();
    RefreshLive();
    if (m_Created) Guarded(this, "OnDestroy", [&] { OnDestroy(); });
}
