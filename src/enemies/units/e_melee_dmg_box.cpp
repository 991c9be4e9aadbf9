/*
 * Turns lasting contacts with an enemy's slash or damage area into blows on a hero or a decoy.
 * Both components need m_Owner, whose damage figures they read at each contact, and both strike
 * through HitWhatever. A slash box is live only while its node is active: Damage switches it on,
 * and the completion of its effect switches it off.
 */
#include "enemies/units/e_melee_dmg_box.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "foundation/world/tags.h"

namespace {

// The blow of a slash or a standing area, from `box` toward whatever `other` is: the hero's hit box (a trigger) or a
// decoy's. `effect` reaches the hero only.
void HitWhatever(EnemyController& owner, const Node& box, Collider& other, float dam, DamType type,
                 const DamEffectModel* effect) {
    DamModel hit;
    hit.m_Dam = dam;
    hit.m_DamType = type;
    // Points from the one struck back to the box: a box at (2, 0) and a hero at (5, 0) give (-1,
    // 0).
    hit.m_ImpactDirect = Normalized(box.Position() - other.GetNode().Position());
    if (other.HasTag(GameTag::HERO_HITBOX)) {
        if (!other.IsTrigger()) return;
        const Ref<HeroHitboxController> hitBox = other.Get<HeroHitboxController>();
        // Contacts are reported for as long as they last, so CanHitted decides which of them land.
        if (!hitBox || !hitBox->m_Hero || !hitBox->m_Hero->CanHitted()) return;
        if (effect && effect->m_Type != DamEffect::None) hit.m_DamEffect = *effect;
        hitBox->m_Hero->DoHittedByEnemies(hit, &owner);
        return;
    }
    if (other.HasTag(GameTag::HERO_ILLUSION))
        if (const Ref<HeroIllusionHitboxController> illusion = other.Get<HeroIllusionHitboxController>())
            illusion->DoHittedByEnemies(hit, &owner);
}

}  // namespace

void E_MeleeDmgBox::OnCreate() {
    // The effect's length is thus the time that the slash can hurt.
    if (m_Effect) m_Effect->m_OnComplete.Add(this, [this](const TrackEntry&) { GetNode().SetActive(false); });
}

void E_MeleeDmgBox::Damage(const std::string& animEffectName, bool isFlipY) {
    if (!animEffectName.empty()) SpawnFX(animEffectName, isFlipY);
    GetNode().SetActive(true);
}

void E_MeleeDmgBox::SpawnFX(const std::string& animName, bool isFlipY) {
    if (!m_Effect) return;
    if (m_AffectByFlip) {
        const Vec2 scale = m_Effect->Scale();
        // The sign is set afresh from the absolute value, so repeated strokes do not undo each
        // other: 1.5 mirrored twice stays -1.5.
        m_Effect->SetScale({scale.x, std::abs(scale.y) * (isFlipY ? -1.0f : 1.0f)});
    }
    m_Effect->ClearTracks();
    m_Effect->Set(0, animName);
}

void E_MeleeDmgBox::ResetAnim() {
    if (!m_Effect) return;
    m_Effect->ClearTracks();
    m_Effect->SetToSetupPose();
}

void E_MeleeDmgBox::SetAnimSkin(const std::string& skin) {
    // A blank name, or one that the rig lacks, leaves the present skin on.
    if (m_Effect && skin.find_first_not_of(" \t") != std::string::npos && m_Effect->HasSkin(skin))
        m_Effect->SetSkin(skin);
}

void E_MeleeDmgBox::OnTriggerStay(Collider& other) {
    if (m_Owner) HitWhatever(*m_Owner, GetNode(), other, m_Owner->m_DMGMelee, DamType::Melee, nullptr);
}

void E_DMGBoxCollider::OnStart() {
    Refresh();
}

void E_DMGBoxCollider::Refresh() {
    // A collider assigned beforehand is kept.
    if (!m_Collider) m_Collider = GetNode().Get<Collider>();
}

void E_DMGBoxCollider::OnTriggerStay(Collider& other) {
    if (!m_Owner) return;
    // Every type but Melee draws on the shooting damage: 20 with a modifier of 0.5 deals 10.
    const float base = damType == DamType::Melee ? m_Owner->m_DMGMelee : m_Owner->m_DMGShoot;
    HitWhatever(*m_Owner, GetNode(), other, base * m_DmgModifier, damType, &m_DmgEffect);
}
