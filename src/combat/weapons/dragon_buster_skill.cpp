/*
 * Breathes fire from the hero's weapon for a set time, then reloads. UseSkill works out duration
 * and scale, lights the main flame and perhaps two side ones, and starts Breathe, which enters the
 * cooldown when the same duration has passed. In between, LateUpdate keeps the flames at the mouth
 * through three stored references, and LevelUp uses these to rescale them. The evolution keeps
 * this course and overrides the steps for settings, prefabs and the main flame, which it equips to
 * drop small flames.
 */
#include "combat/weapons/dragon_buster_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/dragon_buster_flame.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/animation/bone_follower.h"
#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// Null when the hero, his container or the component is missing; each caller tests for it.
HeroWeaponContainer* Rack(const HeroController* hero) {
    return hero && hero->m_WeaponContainer ? hero->m_WeaponContainer->Get<HeroWeaponContainer>().Get() : nullptr;
}

void Restart(const Ref<ParticleSystem>& particle) {
    if (!particle) return;
    // Particles left from the last run are wiped first, so the effect begins from nothing.
    particle->Clear();
    particle->Play();
}

template <class Kind>
void Load(Prefab<Kind>& prefab, const char* path, int count) {
    // A prefab already held is kept, so calling this again does not load it twice, though the pool
    // request is repeated.
    if (!prefab) prefab = Prefab<Kind>::Load(path);
    if (prefab) GamePrefabManager::CreateRecyleBin(prefab, count);
}

}  // namespace

void DragonBusterSkill::LoadFlames(const char* main, const char* side) {
    Load(m_DragonBusterPrefab, main, 3);
    Load(m_SideDragonBusterPrefab, side, 3);
}

void DragonBusterSkill::LoadPrefabs() {
    if (HeroWeaponContainer* rack = Rack(m_Hero.Get()); rack && rack->m_DragonBusterPreFlame) {
        // Kept as a member so that ActivateSkill and StopSkill work on whichever pre-flame the
        // class chose, the evolution's included.
        preFlameParticle = rack->m_DragonBusterPreFlame;
        Restart(preFlameParticle);
    }
    LoadFlames(kFlamePath, kSideFlamePath);
}

void DragonBusterSkill::OnSetUp() {
    // Virtual: the evolution reads its small flame settings in the same step.
    LoadConfig();
    if (HeroWeaponContainer* rack = Rack(m_Hero.Get())) {
        // Ties the container to the skeleton's fire_point bone, and the flames, which LateUpdate
        // puts at the container, follow the hand through the animation.
        if (rack->m_DragonBusterContainerBoneFollower && m_Hero->m_SkeletonAnim)
            rack->m_DragonBusterContainerBoneFollower->m_Bone = m_Hero->m_SkeletonAnim->FindBone("fire_point");
        flameContainer = rack->m_DragonBusterContainerTransform;
        if (flameContainer) flameContainer->SetActive(true);
        Restart(rack->m_DragonBusterPreFlame);
    }
}

void DragonBusterSkill::LoadConfig() {
    const PerkModel* perk = m_SkillData.Get();
    sideFlameDmgMultiplier = PerkData::OrZero(perk, "side_flame_dmg_multiplier", sideFlameDmgMultiplier);
    sideAngle = PerkData::OrZero(perk, "side_flame_angle", sideAngle);
    // Both burn values reach a flame in Light, so a change here shows from the next flame on.
    burn_time = PerkData::OrZero(perk, "burn_time", burn_time);
    burn_value = PerkData::OrZero(perk, "burn_dmg", burn_value);
}

void DragonBusterSkill::ActivateSkill() {
    WeaponSkill::ActivateSkill();
    ClearFlames();
    Restart(preFlameParticle);
}

// A burning flame takes the new level at once.
void DragonBusterSkill::LevelUp() {
    HeroActiveSkill::LevelUp();
    if (!m_Hero) return;
    const float scale =
        (std::max(m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    // The share is 1 for the main flame and the side multiplier for the others: a ratio of 0.8
    // with a multiplier of 0.5 leaves the sides at 0.4. Flames that are dying down are passed
    // over.
    const auto rescale = [&](const Ref<DragonBusterFlame>& flame, float share) {
        if (!flame || !flame->IS_ACTIVE) return;
        flame->m_DmgRatio = m_CurrentSkillStat.dmgRatio * share;
        // Kept in step with the node's scale, because small flames dropped later take their size
        // from m_Scale.
        flame->m_Scale = scale;
        flame->GetNode().SetLocalScale({scale, scale});
    };
    rescale(currentFlameInstance, 1);
    rescale(currentSideFlameInstance, sideFlameDmgMultiplier);
    rescale(currentSideFlameInstance2, sideFlameDmgMultiplier);
}

void DragonBusterSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    HeroController& hero = *m_Hero;
    if (!ReadyToFire()) return;
    // Without a prefab or a container there is nothing to light, so the use is called off before
    // any animation or sound.
    if (!m_DragonBusterPrefab || !flameContainer) {
        m_IsUsingSkill = false;
        return;
    }
    hero.DoAnimAttack(1);
    SoundConfig::getInstance().PlaySoundDragonBuster();
    const HeroModel& live = *hero.m_HeroDataCurrent;
    // A base of 3 s with an extension of 0.25 burns for 3 * 1.25 = 3.75 s; a negative bonus counts
    // as 0. Flames and Breathe get the same figure, so the reload begins as the fire runs out.
    const float duration = m_CurrentSkillStat.duration * (std::max(live.m_Stat_ExtendedDuration, 0.0f) + 1);
    const float scale = m_CurrentSkillStat.size * (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1);
    currentFlameInstance = SpawnFlame(duration, scale);
    // The side flames depend on a flag in the hero's data, not on the perk.
    if (hero.m_HeroData->m_DragonBusterSide) SpawnSideFlame(duration, scale);
    StartRoutine(Breathe(duration));
}

Routine DragonBusterSkill::Breathe(float duration) {
    co_await Seconds(duration);
    EnterCooldown();
}

// Spawns a flame and fills in what all kinds share, but does not deploy it, so the caller can add
// settings first. It may return an empty reference, which each caller tests.
Ref<DragonBusterFlame> DragonBusterSkill::Light(const Prefab<DragonBusterFlame>& prefab, float scale, float ratio) {
    const Ref<DragonBusterFlame> flame = prefab.Spawn(m_Hero->GetFirePoint(), Aim());
    if (!flame) return flame;
    flame->GetNode().SetLocalScale({scale, scale});
    flame->m_Scale = scale;
    flame->m_Hero = m_Hero;
    flame->m_Source = perkName;
    flame->m_DmgRatio = ratio;
    // Only the time and the strength of the burn are set; the kind of effect stays as the prefab
    // has it.
    flame->m_DmgEffect.m_EffectTime = burn_time;
    flame->m_DmgEffect.m_EffectValue = burn_value;
    return flame;
}

Ref<DragonBusterFlame> DragonBusterSkill::SpawnFlame(float duration, float scale) {
    const Ref<DragonBusterFlame> flame = Light(m_DragonBusterPrefab, scale, m_CurrentSkillStat.dmgRatio);
    if (flame) flame->Deploy(duration);
    return flame;
}

void DragonBusterSkill::SpawnSideFlame(float duration, float scale) {
    if (!m_SideDragonBusterPrefab) return;
    const float ratio = m_CurrentSkillStat.dmgRatio * sideFlameDmgMultiplier;
    currentSideFlameInstance = Light(m_SideDragonBusterPrefab, scale, ratio);
    currentSideFlameInstance2 = Light(m_SideDragonBusterPrefab, scale, ratio);
    // Each side is tested by itself, so one that failed to spawn does not keep the other from
    // burning.
    for (const Ref<DragonBusterFlame>& side : {currentSideFlameInstance, currentSideFlameInstance2}) {
        if (side) side->Deploy(duration);
    }
}

float DragonBusterSkill::Aim() const {
    const Vec2 aim = m_Hero->m_MoveDirection;
    // A hero with no direction has no angle to take, so the flames then point along 0 degrees.
    return aim == Vec2{0, 0} ? 0 : AngleOf(aim);
}

// The flames are held at the weapon's mouth, turned with the hand's aim, the side ones fanned about it.
void DragonBusterSkill::LateUpdate() {
    if (!m_Hero || !m_IsUsingSkill) return;
    // Done in LateUpdate, after the frame's Update calls, so that the flames are placed by where
    // the hero has got to.
    const Vec2 mouth = flameContainer ? flameContainer->Position() : m_Hero->GetFirePoint();
    const float aim = Aim();
    const auto hold = [&](const Ref<DragonBusterFlame>& flame, float turn) {
        // A flame that has ended is no longer held and dies down where it was.
        if (!flame || !flame->IS_ACTIVE) return;
        flame->GetNode().SetPosition(mouth);
        // With an aim of 90 and a sideAngle of 30 the three flames stand at 90, 120 and 60
        // degrees.
        flame->GetNode().SetRotation(aim + turn);
    };
    hold(currentFlameInstance, 0);
    hold(currentSideFlameInstance, sideAngle);
    hold(currentSideFlameInstance2, -sideAngle);
}

// Lets go of the flames without ending them; StopSkillEffect is the one that ends them. Flames go
// back to a pool and may be lit again, so a reference kept too long could move or rescale a flame
// of a later use.
void DragonBusterSkill::ClearFlames() {
    currentFlameInstance = currentSideFlameInstance = currentSideFlameInstance2 = {};
}

void DragonBusterSkill::EnterCooldown() {
    WeaponSkill::EnterCooldown();
    // The flames are not ended here, since each runs out by its own clock, set in Deploy.
    ClearFlames();
}

void DragonBusterSkill::StopSkillEffect() {
    for (const Ref<DragonBusterFlame>& flame :
         {currentFlameInstance, currentSideFlameInstance, currentSideFlameInstance2}) {
        // End rather than a direct despawn, so the fire still dies down after the skill has
        // stopped.
        if (flame && flame->IS_ACTIVE) flame->End();
    }
    ClearFlames();
}

void DragonBusterSkill::StopSkill() {
    // First of all, so that a waiting Breathe cannot enter the cooldown after the skill has been
    // stopped.
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
    StopSkillEffect();
    if (preFlameParticle) {
        preFlameParticle->Clear();
        preFlameParticle->Stop();
    }
}

void BreathOfDragonSkill::SetSkill(const Shared<PerkModel>& perk) {
    DragonBusterSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "BreathOfDragonIg", "BreathOfDragon");
}

void BreathOfDragonSkill::LoadConfig() {
    // The shared settings are read first; the three below belong to the small flames alone.
    DragonBusterSkill::LoadConfig();
    const PerkModel* perk = m_SkillData.Get();
    smallFlameCD = PerkData::OrZero(perk, "small_flame_cd", smallFlameCD);
    smallFlameDuration = PerkData::OrZero(perk, "small_flame_duration", smallFlameDuration);
    smallFlameDmg = PerkData::OrZero(perk, "small_flame_dmg", smallFlameDmg);
}

// Stands in for the base version instead of calling it, so the plain weapon's pre-flame is not
// started. The small flames get a pool of 10, against 3 for each larger kind, as one breath can
// leave several on the ground.
void BreathOfDragonSkill::LoadPrefabs() {
    if (HeroWeaponContainer* rack = Rack(m_Hero.Get()); rack && rack->m_BreathOfDragonPreFlame) {
        preFlameParticle = rack->m_BreathOfDragonPreFlame;
        Restart(preFlameParticle);
    }
    LoadFlames(kFlamePath, kSideFlamePath);
    Load(m_SmallFlamePrefab, kSmallFlamePath, 10);
}

Ref<DragonBusterFlame> BreathOfDragonSkill::SpawnFlame(float duration, float scale) {
    const Ref<DragonBusterFlame> flame = Light(m_DragonBusterPrefab, scale, m_CurrentSkillStat.dmgRatio);
    if (!flame) return flame;
    // The prefab and the settings go in before Deploy. If the flame drops small ones, the first
    // falls as soon as the routine starts, and without the prefab that drop would be skipped.
    flame->smallFlamePrefab = m_SmallFlamePrefab;
    flame->SetSmallFlameProperties(smallFlameCD, smallFlameDuration, smallFlameDmg);
    flame->Deploy(duration);
    return flame;
}

GV_SKILL(DragonBusterSkill, DragonBuster);
GV_SKILL(BreathOfDragonSkill, BreathOfDragon);
