/*
 * Drives a melee attack from the events of the hero's rig. UseSkill marks the attack as under way
 * and calls Slash; from then on the rig calls back, the strike event leading to OnStrike and the
 * animation's completion to OnSwingDone. Both callbacks are ignored while m_IsUsingSkill is false,
 * so that flag has to stay up for the whole attack. The callbacks are added on enable and removed
 * on disable.
 */
#include "combat/weapons/melee_swing_skill.h"

#include "combat/hero/hero_anim_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/skills/melee_projectile.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "engine/animation/rig.h"

float Facing(Vec2 direction) {
    return direction == Vec2{0, 0} ? 0 : AngleOf(direction);
}

void MeleeSwingSkill::UseSkill() {
    // A call during an attack is dropped. A Slash that cannot start must therefore clear the flag
    // itself, or no later attack gets past this line.
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsUsingSkill) return;
    m_IsUsingSkill = true;
    Slash();
}

void MeleeSwingSkill::ActivateSkill() {
    WeaponSkill::ActivateSkill();
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(true);
}

void MeleeSwingSkill::DeactivateSkill() {
    HeroActiveSkill::DeactivateSkill();
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetActive(false);
}

void MeleeSwingSkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Swing.endAimOnStop && m_Hero) m_Hero->EndAiming();
}

void MeleeSwingSkill::LoadHolder() {
    if (!m_Swing.holder || !m_Hero || !m_Hero->m_WeaponContainer) return;
    // The swing holds a pointer to a member of the rack, so one method serves each weapon: the old
    // sword's picks oldSwordContainer. If the rack isn't found, the holder stays as it was.
    if (const Ref<HeroWeaponContainer> rack = m_Hero->m_WeaponContainer->Get<HeroWeaponContainer>())
        m_DMGBoxContainer = (*rack).*m_Swing.holder;
}

void MeleeSwingSkill::ScaleSwing() {
    // A range bonus of 0.5 and size 1.2 give 1.8. SpawnSlash copies the stored scale, so this runs
    // before the attack's first strike.
    const float size =
        (std::max(m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    m_SizeScale = {size, size};
    if (m_DMGBoxContainer) m_DMGBoxContainer->SetLocalScale(m_SizeScale);
}

Ref<MeleeProjectile> MeleeSwingSkill::SpawnSlash(const Prefab<MeleeProjectile>& prefab, Vec2 position, Vec2 direction) {
    // The result is empty without a prefab or when the pool gives nothing, so callers check it
    // before use.
    if (!prefab) return {};
    const Ref<MeleeProjectile> slash = prefab.Spawn(position, Facing(direction));
    if (!slash) return slash;
    slash->GetNode().SetLocalScale(m_SizeScale);
    slash->m_Knockback = m_CurrentSkillStat.knockback;
    slash->m_Hero = m_Hero;
    slash->m_Source = perkName;
    if (slash->m_MeleeDmgBox) slash->m_MeleeDmgBox->SetOwnerSkill(*this);
    return slash;
}

std::string MeleeSwingSkill::StrikeName() const {
    if (m_Swing.strikeEvent) return m_Swing.strikeEvent;
    // Looked up at each event, so a change of weapon changes the name at once; a hero without a
    // weapon uses the gun1 pose.
    return HeroAnimUtils::GetAttackAnim(m_Hero && m_Hero->m_CurrentWeapon ? m_Hero->m_CurrentWeapon->m_Pose
                                                                          : WeaponPoseType::gun1);
}

void MeleeSwingSkill::InitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    Rig& rig = *m_Hero->m_SkeletonAnim;
    rig.m_OnEvent.Add(this, [this](const TrackEntry&, std::string_view event) {
        // The rig also plays animations that are not this skill's, hence the test of both flag and
        // name.
        if (m_IsUsingSkill && m_Hero && event == StrikeName()) OnStrike();
    });
    if (m_Swing.endsOnCompletion) {
        rig.m_OnComplete.Add(this, [this](const TrackEntry& entry) {
            if (m_IsUsingSkill && m_Hero && entry.Name() == StrikeName()) OnSwingDone();
        });
    }
    // If the rig lacks the animation, animationTime keeps its default of 0.5 s.
    if (m_Swing.timedAnimation && rig.HasAnimation(m_Swing.timedAnimation))
        animationTime = rig.DurationOf(m_Swing.timedAnimation);
}

void MeleeSwingSkill::DeInitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    // The callbacks capture `this`, so they must not outlive the skill's enabled time.
    m_Hero->m_SkeletonAnim->m_OnEvent.Remove(this);
    m_Hero->m_SkeletonAnim->m_OnComplete.Remove(this);
}
