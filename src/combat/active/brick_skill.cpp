/*
 * Throws bricks in two patterns from shared parts. SetSkill loads the template, applies the perk
 * and uses the skill at once; both LoadPrefabs and UseSkill are overridden, so the same path
 * serves the bell. TakeBrick prepares a pooled projectile, and the pattern's own code then starts
 * it: SpawnBrick tosses with an impulse, SpawnHolyBell launches at a velocity.
 */
#include "combat/active/brick_skill.h"

#include <algorithm>

#include "combat/active/brick.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/skills/skill_template.h"
#include "combat/weapons/skill_catalogue.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/async/waits.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "foundation/sound/sound_config.h"

namespace {

// The most that a brick drifts sideways, as a share of its upward speed.
constexpr float kDrift = 0.3f;
constexpr float kTossGap = 0.2f;

}  // namespace

// Either skill fills the same m_BrickPrefab, so TakeBrick need not know whether it hands out a
// brick or a bell.
void BrickSkill::LoadBrick(std::string_view path, int prefill) {
    LoadSkillTemplate(m_BrickPrefab, path, prefill);
}

void BrickSkill::LoadPrefabs() {
    LoadBrick(kBrickPath, 6);
}

void HolyBellSkill::LoadPrefabs() {
    LoadBrick(kBellPath, 16);
}

void BrickSkill::SetSkill(const Shared<PerkModel>& perk) {
    LoadPrefabs();
    HeroActiveSkill::SetSkill(perk);
    UseSkill();
}

void BrickSkill::SetIncreaseStat(const ActivePerkStat& row) {
    HeroActiveSkill::SetIncreaseStat(row);
    if (m_Hero && m_Hero->m_HeroData->m_Stat_Brick_Count > 0) {
        // A row of 2 with a stat of 1 tosses 3.
        m_CurrentSkillStat.projectileCount += m_Hero->m_HeroData->m_Stat_Brick_Count;
    }
}

float BrickSkill::Speed() const {
    return (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletSpeed) * m_CurrentSkillStat.speed;
}

void BrickSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    StartRoutine(ISpawnBricks());
    EnterCooldown();
}

Routine BrickSkill::ISpawnBricks() {
    // The count is read again on each pass, so a change of stats during the volley alters how many
    // are still to come.
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        SpawnBrick(i);
        co_await Seconds(kTossGap);
    }
}

// Fills in everything a flight needs but does not start it. StartMove reads m_Hero for the
// lifetime and hit limit, so callers must start the brick after this returns, and must handle an
// empty result.
Ref<Brick> BrickSkill::TakeBrick(Vec2 at) {
    if (!m_BrickPrefab) return {};
    const Ref<Brick> brick = m_BrickPrefab.Spawn(at);
    if (!brick) return {};
    const float size = (1 + m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) * m_CurrentSkillStat.size;
    brick->GetNode().SetLocalScale(size);
    brick->m_Hero = m_Hero;
    brick->m_Source = perkName;
    brick->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    brick->m_Knockback = m_CurrentSkillStat.knockback;
    return brick;
}

void BrickSkill::SpawnBrick(int index) {
    // A toss that falls while the hero is dead or frozen is lost; the next one still comes at its
    // own time.
    if (!m_Hero->IS_ALIVE || m_Hero->m_OnFreezing || !m_BrickPrefab) return;
    const Vec2 from = m_Hero->m_HitBox ? m_Hero->m_HitBox->Position() : m_Hero->Position();
    float drift = Random::Range(-kDrift, kDrift);
    if (index == 0) {
        if (const std::optional<Vec2> at = NearestEnemyPoint(*m_Hero, kSearchRadius)) {
            // Draws the amount first and the side after: 0.2 becomes -0.2 when the enemy is to the
            // left. One exactly above or below counts as left.
            drift = Random::Range(0.0f, kDrift);
            if (at->x <= from.x) drift = -drift;
        }
    }
    SoundConfig::getInstance().PlaySoundBrick();
    const Ref<Brick> brick = TakeBrick(from);
    if (!brick) return;
    // StartMove stops the body, so the impulse below would be lost if it came first.
    brick->StartMove(false, {0, 0});
    const float speed = Speed();
    // With a drift of 0.2 and a speed of 10 the impulse is (2, 10), so the sideways part stays a
    // fixed share of the upward one.
    if (brick->m_Rigidbody) brick->m_Rigidbody->AddImpulse({drift * speed, speed});
}

void HolyBellSkill::UseSkill() {
    // Freezing is tested before the cooldown starts, so a frozen hero does not spend the use. A
    // tossed volley spends it and loses the bricks.
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active || m_Hero->m_OnFreezing) return;
    SoundConfig::getInstance().PlaySoundBrick2();
    const int count = m_CurrentSkillStat.projectileCount;
    // Four bells leave at 0, 90, 180 and 270 degrees. A count of zero skips the loop and so the
    // division.
    for (int i = 0; i < count; ++i)
        SpawnHolyBell(FromAngle(360.0f * static_cast<float>(i) / static_cast<float>(count)));
    EnterCooldown();
}

void HolyBellSkill::SpawnHolyBell(Vec2 direction) {
    if (const Ref<Brick> bell = TakeBrick(m_Hero->Position())) bell->StartMove(true, direction * Speed());
}

GV_SKILL(BrickSkill, Brick);
GV_SKILL(HolyBellSkill, HolyBell);
