/*
 * Fires volleys of bolts at the nearest enemy. UseSkill starts SpawnArrows as a routine, which
 * checks that a shot is possible and then waits for Volley; Volley calls ShootArrow once per bolt
 * with a pause after each. The cooldown is entered at one of two places: in Volley after the last
 * bolt, or in ShootArrow when nobody is in reach. The repeater shares Volley and ShootArrow but
 * has its own checks before them.
 */
#include "combat/weapons/crossbow_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/cooldown_bar.h"
#include "combat/weapons/crossbow_projectile.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

bool HoldsFineWeapon(const HeroController& hero) {
    const WeaponModel* weapon = hero.m_CurrentWeapon.Get();
    // The comparison relies on ItemRarity being declared in rising order.
    return weapon && !weapon->m_NameCode.empty() && weapon->m_Rarity >= ItemRarity::Epic_1;
}

}  // namespace

void CrossbowSkill::LoadBolt(std::string_view path, int count) {
    m_CrossbowProjectilePrefab = Prefab<CrossbowProjectile>::Load(path);
    if (m_CrossbowProjectilePrefab) GamePrefabManager::CreateRecyleBin(m_CrossbowProjectilePrefab, count);
}

void CrossbowSkill::LoadPrefabs() {
    // The choice is made at load time, so m_Hero must be set by then to get the fine bolt; without
    // a hero the plain one is loaded.
    LoadBolt(m_Hero && HoldsFineWeapon(*m_Hero) ? kFineBoltPath : kBoltPath, 10);
}

void CrossbowSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    StartRoutine(SpawnArrows());
}

Routine CrossbowSkill::SpawnArrows() {
    if (!ReadyToFire()) co_return;
    if (!m_CrossbowProjectilePrefab) {
        m_IsUsingSkill = false;
        co_return;
    }
    co_await StartRoutine(Volley());
}

Routine CrossbowSkill::Volley() {
    // Size and speed are worked out once, so a stat that changes during the volley counts from the
    // next one. A speed of 12 with a bonus of 0.25 gives 15.
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    const float scale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    const float speed = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        // No cooldown here, since ShootArrow has already entered it.
        if (!ShootArrow(scale, speed)) co_return;
        // The pause follows the last bolt too: three bolts with 0.1 seconds between them reach the
        // cooldown 0.3 seconds after the first.
        co_await Seconds(waitForSeconds);
    }
    EnterCooldown();
}

bool CrossbowSkill::ShootArrow(float scale, float speed) {
    HeroController& hero = *m_Hero;
    // Sought anew for each bolt, so a volley moves on to another enemy when the nearest one
    // changes.
    EnemyController* enemy = hero.GetClosestInRadius(detect_value);
    if (!enemy) {
        EnterCooldown();
        hero.EndAiming();
        return false;
    }
    const Ref<Node> aim = enemy->m_HitBox ? enemy->m_HitBox : Ref<Node>(enemy->GetNode());
    hero.SetTargetAim(aim);
    hero.UpdateDirectToward();
    const Vec2 from = hero.m_HitBox ? hero.m_HitBox->Position() : hero.Position();
    const Vec2 direction = Normalized(aim->Position() - from);
    hero.DoAnimAttack(1);
    SoundConfig::getInstance().PlaySoundCrossbow();
    const Ref<CrossbowProjectile> bolt = m_CrossbowProjectilePrefab.Spawn(from, AngleOf(direction));
    // False means that there was no target. A bolt that failed to spawn counts as shot, and the
    // volley goes on.
    if (!bolt) return true;
    bolt->GetNode().SetLocalScale({scale, scale});
    bolt->m_Scale = scale;
    bolt->m_Hero = m_Hero;
    bolt->m_Source = perkName;
    bolt->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    bolt->StartMove(direction, speed);
    return true;
}

void CrossbowSkill::StopSkill() {
    // This can cut a volley short before its cooldown, so the busy flag is cleared by hand.
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
}

void RepeaterCrossbowSkill::LoadPrefabs() {
    // Replaces the crossbow's choice by rarity: the repeater uses the plain bolt whatever the
    // weapon, with a bin of 20 instead of 10.
    LoadBolt(kBoltPath, 20);
}

void RepeaterCrossbowSkill::SetSkill(const Shared<PerkModel>& perk) {
    CrossbowSkill::SetSkill(perk);
    if (!m_Hero) return;
    HoldEvolvedWeapon(*m_Hero, "RepeaterCrossbowIg", "RepeaterCrossbow");
    if (m_Hero->m_CooldownBar) m_Hero->m_CooldownBar->Hide();
}

// As the crossbow's, but a missing bolt or a dead hero leaves the repeater silent until it is stopped or set anew.
Routine RepeaterCrossbowSkill::SpawnArrows() {
    if (!m_CrossbowProjectilePrefab) co_return;
    HeroController& hero = *m_Hero;
    if (hero.m_OnFreezing) {
        EnterCooldown();
        co_return;
    }
    co_await StartRoutine(Volley());
}

GV_SKILL(CrossbowSkill, Crossbow);
GV_SKILL(RepeaterCrossbowSkill, RepeaterCrossbow);
