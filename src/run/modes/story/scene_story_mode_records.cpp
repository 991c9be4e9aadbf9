// What a story-family run feeds the meta game's trackers when it ends, won or lost, and the hero's hits that two of
// them count.

#include "combat/damage/dam_model.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/perks/perk_model.h"
#include "data/modes/mode_row.h"
#include "data/quests/quest_counts.h"
#include "data/save/game_data.h"
#include "rules/talents/upgrade_utils.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"
#include "shop/offers/limited_offer_utils.h"

namespace {

using EventQuest = EventDailyQuestType;

// Gives the season's and the mini event's daily quests the same points, so that the two counters
// stay in step.
void AddEventDailyQuest(EventQuest type, int points) {
    QuestCounts::SeasonDaily(type, points);
    QuestCounts::MiniDaily(type, points);
}

}  // namespace

// Reads the run's totals from GameDataManager as they stand, so it has to come before they are
// reset for another run. A second call for the same run would report the same totals again.
void SceneStoryMode::RecordAchievement(bool isWin) {
    const GameDataManager& run = GameDataManager::getInstance();
    const int kills = run.m_KilledEnemiesTotal;
    const int bosses = run.m_KilledBossTotal;

    // Active and passive perks count together: 6 in one list and 3 in the other report 9.
    QuestCounts::Challenge(ChallengeQuestType::GET_PERK,
                           static_cast<int>(run.m_ListPerks.size() + run.m_ListPassivePerks.size()));
    QuestCounts::Challenge(ChallengeQuestType::KILL_BOSS, bosses);
    QuestCounts::Weekly(WeeklyQuestVariable::KillEnemy, kills);
    QuestCounts::Weekly(WeeklyQuestVariable::KillBoss, bosses);
    QuestCounts::Achievement(GameAchievementVariable::KillEnemy, kills);
    QuestCounts::Achievement(GameAchievementVariable::KillBoss, bosses);
    QuestCounts::SeasonQuest(SeasonEventQuestType::KillEnemy, kills);
    AddEventDailyQuest(EventQuest::KillEnemy, kills);
    AddEventDailyQuest(EventQuest::KillBoss, bosses);
    // One point for each active perk whose condition is not empty; passive perks are not looked at
    // here.
    for (const Shared<PerkModel>& perk : run.m_ListPerks) {
        if (perk && !perk->m_PerkCondition.empty()) AddEventDailyQuest(EventQuest::UpgradeMaxSkillMainChapter, 1);
    }

    // Challenge and story runs also count as a play of their mode, whatever the result. Other
    // modes pass through without touching these counters or the play mode count.
    switch (run.m_GameMode) {
        case GameMode::Challenge:
            QuestCounts::Daily(DailyQuestVariable::PlayChallengeMode, 1);
            QuestCounts::Achievement(GameAchievementVariable::PlayChallengeMode, 1);
            AddEventDailyQuest(EventQuest::PlayChallengeMode, 1);
            UpgradeUtils::IncreasePlayModeCount(1);
            break;
        case GameMode::StoryMode:
            QuestCounts::Daily(DailyQuestVariable::PlayMainChapter, 1);
            QuestCounts::Achievement(GameAchievementVariable::PlayMainChapter, 1);
            QuestCounts::Weekly(WeeklyQuestVariable::PlayMainChapter, 1);
            QuestCounts::SeasonQuest(SeasonEventQuestType::PlayMainChapter, 1);
            AddEventDailyQuest(EventQuest::PlayMainChapter, 1);
            UpgradeUtils::IncreasePlayModeCount(1);
            break;
        default:
            break;
    }
    // Tested on the mode's row rather than in the switch, so a mode can count as a daily event
    // whatever its GameMode value.
    if (ModeRows::Current().dailyEvent) QuestCounts::SeasonQuest(SeasonEventQuestType::PlayDailyEvent, 1);
    RecordAchievementEndRun();
    // The one part that needs a win, and in story mode alone. A lost run has still recorded
    // everything above.
    if (isWin && run.m_GameMode == GameMode::StoryMode) {
        QuestCounts::ClearedWorld(run.m_CurWorld);
        RecordAchievementClearWorld();
    }
    if (run.m_GameMode == GameMode::DailyChallenge) {
        if (const Shared<DBGameData> player = DBHelper::GetGameData())
            LimitedOfferUtils::RecordTrigger(*player, LimitedOfferUtils::TriggerType::PlayDailyChallenge, 1, false);
    }
}

// Reports the run as named tasks, handed over in one list. RecordAchievement calls it for every
// mode, before the step for a cleared world.
void SceneStoryMode::RecordAchievementEndRun() {
    const GameDataManager& run = GameDataManager::getInstance();
    std::vector<TaskModel> tasks{{"PlayRun", 1},
                                 {"KillEnemy", run.m_KilledEnemiesTotal},
                                 {"KillBoss", run.m_KilledBossTotal},
                                 {"KillBossWeekendDungeon20", run.m_killedWeekendBoss20}};
    // An event run reports its kills twice: under the general names above and again under the
    // event names.
    if (run.m_GameMode == GameMode::Event) {
        tasks.emplace_back("PlayEvent", 1);
        tasks.emplace_back("KillEnemyAnyEvent", run.m_KilledEnemiesTotal);
        tasks.emplace_back("KillBossAnyEvent", run.m_KilledBossTotal);
    }
    QuestCounts::Tasks(tasks);
}

// Reached from RecordAchievement only after a won story run, so it does not test the result or the
// mode itself.
void SceneStoryMode::RecordAchievementClearWorld() {
    const GameDataManager& run = GameDataManager::getInstance();
    const int world = run.m_CurWorld;
    std::vector<TaskModel> tasks;
    // World 2 with the flag still set yields "ClearWorldHPAbove50PWorld2". World 4 has no such
    // task and gets just the hit count below, and from world 5 on the list stays empty.
    if (run.m_HP50P && (world == 2 || world == 3))
        tasks.emplace_back(fmt::format("ClearWorldHPAbove50PWorld{}", world), 1);
    if (world >= 1 && world <= 4)
        tasks.emplace_back(fmt::format("ClearWorldMaxHitsWorld{}", world), run.m_HeroHittedCount);
    QuestCounts::Tasks(tasks);
}

// Keeps two hit counts, one for the room and one for the whole run, and the flag that
// RecordAchievementClearWorld reads.
void SceneStoryMode::OnHeroHitted(const DamModel& /*hit*/) {
    ++m_RoomHeroHittedCount;
    GameDataManager& run = GameDataManager::getInstance();
    // The comparison is strict: with a full health of 100 the flag survives at 50 and falls at 49.
    // Nothing here sets it again, so healing afterwards does not win it back.
    if (m_Hero && m_Hero->m_HeroData && m_Hero->m_HeroDataCurrent &&
        m_Hero->m_HeroDataCurrent->m_HP < m_Hero->m_HeroData->m_HP / 2) {
        run.m_HP50P = false;
    }
    ++run.m_HeroHittedCount;
}
