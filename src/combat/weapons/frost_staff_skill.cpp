/*
 * Casts volleys of frost blasts as routines. UseSkill marks the skill as in use and starts a
 * volley; BeginVolley decides whether it can be cast and where its first blast falls;
 * SpawnFrostBlast then sets up and deploys the blasts one after another until EnterCooldown starts
 * the reload. A volley that is refused must still clear the mark or enter the cooldown, and
 * BeginVolley does one or the other before it returns nothing. The evolved skill also counts its
 * finished volleys to choose between the normal routine and the ultimate.
 */
#include "combat/weapons/frost_staff_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/skills/skill_aim.h"
#include "combat/weapons/frost_staff_blast.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "foundation/sound/sound_config.h"
#include "rules/field/run_field.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kFirstReach = 5;
constexpr float kLaterReach = 4;
constexpr float kFrostStep = 0.25f;

}  // namespace

void FrostStaffSkill::LoadPrefabs() {
    if (!m_FrostStaffBlastPrefab) m_FrostStaffBlastPrefab = Prefab<FrostStaffBlast>::Load(kBlastPath);
    if (m_FrostStaffBlastPrefab) GamePrefabManager::CreateRecyleBin(m_FrostStaffBlastPrefab, 10);
}

void FrostStaffSkill::SetIncreaseStat(const ActivePerkStat& row) {
    WeaponSkill::SetIncreaseStat(row);
    if (!m_Hero) return;
    // The ice bonus is added to the ratio after the base class has taken the row, not multiplied
    // in: a ratio of 1.2 with a bonus of 0.15 gives 1.35.
    if (const float ice = m_Hero->m_HeroData->m_IceDmgIncrease; ice > 0) m_CurrentSkillStat.dmgRatio += ice;
}

void FrostStaffSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    StartRoutine(ISpawnFrostBlast());
}

Vec2 FrostStaffSkill::RandomSpot() const {
    // The fallback is worked out even when a point is found, so m_Hero must be set whenever this
    // is called.
    return PointInViewWithinWalls().value_or(m_Hero->Position());
}

float FrostStaffSkill::VolleyScale() const {
    // A negative range bonus counts as none. A bonus of 0.2 with a size of 1.5 gives (0.2 + 1) *
    // 1.5 = 1.8.
    return (std::max(m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
}

std::optional<Vec2> FrostStaffSkill::BeginVolley(bool evolved) {
    HeroController& hero = *m_Hero;
    // A dead hero or an absent prefab drops the attack without a reload; only the in-use mark is
    // cleared.
    if (!hero.IS_ALIVE || !m_FrostStaffBlastPrefab) {
        m_IsUsingSkill = false;
        return std::nullopt;
    }
    // A frozen hero, or one outside a run scene, loses this attack and waits out a whole reload
    // before the next.
    if (hero.m_OnFreezing || !RunField::Scene()) {
        EnterCooldown();
        return std::nullopt;
    }
    EnemyController* enemy = hero.GetClosestInRadius(kFirstReach);
    hero.DoAnimAttack(1);
    if (evolved) {
        SoundConfig::getInstance().PlaySoundMagicStaff2();
    } else {
        SoundConfig::getInstance().PlaySoundMagicStaff();
    }
    // A point is returned and not the enemy, so the first blast stays where the enemy stood when
    // the cast began.
    return enemy ? enemy->Position() : RandomSpot();
}

Routine FrostStaffSkill::ISpawnFrostBlast() {
    const std::optional<Vec2> first = BeginVolley(false);
    if (!first) co_return;
    // Read once, so the blasts of a volley share one size even if the hero's stats change while it
    // is being cast. The blast count below is read again on each pass.
    const float scale = VolleyScale();
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        Vec2 spot = *first;
        if (i > 0) {
            // Nothing remembers earlier picks, so two blasts of a volley may fall on the same
            // enemy.
            EnemyController* other = m_Hero->GetRandomEnemy(kLaterReach);
            spot = other ? other->Position() : RandomSpot();
        }
        SpawnFrostBlast(spot, {scale, scale}, scale, false);
        // The pause follows the last blast too: three blasts put the start of the reload 0.75 s
        // after the first.
        co_await Seconds(kFrostStep);
    }
    EnterCooldown();
}

// `size` scales the node, and with it the bolt's fall, while `scale` is only noted on the blast.
// The other fields are filled before Deploy because the blast reads them later, when its strike
// timer fires.
void FrostStaffSkill::SpawnFrostBlast(Vec2 position, Vec2 size, float scale, bool isFreeze) {
    const Ref<FrostStaffBlast> blast = m_FrostStaffBlastPrefab.Spawn(position);
    if (!blast) return;
    blast->GetNode().SetLocalScale(size);
    blast->m_Hero = m_Hero;
    blast->m_Source = perkName;
    blast->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
    blast->m_Scale = scale;
    blast->m_SlowIntervals = m_CurrentSkillStat.duration;
    blast->Deploy(isFreeze);
}

void FrostStaffSkill::StopSkill() {
    // Stopping in mid-volley skips the EnterCooldown at the routine's end, so the in-use mark has
    // to be cleared here. Blasts already deployed run on timers of their own.
    StopAllRoutines();
    m_IsUsingSkill = false;
}

void BlizzardSummonerSkill::ActivateSkill() {
    FrostStaffSkill::ActivateSkill();
    attackCount = 0;
}

void BlizzardSummonerSkill::StopSkill() {
    FrostStaffSkill::StopSkill();
    attackCount = 0;
}

void BlizzardSummonerSkill::SetSkill(const Shared<PerkModel>& perk) {
    const float every = PerkData::IfPositive(perk.Get(), "circularSlash", 0);
    // One number sets both the interval and the blast count, with its fraction cut off: 6.5 makes
    // every sixth attack an ultimate of six blasts. Without a positive value the defaults of 5 and
    // 10 stay.
    if (every > 0) ultimateNum = ultimateNumShot = static_cast<int>(every);
    FrostStaffSkill::SetSkill(perk);
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "BlizzardSummonerIg", "BlizzardSummoner");
}

void BlizzardSummonerSkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    // attackCount holds the normal volleys finished since the last ultimate. With ultimateNum at
    // 5, counts 0 to 3 cast normally and a count of 4 makes the fifth attack the ultimate.
    StartRoutine(attackCount < ultimateNum - 1 ? ISpawnFrostBlast() : ISpawnFrostBlastUltimate());
}

Routine BlizzardSummonerSkill::ISpawnFrostBlast() {
    const std::optional<Vec2> first = BeginVolley(true);
    if (!first) co_return;
    const float scale = VolleyScale();
    for (int i = 0; i < m_CurrentSkillStat.projectileCount; ++i) {
        Vec2 spot = *first;
        if (i > 0) {
            EnemyController* other = m_Hero->GetRandomEnemy(kLaterReach);
            spot = other ? other->Position() : RandomSpot();
        }
        SpawnFrostBlast(spot, {scale, scale}, scale, i > 0);
        co_await Seconds(kFrostStep);
    }
    EnterCooldown();
    // Counted only once the volley is complete, so one that BeginVolley refuses brings the
    // ultimate no nearer.
    ++attackCount;
}

Routine BlizzardSummonerSkill::ISpawnFrostBlastUltimate() {
    // A refused ultimate leaves attackCount as it was, so the next attack tries the ultimate
    // again.
    const std::optional<Vec2> first = BeginVolley(true);
    if (!first) co_return;
    const float scale = VolleyScale();
    for (int i = 0; i < ultimateNumShot; ++i) {
        SpawnFrostBlast(i == 0 ? *first : RandomSpot(), {scale, scale}, scale, true);
        co_await Seconds(kFrostStep);
    }
    EnterCooldown();
    // The count starts over only after the last blast; with ten blasts 0.25 s apart that is 2.5 s
    // after the first.
    attackCount = 0;
}

GV_SKILL(FrostStaffSkill, FrostStaff);
GV_SKILL(BlizzardSummonerSkill, BlizzardSummoner);
