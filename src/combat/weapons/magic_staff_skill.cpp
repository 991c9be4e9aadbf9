/*
 * Fires a staff's volley as a routine that waits between throws. UseSkill raises m_IsUsingSkill
 * and starts SpawnMagicBlast, which is virtual, so the evolution changes the pattern and keeps the
 * entry point. BeginVolley decides whether the volley can go ahead and gives the angle of the
 * first throw; Throw then takes one blast from the pool for each direction. A volley that runs to
 * its end starts the cooldown itself, and StopSkill cuts it short.
 */
#include "combat/weapons/magic_staff_skill.h"

#include <cmath>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/weapons/magic_staff_blast.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kReach = 6;  // the staffs look no further, whatever the perk's range
// Seconds between two throws of a volley.
constexpr float kStep = 0.2f;

Vec2 FromRadians(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void MagicStaffSkill::LoadPrefabs() {
    m_MagicStaffBlastPrefab = Prefab<MagicStaffBlast>::Load(kBlastPath);
    if (m_MagicStaffBlastPrefab) GamePrefabManager::CreateRecyleBin(m_MagicStaffBlastPrefab, 10);
}

void MagicStaffSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    // Raised before the routine starts, so that a BeginVolley that clears it has the last word.
    m_IsUsingSkill = true;
    StartRoutine(SpawnMagicBlast());
}

bool MagicStaffSkill::BeginVolley(float& baseAngle) {
    HeroController& hero = *m_Hero;
    // A dead hero or an unloaded prefab ends the attack without a cooldown; a frozen hero or an
    // empty surrounding, below, costs a full one.
    if (!hero.IS_ALIVE || !m_MagicStaffBlastPrefab) {
        m_IsUsingSkill = false;
        return false;
    }
    if (hero.m_OnFreezing) {
        EnterCooldown();
        return false;
    }
    EnemyController* enemy = hero.GetClosestInRadius(kReach);
    if (!enemy) {
        EnterCooldown();
        return false;
    }
    hero.DoAnimAttack(1);
    const Vec2 toward = BodyMiddle(*enemy) - BodyMiddle(hero);
    // In radians, as FromRadians expects: an enemy straight above gives half of pi.
    baseAngle = std::atan2(toward.y, toward.x);
    return true;
}

Routine MagicStaffSkill::SpawnMagicBlast() {
    float base = 0;
    if (!BeginVolley(base)) co_return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const int count = m_CurrentSkillStat.projectileCount;
    // Four blasts stand a quarter turn apart. The floor of 1 avoids a division by zero when the
    // count is 0; the loop then throws nothing and the cooldown follows.
    const float step = 2 * kPi / static_cast<float>(std::max(count, 1));
    const float scale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    const float speed = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    for (int i = 0; i < count; ++i) {
        SoundConfig::getInstance().PlaySoundMagicStaff();
        // Angle, scale and speed were fixed at the volley's start, but Throw reads the hero's
        // position each time, so the blasts of a walking hero leave from different places.
        Throw(FromRadians(base + step * static_cast<float>(i)), scale, speed);
        // The wait follows the last throw too, so four blasts put the cooldown 0.8 s after the
        // first.
        co_await Seconds(kStep);
    }
    EnterCooldown();
}

void MagicStaffSkill::Throw(Vec2 direction, float scale, float speed) {
    const Ref<MagicStaffBlast> blast = m_MagicStaffBlastPrefab.Spawn(BodyMiddle(*m_Hero));
    if (!blast) return;
    blast->GetNode().SetLocalScale({scale, scale});
    blast->m_Hero = m_Hero;
    blast->m_Source = perkName;
    blast->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    // The blast carries its own prefab so that SplitAtImpact can spawn more of the same kind.
    blast->m_MagicStaffPrefab = m_MagicStaffBlastPrefab;
    blast->Launch(direction, speed, true);
}

void MagicStaffSkill::StopSkill() {
    // A stopped routine never reaches its EnterCooldown, so the flag is cleared here by hand.
    StopAllRoutines();
    m_IsUsingSkill = false;
}

// The text matches the base method, but kBlastPath here is this class's constant; without the
// override the evolution would fire the plain blast.
void StaffOfDoomSkill::LoadPrefabs() {
    m_MagicStaffBlastPrefab = Prefab<MagicStaffBlast>::Load(kBlastPath);
    if (m_MagicStaffBlastPrefab) GamePrefabManager::CreateRecyleBin(m_MagicStaffBlastPrefab, 16);
}

void StaffOfDoomSkill::SetSkill(const Shared<PerkModel>& perk) {
    MagicStaffSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "StaffOfDoomIg", "StaffOfDoom");
}

// The projectile count is the number of steps, not of blasts: a count of 4 plays four sounds and
// throws twelve blasts.
Routine StaffOfDoomSkill::SpawnMagicBlast() {
    float base = 0;
    if (!BeginVolley(base)) co_return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const int count = m_CurrentSkillStat.projectileCount;
    const float step = 2 * kPi / static_cast<float>(std::max(count, 1));
    const float side = 2 * m_HalfMaxRange / 3;
    const float scale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    const float speed = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    for (int i = 0; i < count; ++i) {
        SoundConfig::getInstance().PlaySoundMagicStaff2();
        const float angle = base + step * static_cast<float>(i);
        for (const float spread : {-side, 0.0f, side}) Throw(FromRadians(angle + spread), scale, speed);
        co_await Seconds(kStep);
    }
    EnterCooldown();
}

GV_SKILL(MagicStaffSkill, MagicStaff);
GV_SKILL(StaffOfDoomSkill, StaffOfDoom);
