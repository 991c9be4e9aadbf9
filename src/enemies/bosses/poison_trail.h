#pragma once

#include <vector>

#include "engine/async/routine.h"
#include "engine/scene/prefab.h"

class BossController;
class E_PoisonousSmoke;
class ParticleSystem;
class TrailRenderer;
struct DBEnemyLook;

// A boss that leaves poison on the ground behind it: while it is on, a patch of `patch` falls where the boss stands
// every `interval` seconds, hurting by the boss's shot damage at that moment, for `lifetime` seconds at `size`. The ice
// bosses lay one while they charge, the eye bat all its life, the poison beasts at a pace that changes with what they
// do; each is this dropper with its values. The patches live on their own once laid.
class PoisonTrail {
public:
    PoisonTrail(BossController& boss, Prefab<E_PoisonousSmoke> patch, float interval = 0.1f, float lifetime = 5,
                float size = 1);

    // The first patch at once, nothing without a patch template; the look, if it has one, shows meanwhile.
    void On();
    void Off();
    // What shows while it is on: an effect that plays, bands that draw behind the boss.
    void SetLook(Ref<ParticleSystem> effect, std::vector<Ref<TrailRenderer>> bands);
    bool IsOn() const;
    // Takes effect from the next wait.
    void SetInterval(float seconds) { m_Interval = seconds; }
    // One patch where the boss stands.
    void Drop();
    // Pools the patch template with `count` instances.
    void Pool(int count) const;

    Prefab<E_PoisonousSmoke> m_Patch;
    float m_Interval, m_Lifetime, m_Size;

private:
    Routine ILay();

    BossController& m_Boss;
    RoutineHandle m_Routine;
    Ref<ParticleSystem> m_Effect;
    std::vector<Ref<TrailRenderer>> m_Bands;
};

// The look of an ice boss's trail, added to its template: frost rising where it goes, and a band of cold poison along
// the ground behind its feet, both off until the trail is on.
void BuildIceTrailLook(Node& boss, const DBEnemyLook& row, Ref<ParticleSystem>& effect,
                       std::vector<Ref<TrailRenderer>>& bands);

// One patch of `patch` at `position`, hurting by `damage` for `lifetime` seconds at `size`; nothing without a template.
void SpawnPoisonPatch(const Prefab<E_PoisonousSmoke>& patch, Vec2 position, float damage, float lifetime, float size);

class E_BulletController;

// When `bullet` ends, for whatever reason, a patch of `patch` where it ended.
void LeavePatchWhereItEnds(E_BulletController& bullet, Prefab<E_PoisonousSmoke> patch, float damage, float lifetime,
                           float size);
