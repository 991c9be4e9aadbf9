#pragma once

#include <functional>

// The places in a frame where the engine's systems run, in this order.
enum class Phase {
    Begin,      // The clocks have moved and a waiting scene has loaded. Platform services poll here.
    Input,      // Pointer and key routing.
    Physics,    // Once for each physics step, after FixedUpdate.
    Tweens,     // After Update, delayed calls and routines.
    Animation,  // Rigs and particles.
    Layout,     // After LateUpdate.
    End,        // After the end-of-frame hooks and routines, before destruction.
};

// One life of the app. While it exists there is a scene and time can pass; when it ends, every node and service goes
// with it. It draws nothing and reads no real clock, so a game runs the same with or without a window.
class World {
public:
    World();
    World(const World&) = delete;
    ~World();

    // Advances one frame that took `realSeconds`.
    void Tick(float realSeconds);
    // Tells every component that the app went to the background or came back.
    void SetPaused(bool paused);
    // Tells every component, once, that the app is ending.
    void NotifyQuit();

    // Adds a system for the rest of the app's life; a service does so in its constructor.
    static void AddSystem(Phase phase, std::function<void()> run);
    // Asks whoever runs the loop to end it after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();

private:
    void StepPhysics();

    bool m_Paused = false;
    bool m_QuitNotified = false;
};
