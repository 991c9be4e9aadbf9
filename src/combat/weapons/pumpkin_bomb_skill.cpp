/*
 * Throws volleys of pumpkin bombs in time with the hero's attack animation. UseSkill picks the
 * target and starts the animation, whose event reaches DoThrow; that starts the Volley routine,
 * which sends each bomb through Launch, while the animation's completion starts the cooldown.
 * m_IsUsingSkill ties these steps together: the rig's callbacks do nothing while it is down.
 * Volley writes the size and speed factors to members that Launch reads, so Launch relies on a
 * volley having set them first.
 */
#include "combat/weapons/pumpkin_bomb_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/pumpkin_bomb.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kBigReach = 10;

void LoadBomb(Prefab<PumpkinBomb>& prefab, const char* path) {
    if (!prefab) prefab = Prefab<PumpkinBomb>::Load(path);
    if (prefab) GamePrefabManager::CreateRecyleBin(prefab, 10);
}

}  // namespace

void PumpkinBombSkill::LoadPrefabs() {
    LoadBomb(m_PumpkinBombPref, kBombPath);
    LoadBomb(m_SuperPumpkinBombPref, kBigBombPath);
}

void PumpkinBombSkill::OnSetUp() {
    // The cast drops the fraction: 2.9 gives 2, and 0.5 gives 0, which would make every throw a
    // big one.
    throwNum =
        static_cast<int>(PerkData::IfPositive(m_SkillData.Get(), "throwBeforeBig", static_cast<float>(throwNum)));
    throwIntervals = PerkData::IfPositive(m_SkillData.Get(), "throwIntervals", throwIntervals);
}

void PumpkinBombSkill::ActivateSkill() {
    WeaponSkill::ActivateSkill();
    throwCount = 0;
}

void PumpkinBombSkill::InitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    Rig& rig = *m_Hero->m_SkeletonAnim;
    // Both handlers are registered under this, the key by which DeInitAnim takes them off again
    // when the skill is disabled.
    rig.m_OnEvent.Add(this, [this](const TrackEntry& entry, std::string_view event) { ThrowEvent(entry, event); });
    rig.m_OnComplete.Add(this, [this](const TrackEntry& entry) { DoneThrow(entry); });
}

void PumpkinBombSkill::DeInitAnim() {
    if (!m_Hero || !m_Hero->m_SkeletonAnim) return;
    m_Hero->m_SkeletonAnim->m_OnEvent.Remove(this);
    m_Hero->m_SkeletonAnim->m_OnComplete.Remove(this);
}

void PumpkinBombSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_IsUsingSkill) return;
    m_IsUsingSkill = true;
    HeroController& hero = *m_Hero;
    if (!ReadyToFire()) return;
    EnemyController* closest = hero.GetClosestInRadius(detect_value);
    target = closest;
    if (!closest || !closest->GetNode().IsActive()) {
        // No animation will play, so DoneThrow cannot start the reload and it has to start here.
        EnterCooldown();
        hero.EndAiming();
        return;
    }
    hero.SetTargetAim(closest->m_HitBox ? closest->m_HitBox : Ref<Node>(closest->GetNode()));
    hero.UpdateDirectToward();
    hero.DoAnimAttack(1);
}

void PumpkinBombSkill::ThrowEvent(const TrackEntry&, std::string_view event) {
    if (m_IsUsingSkill && m_Hero && event == m_Hero->GetWeaponAnimByPose()) DoThrow();
}

void PumpkinBombSkill::DoneThrow(const TrackEntry& entry) {
    if (m_IsUsingSkill && m_Hero && entry.Name() == m_Hero->GetWeaponAnimByPose()) EnterCooldown();
}

void PumpkinBombSkill::DoThrow() {
    // With throwNum at 3 the count runs 1, 2, 3 for small volleys; the fourth throw makes it 4,
    // goes big and sets it back to 0.
    if (++throwCount <= throwNum) {
        StartRoutine(Volley(false));
        return;
    }
    StartRoutine(Volley(true));
    throwCount = 0;
}

Routine PumpkinBombSkill::Volley(bool big) {
    if (!(big ? m_SuperPumpkinBombPref : m_PumpkinBombPref)) {
        // With the flag down DoneThrow ignores the animation's end, so a missing prefab drops the
        // attack without a cooldown from there.
        m_IsUsingSkill = false;
        co_return;
    }
    HeroController& hero = *m_Hero;
    const Vec2 from = BodyMiddle(hero);
    Vec2 aim{1, 0};
    if (target) {
        aim = BodyMiddle(*target);
    } else if (!big) {
        hero.EndAiming();
    }
    const Vec2 first = Normalized(aim - from);
    const HeroModel& live = *hero.m_HeroDataCurrent;
    // A negative range bonus counts as 0, while the speed bonus below is taken as it is. A range
    // bonus of 0.5 and a size of 1.2 give a scale of 1.8.
    numScale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    localSizeScale = {numScale, numScale};
    speedScale = m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1);
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        Vec2 direction = first;
        // Later bombs each draw a random enemy: drawing the target itself keeps the first
        // direction, and drawing nobody sends the bomb off at random.
        if (i > 0) {
            EnemyController* other = hero.GetRandomEnemy(big ? kBigReach : detect_value);
            if (!other) {
                direction = GetRandomDirection();
            } else if (other != target.Get()) {
                direction = Normalized(BodyMiddle(*other) - from);
            }
        }
        if (big) {
            SpawnSuperPumpkinBomb(direction);
        } else {
            SpawnPumpkinBomb(direction);
        }
        co_await Seconds(throwIntervals);
    }
}

void PumpkinBombSkill::SpawnPumpkinBomb(Vec2 direction) {
    Launch(m_PumpkinBombPref, direction);
}

void PumpkinBombSkill::SpawnSuperPumpkinBomb(Vec2 direction) {
    Launch(m_SuperPumpkinBombPref, direction);
}

void PumpkinBombSkill::Launch(const Prefab<PumpkinBomb>& prefab, Vec2 direction) {
    if (!prefab) {
        m_IsUsingSkill = false;
        return;
    }
    SoundConfig::getInstance().PlaySoundPumpkinFire();
    const Vec2 from = BodyMiddle(*m_Hero);
    const Ref<PumpkinBomb> bomb = prefab.Spawn(from);
    if (!bomb) return;
    // The node's scale and m_Scale must match and be set before StartMove, which divides one by
    // the other for the flash.
    bomb->GetNode().SetLocalScale(localSizeScale);
    bomb->m_Scale = numScale;
    bomb->m_Hero = m_Hero;
    bomb->m_Source = perkName;
    bomb->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    bomb->m_Range = m_CurrentSkillStat.range;
    bomb->StartMove(direction, speedScale);
}

void PumpkinBombSkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    throwCount = 0;
    if (m_Hero) m_Hero->EndAiming();
}

void SuperHellPumpkinBombSkill::SetSkill(const Shared<PerkModel>& perk) {
    PumpkinBombSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "SuperHellPumpkinBombIg", "SuperHellPumpkinBomb");
}

void SuperHellPumpkinBombSkill::DoThrow() {
    // throwCount stays untouched, so throwNum has no say here.
    StartRoutine(Volley(true));
}

GV_SKILL(PumpkinBombSkill, PumpkinBomb);
GV_SKILL(SuperHellPumpkinBombSkill, SuperHellPumpkinBomb);
