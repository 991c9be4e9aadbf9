/*
 * Finds which particles touched a collider during the last stretch of time, and tells both nodes.
 * Each brood's particle is rebuilt from its seed and looked at in several moments of that stretch,
 * earliest first. A hit sets the brood's count to 0, and LateUpdate, which calls Collide after
 * emitting, then removes it. The step limit lives in Services, so all systems share it.
 */
#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/physics/physics.h"
#include "engine/render/particle.h"
#include "engine/render/particle_system.h"

namespace {

// Keeps the number of looks finite even if the limit is set to 0.
constexpr float kShortestStep = 0.005f;

struct ParticleStep {
    float most = 0.03f;
};

void Tell(Node& listener, Node& other) {
    // By index: a hook may add components.
    for (size_t i = 0; i < listener.Components().size(); ++i) {
        Component& component = *listener.Components()[i];
        // Asked again for each component, because an earlier hook may have ended either node.
        if (!component.GetLife().IsAlive() || !other.GetLife().IsAlive()) continue;
        Guarded(&component, "OnParticleCollision", [&] { component.OnParticleCollision(other); });
    }
}

}  // namespace

void ParticleSystem::SetMaxStep(float seconds) {
    Services::Get<ParticleStep>().most = std::max(kShortestStep, seconds);
}

float ParticleSystem::MaxStep() {
    return Services::Get<ParticleStep>().most;
}

void ParticleSystem::Collide(float seconds) {
    const Affine space = m_Settings.local ? GetNode().WorldTransform() : Affine{};
    // For 0.1 seconds at a limit of 0.03 this is 4 looks: 0.075, 0.05, 0.025 and 0 seconds ago.
    // The start of the stretch was the last look of the previous call.
    const int steps = CeilToInt(seconds / MaxStep());
    const auto firstTouched = [&](const Brood& brood) -> Ref<Collider> {
        RandomStream random(brood.seed);
        // One particle stands for the brood, as Bear gives colliding particles a brood each.
        const Particle particle(m_Settings, random);
        for (int step = steps - 1; step >= 0; --step) {
            const float age = static_cast<float>(m_Now - brood.birth) - seconds * step / steps;
            // Skips moments before the birth or after the death. One that died during this stretch
            // is still looked at for the part that it lived.
            if (age < 0 || particle.Progress(age, brood.longestLife) >= 1) continue;
            const Vec2 position = space.Point(particle.PositionAt(age, brood.emitter));
            const Ref<Collider> touched =
                Physics::NearestInCircle(position, m_Settings.collisionRadius, m_Settings.collidesWith);
            if (touched) return touched;
        }
        return {};
    };

    // By index: whoever hears of a hit may stop, clear or feed this system.
    for (size_t i = 0; i < m_Broods.size(); ++i) {
        const Ref<Collider> touched = m_Broods[i].count > 0 ? firstTouched(m_Broods[i]) : nullptr;
        if (!touched) continue;
        // Must come before the hooks run: they may clear m_Broods, after which this index may not
        // exist.
        m_Broods[i].count = 0;
        Node& other = touched->GetNode();
        Tell(GetNode(), other);
        Tell(other, GetNode());
    }
}
