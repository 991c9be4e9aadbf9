#pragma once

#include "engine/render/painted_renderer.h"
#include "engine/render/particle_settings.h"

// Emits and shows the particles of one effect. An effect of several layers is a system with more on the nodes below
// it: playing, stopping, clearing and IsAlive take those along. Switching the node off stops and clears it.
class ParticleSystem : public PaintedRenderer {
public:
    explicit ParticleSystem(ParticleSettings settings = {}, int order = 0);

    // A change shows on the living particles too, but for their lifetime.
    ParticleSettings& Settings() { return m_Settings; }
    float SimulationSpeed() const { return m_Speed; }
    void SetSimulationSpeed(float speed) { m_Speed = std::max(speed, 0.0f); }

    // Starts a round, unless one is going on. Nothing happens on an inactive node.
    void Play();
    // Ends the emitting; the particles that there are live out their lives.
    void Stop();
    void Clear();
    // Clears and plays from the start.
    void Restart();

    bool IsEmitting() const { return m_Playing; }
    // Emitting, or with particles that may still live. The answer does not depend on chance.
    bool IsAlive() const;
    int ParticleCount() const;

    // The longest time that a colliding particle flies between two looks at what it touches.
    static void SetMaxStep(float seconds);
    static float MaxStep();

    void OnCreate() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;
    Rect LocalBounds() const override;
    Rect WorldBounds(const Affine& world) const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    // Particles born together; all that there is to know of them follows from the seed.
    struct Brood {
        double birth;
        float longestLife;
        int count;
        uint64_t seed;
        Affine emitter;
    };

    template <class Visit>
    void ForEachLayer(Visit visit) const;
    void Start();
    void EmitOver(float seconds);
    void Bear(int count, float secondsAgo, float shareOfFrame = 1);
    bool Collides() const { return m_Settings.collidesWith != LayerMask{}; }
    void Collide(float seconds);

    ParticleSettings m_Settings;
    std::vector<Brood> m_Broods;  // Oldest first.
    double m_Now = 0;
    float m_RoundTime = 0;
    float m_Owed = 0;  // The part of a particle that the rate has earned.
    float m_Speed = 1;
    std::optional<Vec2> m_LastPosition;
    bool m_Playing = false;
    bool m_EverEnabled = false;
    bool m_StoppedAtBirth = false;
};
