/*
 * Throws pooled balls from the hero: the base skill aims the first and scatters the rest, the
 * evolution spreads them in an even fan. SetSkill loads the prefab and shoots at once; after that,
 * a UseSkill that passes its guard makes one shot and starts the cooldown, even when no ball could
 * leave. Both skills share the prefab field, the aiming and SpawnMagicBall, so the evolution
 * replaces just the path it loads and the spread.
 */
#include "combat/weapons/magic_ball_skill.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/weapons/magic_ball.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/core/random.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

void MagicBallSkill::LoadBall(std::string_view path) {
    if (!m_MagicBallPrefab) m_MagicBallPrefab = Prefab<MagicBall>::Load(path);
    if (m_MagicBallPrefab) GamePrefabManager::CreateRecyleBin(m_MagicBallPrefab, 10);
}

void MagicBallSkill::LoadPrefabs() {
    LoadBall(kBallPath);
}

// kBallPath is a static constant, not virtual, so the inherited LoadPrefabs would load the plain
// ball here.
void BallOfDestructionSkill::LoadPrefabs() {
    LoadBall(BallOfDestructionSkill::kBallPath);
}

void MagicBallSkill::SetSkill(const Shared<PerkModel>& perk) {
    // The prefab comes first because UseSkill below shoots at once, and SpawnMagicBall does
    // nothing without it.
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void MagicBallSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    const HeroModel& base = *m_Hero->m_HeroData;
    if (base.m_Stat_MagicBall_CD > 0) m_CurrentSkillStat.cooldown -= base.m_Stat_MagicBall_CD;
    if (base.m_Stat_MagicBall_Count > 0) m_CurrentSkillStat.projectileCount += base.m_Stat_MagicBall_Count;
}

float MagicBallSkill::ShotScale() const {
    // A negative range bonus counts as none; a bonus of 0.2 with size 1.5 gives 1.8.
    return (std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) + 1) * m_CurrentSkillStat.size;
}

float MagicBallSkill::ShotSpeed() const {
    return m_CurrentSkillStat.speed * (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed);
}

bool MagicBallSkill::AimAtNearest(Vec2& direction) const {
    const std::optional<Vec2> at = NearestEnemyPoint(*m_Hero, kSearchRadius);
    if (!at) return false;
    direction = Normalized(*at - m_Hero->Position());
    return true;
}

void MagicBallSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    SoundConfig::getInstance().PlaySoundMagicBall();
    const float scale = ShotScale();
    const float speed = ShotSpeed();
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        if (!m_Hero->IS_ALIVE) break;
        Vec2 direction;
        // The search runs for the first ball alone, since `i != 0` short-circuits it for the
        // others.
        if (i != 0 || !AimAtNearest(direction)) direction = GetRandomDirection();
        SpawnMagicBall(direction, scale, speed);
    }
    EnterCooldown();
}

void MagicBallSkill::SpawnMagicBall(Vec2 direction, float scale, float speed) {
    // A frozen hero throws nothing, yet the caller still starts the cooldown.
    if (!m_MagicBallPrefab || m_Hero->m_OnFreezing) return;
    const Ref<MagicBall> ball = m_MagicBallPrefab.Spawn(m_Hero->Position());
    if (!ball) return;
    ball->GetNode().SetLocalScale(scale);
    ball->m_Scale = scale;
    ball->m_Hero = m_Hero;
    ball->m_Source = perkName;
    ball->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    ball->Launch(direction, speed, m_CurrentSkillStat.duration);
}

void BallOfDestructionSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    const int count = m_CurrentSkillStat.projectileCount;
    if (count > 0) {
        Vec2 aim;
        const float middle = AimAtNearest(aim) ? AngleOf(aim) : Random::Range(0.0f, 360.0f);
        SoundConfig::getInstance().PlaySoundMagicBall2();
        // Each ball takes the middle of an equal slice of the fan. With 30 degrees to a side,
        // three balls get a step of 20 and fly at -20, 0 and 20 degrees from the middle; two get
        // 30 and fly at -15 and 15. The count check above keeps this division from zero.
        const float step = 2 * m_HalfMaxRange / static_cast<float>(count);
        const float first = middle + step * (0.5f - static_cast<float>(count) / 2);
        const float scale = ShotScale();
        const float speed = ShotSpeed();
        for (int i = 0; i < count; ++i) SpawnMagicBall(FromAngle(first + step * static_cast<float>(i)), scale, speed);
    }
    EnterCooldown();
}

GV_SKILL(MagicBallSkill, MagicBall);
GV_SKILL(BallOfDestructionSkill, BallOfDestruction);
