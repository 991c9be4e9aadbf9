/*
 * Throws candies, and for sugar rush sends gingermen after them. UseSkill marks the skill busy and
 * calls the virtual SpawnArrows; both versions go through Throw, which aims, spawns the candy and
 * enters the cooldown. Throw hands back the spot it aimed at, or nothing if no throw was made, and
 * sugar rush uses that spot to direct a gingerman. The gingerman's countdown is separate from the
 * reload and is looked at after a successful throw.
 */
#include "combat/weapons/candy_frenzy_skill.h"

#include "combat/hero/hero_controller.h"
#include "combat/weapons/candy_gun_projectile.h"
#include "combat/weapons/gingerman.h"
#include "combat/weapons/perk_data.h"
#include "combat/weapons/skill_catalogue.h"
#include "combat/weapons/weapon_picture.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "engine/time/time.h"
#include "foundation/sound/sound_config.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

constexpr float kSugarRushReach = 10;

// A prefab already held is kept, and a bin is asked for if there is a prefab to fill it. A failed
// load leaves the prefab empty, which Throw and SpawnGingerman test before use.
template <class Kind>
void Load(Prefab<Kind>& prefab, const char* path) {
    if (!prefab) prefab = Prefab<Kind>::Load(path);
    if (prefab) GamePrefabManager::CreateRecyleBin(prefab, 10);
}

}  // namespace

void CandyFrenzySkill::LoadPrefabs() {
    Load(m_CandyImpactPref, kImpactPath);
    Load(m_CandyGunBullet, kCandyPaths[0]);
    Load(m_CandyGunBullet2, kCandyPaths[1]);
    Load(m_CandyGunBullet3, kCandyPaths[2]);
}

void CandyFrenzySkill::UseSkill() {
    if (!m_Hero || !m_Hero->IS_ACTIVE || !m_Active) return;
    m_IsUsingSkill = true;
    SpawnArrows();
}

const Prefab<CandyGunProjectile>& CandyFrenzySkill::GetRandomCandyGunProjectile() const {
    // Any draw but 0 or 1 takes the third candy, so there is a prefab to return whatever the draw.
    switch (Random::Range(0, 3)) {
        case 0:
            return m_CandyGunBullet;
        case 1:
            return m_CandyGunBullet2;
        default:
            return m_CandyGunBullet3;
    }
}

void CandyFrenzySkill::SpawnArrows() {
    Throw(detect_value);
}

std::optional<Vec2> CandyFrenzySkill::Throw(float radius) {
    HeroController& hero = *m_Hero;
    if (!ReadyToFire()) return std::nullopt;
    // All three are checked because the draw comes later and may fall on any of them. The busy
    // flag is cleared by hand here, as this way out enters no cooldown.
    if (!m_CandyGunBullet || !m_CandyGunBullet2 || !m_CandyGunBullet3) {
        m_IsUsingSkill = false;
        return std::nullopt;
    }
    EnemyController* enemy = hero.GetClosestInRadius(radius);
    if (!enemy) {
        // An empty field still costs a reload.
        EnterCooldown();
        hero.EndAiming();
        return std::nullopt;
    }
    hero.SetTargetAim(enemy->m_HitBox ? enemy->m_HitBox : Ref<Node>(enemy->GetNode()));
    hero.UpdateDirectToward();
    const Vec2 from = BodyMiddle(hero);
    const Vec2 spot = BodyMiddle(*enemy) + Random::InsideUnitCircle() * 0.5f;
    const Vec2 direction = Normalized(spot - from);
    hero.DoAnimAttack(1);
    SoundConfig::getInstance().PlaySoundCandyFrenzy();
    const HeroModel& live = *hero.m_HeroDataCurrent;
    // A negative range bonus counts as none. With a bonus of 0.5 and a size of 1.2 the scale is
    // 1.8, so the candy starts at 0.45 and grows to 1.8. m_Scale must be set before StartMove,
    // which reads it as the goal of the growth.
    const float scale = (std::max(live.m_Stat_BonusBulletRange, 0.0f) + 1) * m_CurrentSkillStat.size;
    if (const Ref<CandyGunProjectile> candy = GetRandomCandyGunProjectile().Spawn(from, AngleOf(direction))) {
        candy->GetNode().SetLocalScale({scale * 0.25f, scale * 0.25f});
        candy->m_Scale = scale;
        candy->m_Hero = m_Hero;
        candy->m_Source = perkName;
        candy->m_DmgRatio = m_CurrentSkillStat.dmgRatio;
        candy->m_ImpactEffect = m_CandyImpactPref;
        candy->m_Range = m_CurrentSkillStat.range;
        candy->StartMove(direction, m_CurrentSkillStat.speed * (live.m_Stat_BonusBulletSpeed + 1));
    }
    EnterCooldown();
    return spot;
}

void CandyFrenzySkill::StopSkill() {
    StopAllRoutines();
    m_IsUsingSkill = false;
    if (m_Hero) m_Hero->EndAiming();
}

void SugarRushSkill::LoadPrefabs() {
    CandyFrenzySkill::LoadPrefabs();
    Load(m_GingermanPrefab, kGingermanPath);
}

void SugarRushSkill::ActivateSkill() {
    CandyFrenzySkill::ActivateSkill();
    // The count starts afresh and the countdown starts full, so the first gingerman has to wait
    // m_GingermanCD too.
    currentGingerman = 0;
    m_CurrentGingermanCD = m_GingermanCD;
}

void SugarRushSkill::SetSkill(const Shared<PerkModel>& perk) {
    CandyFrenzySkill::SetSkill(perk);
    const PerkModel* data = m_SkillData.Get();
    m_GingermanCD = PerkData::OrZero(data, "gingerman_CD", m_GingermanCD);
    m_GingermanDmgMultiplier = PerkData::OrZero(data, "gingerman_dmg", m_GingermanDmgMultiplier);
    m_GingermanRollSpeed = PerkData::OrZero(data, "gingerman_roll_speed", m_GingermanRollSpeed);
    m_GingermanMoveSpeedMultiplier =
        PerkData::OrZero(data, "gingerman_speed_multiplier", m_GingermanMoveSpeedMultiplier);
    maxGingerman =
        static_cast<int>(PerkData::IfPositive(data, "gingerman_max_count", static_cast<float>(maxGingerman)));
    if (m_Hero) HoldEvolvedWeapon(*m_Hero, "SugarRushIg", "SugarRush");
}

// The gingerman's countdown runs only while the reload does.
void SugarRushSkill::Update() {
    if (m_Hero && !m_Hero->m_OnFreezing && m_Hero->IS_ALIVE && m_Active && !m_Hero->LOCK_WEAPON && !m_IsUsingSkill)
        m_CurrentGingermanCD -= Time::Delta();
    CandyFrenzySkill::Update();
}

void SugarRushSkill::SpawnArrows() {
    const std::optional<Vec2> spot = Throw(kSugarRushReach);
    if (!spot || m_CurrentGingermanCD > 0) return;
    SpawnGingerman(*spot, Normalized(*spot - BodyMiddle(*m_Hero)));
    // The countdown restarts even when the cap or an empty spawn held the gingerman back, so the
    // next try is a full m_GingermanCD away.
    m_CurrentGingermanCD = m_GingermanCD;
}

void SugarRushSkill::SpawnGingerman(Vec2 spot, Vec2 direction) {
    if (!m_GingermanPrefab || currentGingerman >= maxGingerman) return;
    SoundConfig::getInstance().PlaySoundCandyFrenzyGingerman();
    const Ref<Gingerman> gingerman = m_GingermanPrefab.Spawn(BodyMiddle(*m_Hero));
    if (!gingerman) return;
    const HeroModel& live = *m_Hero->m_HeroDataCurrent;
    gingerman->m_MoveSpeed = m_GingermanMoveSpeedMultiplier * m_Hero->m_MoveSpeed;
    gingerman->m_Duration = (std::max(live.m_Stat_ExtendedDuration, 0.0f) + 1) * m_CurrentSkillStat.duration;
    gingerman->m_Source = perkName;
    gingerman->SetAttackProperty(*m_Hero, m_CurrentSkillStat.dmgRatio, m_CurrentSkillStat.knockback);
    gingerman->SetDmgMultiplier(m_GingermanDmgMultiplier);
    // Hit points come from m_HeroData, while the duration above uses the live data in
    // m_HeroDataCurrent.
    gingerman->SetHP(m_Hero->m_HeroData->m_HP * m_CurrentSkillStat.hpRatio);
    // Old callbacks go before the new one is bound; the other order would wipe the binding that
    // keeps the count right.
    gingerman->ResetCallback();
    gingerman->m_OnGingermanDone = Bind(this, [this](Gingerman& done) { OnGingerDone(done); });
    // The roll lasts as long as the way to the spot takes: 4.5 units at speed 9 give 0.5 seconds.
    // A speed of zero or less gives a time of 0 and avoids the division.
    const float roll = Length(spot - m_Hero->Position());
    gingerman->Appear(m_GingermanRollSpeed > 0 ? roll / m_GingermanRollSpeed : 0, direction, m_GingermanRollSpeed);
    ++currentGingerman;
}

void SugarRushSkill::OnGingerDone(Gingerman&) {
    // ActivateSkill may have zeroed the count while a gingerman was still running. The floor stops
    // its late report from making the count negative, which would let more than maxGingerman
    // through.
    currentGingerman = std::max(currentGingerman - 1, 0);
}

GV_SKILL(CandyFrenzySkill, CandyFrenzy);
GV_SKILL(SugarRushSkill, SugarRush);
