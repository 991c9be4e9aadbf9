/*
 * Turns collected experience into levels, one at a time. Collecting enough raises isLevelingUp and
 * announces the level after a short delay; the raise itself happens later in DoLevelUp, and
 * CheckLevelUp then either announces the next level or lowers the flag. While the flag is up,
 * further experience still adds to the total but starts no second announcement.
 */
#include "analytics/run/run_facts_reader.h"
#include "analytics/run/run_snapshot.h"
#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/run_levels.h"
#include "data/save/game_data.h"
#include "foundation/log/log_params.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/util/call_func_delay.h"
#include "run/state/game_data_manager.h"
#include "run/state/hero_in_play.h"

namespace {

constexpr float kAnnounceDelay = 0.25f;
constexpr float kAnnounceAgainDelay = 0.15f;
constexpr float kBarRefreshDelay = 0.15f;
constexpr float kRetryWhilePopupDelay = 0.25f;

// The player's progress through the run when the level was reached.
LogParams LevelUpParams(const GameDataManager& run) {
    const RunFacts facts = RunFactsReader::Read();
    // DoLevelUp raises m_Level before this is read, so the log carries the new level. Without a
    // hero the name is empty and the level 0.
    return LogParams{{"level", run.m_Level},
                     {"game_mode", EnumName(run.m_GameMode)},
                     {"chapter_id", std::to_string(run.m_CurWorld)},
                     {"run_id", run.m_RunID},
                     {"hero", run.m_CurHero ? run.m_CurHero->m_NameCode : ""},
                     {"hero_level", std::to_string(run.m_CurHero ? run.m_CurHero->m_Level : 0)},
                     {"process_completed", RunSnapshot::Float(RunSnapshot::Progress(facts)) + "%"},
                     {"hp_boss", RunSnapshot::Join(RunSnapshot::BossHpList(facts), "_")},
                     {"boss_time", RunSnapshot::Join(RunSnapshot::BossTimeList(facts), "_")}};
}

}  // namespace

void GameDataManager::CollectInGameEXP(float exp) {
    const HeroModel* hero = HeroStatsInPlay();
    const float bonus = hero ? hero->m_Stat_BonusEXP : 0;
    // A bonus of 0.2 turns 10 into 12; a negative bonus is held at 0, so 10 stays 10.
    m_InGameEXP += exp + std::max(0.0f, bonus * exp);
    if (!isLevelingUp && m_InGameEXP >= m_EXPToLevelUp) {
        isLevelingUp = true;
        AnnounceLevelUp(kAnnounceDelay);
    }
    m_OnUpdateEXP();
}

void GameDataManager::CollectInGameEXP(float exp, float delay) {
    CallFunc(delay, false, [this, exp] {
        // The plain amount is passed on at each retry, so the hero's bonus is applied once, when
        // the experience is finally collected.
        if (InGameManager::IS_SHOWING_POPUP_PERK) return CollectInGameEXP(exp, kRetryWhilePopupDelay);
        CollectInGameEXP(exp);
    });
}

void GameDataManager::DoLevelUp() {
    ++m_Level;
    GameTracking::TrackCoreLevel(DBHelper::GetGameData(), m_Level);
    // The old requirement is kept before it is overwritten, because that is what the level cost:
    // 130 collected against 100 leaves 30 towards the next level.
    const float requirement = m_EXPToLevelUp;
    m_EXPToLevelUp = NextLevelRequirement();
    m_InGameEXP -= requirement;
    TKGameLog::LogEvent(TKGameLogCode::level_up_in_game, LevelUpParams(*this));
    CallFuncDelay::CallFunc(kBarRefreshDelay, true, Bind(this, [this] { m_OnUpdateEXP(); }));
}

void GameDataManager::CheckLevelUp() {
    if (m_InGameEXP >= m_EXPToLevelUp) {
        // The flag stays up here, so one large pickup can pay for several levels, each announced
        // in turn.
        AnnounceLevelUp(kAnnounceAgainDelay);
    } else {
        isLevelingUp = false;
    }
}

float GameDataManager::CalcEXPPercent() {
    // Guards the division below, and changes the stored requirement to 1 rather than just this
    // result.
    if (m_EXPToLevelUp <= 0) m_EXPToLevelUp = 1;
    return m_InGameEXP / m_EXPToLevelUp;
}

int GameDataManager::GetNormalizedIngameLevel(int level) const {
    // With bounds of 2 and 60, level 1 gives 2 and level 75 gives 60. The upper bound wins if the
    // two ever cross.
    return std::min(m_MaxIngameLevel, std::max(level, m_MinIngameLevel));
}

float GameDataManager::NextLevelRequirement() const {
    return DBHelper::GetEXPIngameOfLevel(GetNormalizedIngameLevel(m_Level + 1));
}

void GameDataManager::AnnounceLevelUp(float delay) {
    // m_Level is read when the delay ends, not when the call is made.
    CallFuncDelay::CallFunc(delay, false, Bind(this, [this] { m_OnLevelUp(m_Level); }));
}
