#pragma once

#include <string>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

class BossController;
class E_DMGBoxCollider;

// A boss's laser beam, from a bone of its body toward the body's bone "Aim_Target". It first draws a thin warm line
// along the aim, which follows the hero ("aim"); when the aim locks the line holds still and flares ("lock"), the
// moment to step aside; then the beam burns ("fire"), hurting the heroes and decoys it lies across by the boss's
// ranged damage, until the boss stops it and it fades ("fade"). The laser behaviours drive it; it hurts only
// through its rig's area "beam", which "fire" switches on.
class BossLaser : public Component {
public:
    static constexpr std::string_view kRig = "Bosses/BossLaser";

    // Ties it to the boss and to its look.
    void Attach(BossController& boss, Rig& look, std::string fireBone);
    void LateUpdate() override;

    void Aim();
    void Lock();
    void Stop();
    // At once, as the boss dies or comes back from its pool.
    void Hide();
    bool IsWarning() const;
    bool IsBurning() const;

    Ref<BossController> m_Boss;
    Ref<Rig> m_Look;
    Ref<E_DMGBoxCollider> m_Damage;
    std::string m_FireBone;

private:
    void Follow();

    Bone m_From, m_Target, m_Aim;
};

// The parts that a class adds to its boss template when it fires lasers, from the body's bone `fireBone`, or
// teleports: the beam and the flash of its leaving and its landing.
BossLaser& AddBossLaser(BossController& boss, std::string fireBone);
Rig& AddTeleportFlash(BossController& boss);
