/*
 * Runs the app's life frame by frame. Tick moves the clocks, then takes scene loads, systems,
 * physics, component hooks and the scheduler through a fixed order, and frees the dead at the end.
 * Systems are kept by phase in a service, and the clocks in a global state that the constructor
 * resets.
 */
#include "engine/scene/world.h"

#include <deque>

#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/pool.h"
#include "engine/scene/scene_graph.h"
#include "engine/scene/scenes.h"
#include "engine/time/wall_clock.h"

namespace {

struct Loop {
    // A deque, so that a system which adds another while it runs is not moved in memory.
    std::array<std::deque<std::function<void()>>, static_cast<size_t>(Phase::End) + 1> systems;
    bool quitRequested = false;
};

void RunSystems(Phase phase) {
    const auto& systems = Services::Get<Loop>().systems[static_cast<size_t>(phase)];
    // The size is read again at each turn, so a system added to this phase during the pass still
    // runs in it.
    for (size_t i = 0; i < systems.size(); ++i) Guarded(nullptr, "a system", systems[i]);
}

void AdvanceClocks(float realSeconds) {
    Time::State& time = Time::g_State;
    ++time.frame;
    time.realDelta = realSeconds;
    time.real += realSeconds;
    // Real time takes the whole frame, game time a capped and scaled one: with a cap of 0.1 and a
    // scale of 2, a frame of 0.5 s adds 0.2 s.
    time.delta = std::min(realSeconds, time.maxDelta) * time.scale;
    time.game += time.delta;
    Services::Get<WallClock>().OnFrame(realSeconds);
}

template <class Call>
void TellEveryComponent(std::string_view what, Call call) {
    for (const Ref<Component>& component : FindAllOfType<Component>()) {
        // An earlier call may have destroyed this component, which empties its reference.
        if (component) Guarded(component.Get(), what, [&] { call(*component); });
    }
}

}  // namespace

World::World() {
    Time::g_State = {};
    // Made first, so that they outlast the services that use them.
    SceneGraph::Get();
    Scheduler::Clear();
}

World::~World() {
    SceneGraph& graph = SceneGraph::Get();
    // A destruction hook may well ask for a singleton, and so create it again.
    for (int round = 0; round < 8 && !graph.Roots().empty(); ++round) graph.DestroyScene(true);
    Scheduler::Clear();
    // Dead nodes are freed while the services still exist.
    graph.Collect();
    Services::Shutdown();
}

void World::Tick(float realSeconds) {
    SceneGraph& graph = SceneGraph::Get();
    AdvanceClocks(realSeconds);
    Scenes::AdvanceLoads();
    Input::BeginFrame();
    RunSystems(Phase::Begin);
    graph.RunStarts();
    RunSystems(Phase::Input);
    StepPhysics();

    graph.RunHook(Hook::Update);
    DelayedCalls::Get().RunDue();
    Scheduler::Run(Strand::Wait::Timer);
    Pool::RunDelayedReturns();
    RunSystems(Phase::Tweens);
    RunSystems(Phase::Animation);
    graph.RunHook(Hook::LateUpdate);
    RunSystems(Phase::Layout);

    graph.RunHook(Hook::EndOfFrame);
    Scheduler::Run(Strand::Wait::EndOfFrame);
    RunSystems(Phase::End);
    graph.Collect();
}

void World::StepPhysics() {
    Time::State& time = Time::g_State;
    // Catches up in whole steps and carries the rest over: with a step of 0.02 and game time 0.05
    // ahead, two steps run and 0.01 waits for a later frame.
    while (Time::HasReached(Clock::Game, time.physics + time.fixedDelta)) {
        time.physics += time.fixedDelta;
        time.inPhysicsStep = true;
        SceneGraph::Get().RunHook(Hook::FixedUpdate);
        RunSystems(Phase::Physics);
        Scheduler::Run(Strand::Wait::PhysicsStep);
        time.inPhysicsStep = false;
    }
}

void World::SetPaused(bool paused) {
    // The exchange returns the old state, so components hear of changes only.
    if (std::exchange(m_Paused, paused) == paused) return;
    TellEveryComponent("OnApplicationPause", [&](Component& component) { component.OnApplicationPause(paused); });
}

void World::NotifyQuit() {
    if (std::exchange(m_QuitNotified, true)) return;
    TellEveryComponent("OnApplicationQuit", [](Component& component) { component.OnApplicationQuit(); });
}

void World::AddSystem(Phase phase, std::function<void()> run) {
    Services::Get<Loop>().systems[static_cast<size_t>(phase)].push_back(std::move(run));
}

void World::RequestQuit() {
    Services::Get<Loop>().quitRequested = true;
}

bool World::IsQuitRequested() {
    return Services::Get<Loop>().quitRequested;
}
