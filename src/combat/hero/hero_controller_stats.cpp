/*
 * Derives the cached attack, speed and magnet range from two models: m_HeroData sizes the perks,
 * and m_HeroDataCurrent holds the live values and running boosts. Each timed boost sets a flag or
 * a live field, recalculates, waits, then clears it and recalculates. The caches don't follow
 * their inputs by themselves, so a change to a flag or live field shows only after the matching
 * Calc method runs.
 */
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_config_manager.h"
#include "foundation/util/simple_log.h"
#include "rules/field/run_field.h"

namespace {

// In seconds, like the three boost lengths below.
constexpr float kRegenerateEvery = 5;
constexpr float kATKRadiationTime = 3;
constexpr float kSpeedRadiationTime = 2;
constexpr float kSpeedGoldTime = 3;

// A kind multiplier that comes out at 0 or below would cancel or turn a hit; it counts as none.
float KindRatio(float bonus, float all) {
    // Bonuses of 0.2 and 0.1 give 1.3, while -0.6 and -0.5 give -0.1 and so return 1.
    const float ratio = 1 + bonus + all;
    return ratio <= 0 ? 1 : ratio;
}

}  // namespace

void HeroController::CalcATKStat() {
    const HeroModel& live = *m_HeroDataCurrent;
    m_ATKCache = live.GetDMG();
    if (m_HeroData->m_ATKUpHP50 > 0 && m_IsHPUpper50) m_ATKCache += m_ATKCache * m_HeroData->m_ATKUpHP50;
    m_DmgWithBuff = m_ATKCache * (1 + live.CalculateDmgBonusRatio(false));
    m_DmgSkillWithBuff = m_ATKCache * (1 + live.CalculateDmgBonusRatio(true));
    m_MobDmgRatio = KindRatio(live.m_Stat_BonusDmgMob, live.m_Stat_BonusDmgAll);
    m_EliteDmgRatio = KindRatio(live.m_Stat_BonusDmgElite, live.m_Stat_BonusDmgAll);
    m_BossDmgRatio = KindRatio(live.m_Stat_BonusDmgBoss, live.m_Stat_BonusDmgAll);
}

// Starts from the live speed each time, so repeated calls don't pile up. The order matters: a live
// speed of 4 with a half-health perk of 0.25 gives 5, a flat radiation bonus of 1 gives 6, a gold
// perk of 0.5 gives 9, and an ice slow of 0.4 leaves 5.4.
void HeroController::CalcMovingSpeed() {
    const HeroModel& base = *m_HeroData;
    const float live = m_HeroDataCurrent->m_MoveSpeed;
    float speed = live;
    if (base.m_SpeedUpHP50 > 0 && m_IsHPUpper50) speed += base.m_SpeedUpHP50 * live;
    if (m_SpeedBoostRadiation && base.m_MoveSpeedOnRadiation > 0) speed += base.m_MoveSpeedOnRadiation;
    if (m_SpeedBoostGoldCollect && base.m_SpeedOnGold > 0) speed *= 1 + base.m_SpeedOnGold;
    if (m_IsSlowedDown) speed *= 1 - GameConfigManager::getInstance().CF_HERO_DECREASE_SPEED_ICE;
    m_MoveSpeed = speed;
}

// Returns the squared range, ready to compare with squared distances; the plain range goes to
// m_CurrentRangeMagnet.
float HeroController::CalcMagnetRange() {
    RunState& run = RunField::State();
    const auto level = run.m_Blessings.find(BlessingType::Magnet);
    float blessing = 0;
    if (level != run.m_Blessings.end() && level->second >= 1) {
        const Shared<BlessingStat> stat = run.GetBlessingStat(BlessingType::Magnet);
        // Levels count from 1 and the table from 0, so level 2 reads stats[1]. A level beyond the
        // table adds nothing.
        const size_t index = static_cast<size_t>(level->second - 1);
        if (stat && index < stat->stats.size()) blessing = stat->stats[index];
    }
    // Scale 1, base 2, blessing 0.3 and bonus 0.2 give a range of 3, returned as 9.
    const float range = m_Scale * m_BaseRangeMagnetItem * (blessing + m_HeroDataCurrent->m_Stat_BonusMagnetRange + 1);
    m_CurrentRangeMagnet = range;
    m_CurrentSqrRangeMagnet = range * range;
    return m_CurrentSqrRangeMagnet;
}

void HeroController::ReCalcStat() {
    CalcATKStat();
    CalcMagnetRange();
    CalcMovingSpeed();
}

void HeroController::FollowHalfHP() {
    if (!m_HeroData || !m_HeroDataCurrent) return;
    const bool upper = GetHeroHPRatio() >= 0.5f;
    // Work is done only when health crosses the half mark; exactly half counts as the upper side.
    if (upper == m_IsHPUpper50) return;
    m_IsHPUpper50 = upper;
    CalcMovingSpeed();
    if (m_HeroData->m_ATKUpHP50 > 0) CalcATKStat();
}

void HeroController::StartRegenerate() {
    RestartRoutine(m_RegenerateRoutine, Regenerate());
}

void HeroController::StopRegenerate() {
    StopRoutine(m_RegenerateRoutine);
}

Routine HeroController::Regenerate() {
    while (true) {
        // The first heal comes at once, before any wait. A negative bonus is raised to 0 so that
        // it can't drain health; 0.02 of 500 hit points heals 10.
        HealHero(std::max(m_HeroDataCurrent->m_Stat_BonusRegen, 0.0f) * m_HeroData->m_HP, true);
        co_await Seconds(kRegenerateEvery);
    }
}

void HeroController::StartBoostATKRadiation() {
    if (m_HeroData->m_ATKonRadiation <= 0) return;
    RestartRoutine(m_ATKRadiationRoutine, BoostATKRadiation());
}

Routine HeroController::BoostATKRadiation() {
    // Assigned, not added, so a second trigger doesn't stack the boost.
    m_HeroDataCurrent->m_ATKBoostOnRadiation = m_HeroData->m_ATKonRadiation;
    CalcATKStat();
    co_await Seconds(kATKRadiationTime);
    m_HeroDataCurrent->m_ATKBoostOnRadiation = 0;
    CalcATKStat();
}

void HeroController::StartBoostSpeedRadiation() {
    if (m_HeroData->m_MoveSpeedOnRadiation <= 0) return;
    RestartRoutine(m_SpeedRadiationRoutine, BoostSpeedRadiation());
}

Routine HeroController::BoostSpeedRadiation() {
    m_SpeedBoostRadiation = true;
    CalcMovingSpeed();
    co_await Seconds(kSpeedRadiationTime);
    m_SpeedBoostRadiation = false;
    CalcMovingSpeed();
}

void HeroController::StartBoostSpeedGold() {
    if (m_HeroData->m_SpeedOnGold <= 0) return;
    // The attack part is decided once and handed to the routine, so its end undoes just what its
    // start applied.
    RestartRoutine(m_SpeedGoldRoutine, BoostSpeedGold(m_HeroData->m_SpeedOnGoldATK > 0));
}

// The attack boost ends with the speed boost that it came with.
Routine HeroController::BoostSpeedGold(bool withAttack) {
    m_SpeedBoostGoldCollect = true;
    CalcMovingSpeed();
    if (withAttack) {
        m_HeroDataCurrent->m_ATKBoostOnGoldCollect = m_HeroData->m_SpeedOnGoldATK;
        CalcATKStat();
    }
    co_await Seconds(kSpeedGoldTime);
    m_SpeedBoostGoldCollect = false;
    CalcMovingSpeed();
    if (withAttack) {
        m_HeroDataCurrent->m_ATKBoostOnGoldCollect = 0;
        CalcATKStat();
    }
}

void HeroController::StartIceSlowDown(float slowTime) {
    RestartRoutine(m_IceSlowRoutine, IceSlowDown(slowTime));
}

Routine HeroController::IceSlowDown(float slowTime) {
    m_IsSlowedDown = true;
    PlayFX(m_IceSlowEffect, true, "loop");
    CalcMovingSpeed();
    co_await Seconds(slowTime);
    // Cleared before the recalculation, which would otherwise keep the slow in the cached speed.
    m_IsSlowedDown = false;
    PlayFX(m_IceSlowEffect, false);
    CalcMovingSpeed();
}

void HeroController::ResetBuff() {
    if (m_HeroDataCurrent->m_Stat_BonusRegen > 0) StartRegenerate();
    // The boost routines clear their own values only after their wait. Stopping one midway skips
    // that, so the fields and flags are reset by hand here.
    m_HeroDataCurrent->m_ATKBoostOnRadiation = 0;
    m_SpeedBoostRadiation = m_IsSlowedDown = false;
    StopRoutine(m_ATKRadiationRoutine);
    StopRoutine(m_SpeedRadiationRoutine);
    StopRoutine(m_IceSlowRoutine);
    PlayFX(m_IceSlowEffect, false);
    m_HeroDataCurrent->m_ATKBoostOnGoldCollect = 0;
    m_SpeedBoostGoldCollect = false;
    StopRoutine(m_SpeedGoldRoutine);
    // A revive or a switch keeps the boomerang perk for the rest of the run.
    m_CanRecollectBoomerang = m_HeroData->m_Stat_Boomerang_Collect;
    StopRoutine(m_BoomerangRoutine);
    // The cleared boosts leave the cached attack and speed too.
    CalcATKStat();
    CalcMovingSpeed();
    DoEndKnockback();
    DoEndImmortal();
}

void HeroController::DoApllySpeed(float speed) {
    SimpleLog::Log("getspeed:", speed);
    // Sets the live base speed, with negatives raised to 0; the cached m_MoveSpeed follows at the
    // next CalcMovingSpeed.
    m_HeroDataCurrent->m_MoveSpeed = std::max(speed, 0.0f);
}
