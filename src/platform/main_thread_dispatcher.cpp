/*
 * Collects work under a lock and runs it in the world's Begin phase.
 */
#include "platform/main_thread_dispatcher.h"

#include "engine/core/guard.h"
#include "engine/scene/world.h"

MainThreadDispatcher::MainThreadDispatcher() {
    World::AddSystem(Phase::Begin, [this] { RunPosted(); });
}

void MainThreadDispatcher::Post(Action<> work) {
    const std::scoped_lock lock(m_Mutex);
    m_Posted.push_back(std::move(work));
}

void MainThreadDispatcher::RunPosted() {
    std::unique_lock lock(m_Mutex);
    // The batch is taken out before it runs, so work may call Post without a deadlock; what it
    // posts waits for the next run.
    const std::vector<Action<>> posted = std::exchange(m_Posted, {});
    lock.unlock();
    for (const Action<>& work : posted) Guarded(nullptr, "posted work", [&] { CallIfSet(work); });
}
