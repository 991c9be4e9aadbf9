/*
 * Runs a boss's beam as one rig that goes through aim, lock, fire and fade; the current animation
 * of an active node is the whole state. Aim, Lock and Stop start a stage, and the completion
 * callback leads from lock to fire and from fade to Hide. AddBossLaser builds the nodes, ties them
 * together and leaves the beam off until Aim.
 */
#include "enemies/boss_attacks/boss_laser.h"

#include "enemies/bosses/boss_controller.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "engine/animation/hit_area.h"
#include "engine/animation/track_entry.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kBeamOrder = 104;  // over the boss, under the appear burst
constexpr int kFlashOrder = 97;  // on the ground behind the boss

}  // namespace

void BossLaser::Attach(BossController& boss, Rig& look, std::string fireBone) {
    m_Boss = boss;
    m_Look = look;
    m_FireBone = std::move(fireBone);
    // This bone belongs to the laser's own rig; Follow looks up "Aim_Target", with a capital T, in
    // the body's.
    m_Aim = m_Look->FindBone("Aim_target");
    m_Look->m_OnComplete.Add(this, [this](const TrackEntry& entry) {
        if (entry.Name() == "lock") {
            // Fire loops, so it burns until Stop or Hide ends it.
            m_Look->Set(0, "fire", true);
        } else if (entry.Name() == "fade") {
            Hide();
        }
    });
}

void BossLaser::Aim() {
    GetNode().SetActive(true);
    if (m_Look) m_Look->Play("aim", true);
    // Places the line at once, so that it does not first show where the last beam ended.
    Follow();
}

void BossLaser::Lock() {
    // A beam that is off, burning or fading cannot lock. The check also proves m_Look set for the
    // lines below.
    if (!IsWarning()) return;
    Follow();
    m_Look->Set(0, "lock");
}

void BossLaser::Stop() {
    if (!GetNode().IsActive() || !m_Look) return;
    // A second Stop must not start the fade again, which would put off Hide.
    if (m_Look->IsCurrent(0, "fade")) return;
    m_Look->Set(0, "fade");
}

void BossLaser::Hide() {
    if (m_Look) m_Look->ClearTracks();
    GetNode().SetActive(false);
}

bool BossLaser::IsWarning() const {
    return GetNode().IsActive() && m_Look && (m_Look->IsCurrent(0, "aim") || m_Look->IsCurrent(0, "lock"));
}

bool BossLaser::IsBurning() const {
    return GetNode().IsActive() && m_Look && m_Look->IsCurrent(0, "fire");
}

// The line leaves the body's bone and points where the body aims, both read after the body has moved this frame.
void BossLaser::LateUpdate() {
    // The lock counts as a warning but holds the line still, so only the aim follows.
    if (!IsWarning() || m_Look->IsCurrent(0, "lock")) return;
    Follow();
}

void BossLaser::Follow() {
    if (!m_Boss || !m_Boss->m_SkeletonAnim || !m_Look) return;
    Rig& body = *m_Boss->m_SkeletonAnim;
    // Each bone is looked up on first use and kept; one not found is tried again on the next call.
    if (!m_From) m_From = body.FindBone(m_FireBone);
    if (!m_Target) m_Target = body.FindBone("Aim_Target");
    // The node moves before the aim bone is set, since moving it afterwards would carry the bone
    // off the target.
    if (m_From) GetNode().SetPosition(m_From.WorldPosition());
    if (m_Target && m_Aim) m_Aim.SetWorldPosition(m_Target.WorldPosition());
}

BossLaser& AddBossLaser(BossController& boss, std::string fireBone) {
    Node& node = boss.GetNode().AddChild("Laser");
    Rig& look = node.Add<Rig>(std::string(BossLaser::kRig));
    look.SetSortingOrder(kBeamOrder);
    BossLaser& laser = node.Add<BossLaser>();
    laser.Attach(boss, look, std::move(fireBone));

    Node& beam = node.AddChild("Beam");
    beam.SetLayer(Layers::Hazard);
    beam.Add<HitArea>(look, "beam");
    E_DMGBoxCollider& damage = beam.Add<E_DMGBoxCollider>();
    damage.m_Owner = boss;
    damage.damType = DamType::Bullet;
    laser.m_Damage = damage;

    node.SetActive(false);
    boss.m_Laser = laser;
    return laser;
}

Rig& AddTeleportFlash(BossController& boss) {
    Node& node = boss.GetNode().AddChild("TeleportFlash");
    Rig& flash = node.Add<Rig>("Bosses/BossTeleport");
    flash.SetSortingOrder(kFlashOrder);
    // The flash switches itself off when its animation ends, so whoever shows it need not time it.
    flash.m_OnComplete.Add(&flash, [&flash](const TrackEntry&) { flash.GetNode().SetActive(false); });
    node.SetActive(false);
    boss.m_TeleportFlash = flash;
    return flash;
}
