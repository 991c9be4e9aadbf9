/*
 * Fills one constant table per quest tab, so that the panel, its rows and its chests can ask a
 * kind for its data without knowing which tab they serve. Entries forward to DBHelper for rows and
 * saved state, to QuestClaims for payouts and to a go-to list for navigation. The tables hold
 * plain function pointers, so state is read when an entry is called and nothing is cached here. A
 * null pointer means that the tab lacks the feature, and callers test for it before calling.
 */
#include "progression/quests/quest_kind.h"

#include <set>

#include "data/config/game_config_manager.h"
#include "data/quests/quest_state.h"
#include "data/quests/quests.h"
#include "data/save/progress.h"
#include "progression/quests/quest_claims.h"

namespace {

using enum GameFeature;

// Copies the pointers into a vector of the base row type, so that one panel can take rows of
// several types. Shared<Row> has to convert to Shared<QuestRow>, which ties Row to that base. The
// vector is new, but the rows in it are the same objects as in the source list.
template <class Row>
std::vector<Shared<QuestRow>> Widen(const std::vector<Shared<Row>>& rows) {
    return {rows.begin(), rows.end()};
}

// One row for each counter that has a ladder, in the order the counters first appear.
std::vector<Shared<QuestRow>> LowestStages() {
    std::vector<Shared<QuestRow>> stages;
    std::set<std::string> seen;
    // `insert(...).second` is true just for the first stage of a counter. A list of KillEnemy,
    // KillEnemy, OpenChest therefore makes two lookups and gives at most two rows, as a counter
    // whose lookup returns null is left out. Keep the order stable: QuestPanel::UpdateListQuest
    // matches rows to widgets by position.
    for (const auto& stage : DBHelper::GetListGameAchievement())
        if (seen.insert(stage->variable).second)
            if (const auto lowest = DBHelper::GetLowestGameAchievementByVariable(stage->variable))
                stages.push_back(lowest);
    return stages;
}

// The names must equal the rows' `variable` exactly. A tab searches its own list alone, so a
// counter used on several tabs, such as "OpenChest", needs an entry in each list.
constexpr QuestGoTo kDailyGoTo[] = {{"PlayMainChapter", StoryMode},
                                    {"OpenChest", ShopChest},
                                    {"QuickPatrol", QuickPatrol},
                                    {"GetStamina", Stamina},
                                    {"PlayChallengeMode", ChallengeMode},
                                    {"UpgradeEquipment", Loadout},
                                    {"BuyShopItem", Shop},
                                    {"PurchaseShop", Shop},
                                    {"NormalPatrol", Patrol},
                                    {"UpgradeHero", UpgradeHero}};
constexpr QuestGoTo kWeeklyGoTo[] = {{"MergeEquipment", FuseEquipment},
                                     {"KillEnemy", StoryMode},
                                     {"KillBoss", StoryMode},
                                     {"PlayMainChapter", StoryMode},
                                     {"OpenChest", ShopChest}};
constexpr QuestGoTo kAchievementGoTo[] = {{"MergeEquipment", FuseEquipment},
                                          {"KillEnemy", StoryMode},
                                          {"PlayMainChapter", StoryMode},
                                          {"KillBoss", StoryMode},
                                          {"SpentRuby", Shop},
                                          {"PurchaseShop", Shop},
                                          {"EquipmentLevel", Loadout},
                                          {"ClaimPatrolGold", Patrol},
                                          {"BuyStaminaByRuby", Stamina},
                                          {"UpgradeTalent", Talent},
                                          {"PlayChallengeMode", ChallengeMode},
                                          {"OpenChest", ShopChest}};

const GameConfigManager& Config() {
    return GameConfigManager::getInstance();
}

}  // namespace

GameFeature QuestKind::GoToFeature(const std::string& variable) const {
    // Compares text, not pointers, since `variable` is a std::string; the first match wins. Weekly
    // finds "KillBoss" and gives StoryMode, while Daily has no such entry and falls through to
    // None.
    for (const QuestGoTo& row : goTo)
        if (variable == row.variable) return row.feature;
    return None;
}

namespace QuestKinds {

// Designated initializers must follow the order in which QuestKind declares its fields. The
// lambdas capture nothing, which is what lets them convert to function pointers. Chests go through
// the same isCompleted and isClaimed as quests, so both lookups have to accept a chest's id too.
const QuestKind Daily{
    .tab = 0,
    .title = "Daily",
    .descPrefix = "daily_quest_desc_",
    .tokenIcon = "Images/UI/daily_quest_token",
    .tokenVariable = "DailyToken",
    .quests = [] { return Widen(DBHelper::GetListDailyQuest()); },
    .chests = [] { return Widen(DBHelper::GetListDailyQuestChest()); },
    .count = [](const std::string& variable) { return DBHelper::Progress().GetDailyQuestPoint(variable); },
    .isCompleted = [](const std::string& id) { return DBHelper::IsDailyQuestCompleted(id); },
    .isClaimed = [](const std::string& id) { return DBHelper::IsDailyQuestClaim(id); },
    .isReclaimed = [](const std::string& id) { return DBHelper::IsDailyQuestReClaim(id); },
    .reclaimOn = [] { return Config().CF_DAILY_QUEST_RECLAIM_AD; },
    .adPlacement = "daily_quest_reclaim_ad",
    .claim = QuestClaims::ClaimDailyQuest,
    .reclaim = QuestClaims::ReClaimDailyQuest,
    .claimChest = QuestClaims::ClaimDailyChest,
    .tokens =
        [] {
            // The record may be null, in which case the total counts as 0.
            const DBUserProperty& progress = DBHelper::Progress();
            return progress.daily_quest_record ? progress.daily_quest_record->daily_quest_token : 0;
        },
    .secondsLeft = DBHelper::GetDailyQuestTimeRemainInSeconds,
    .hasUnclaim = DBHelper::HasDailyQuestUnclaim,
    .goTo = kDailyGoTo};

// Fills the same fields as Daily from the weekly calls. It has its own reclaim setting and ad
// placement, so the second claim can be switched off for one period and kept for the other.
const QuestKind Weekly{
    .tab = 1,
    .title = "Weekly",
    .descPrefix = "weekly_quest_desc_",
    .tokenIcon = "Images/UI/weekly_quest_token",
    .tokenVariable = "WeeklyToken",
    .quests = [] { return Widen(DBHelper::GetListWeeklyQuest()); },
    .chests = [] { return Widen(DBHelper::GetListWeeklyQuestChest()); },
    .count = [](const std::string& variable) { return DBHelper::Progress().GetWeeklyQuestPoint(variable); },
    .isCompleted = [](const std::string& id) { return DBHelper::IsWeeklyQuestCompleted(id); },
    .isClaimed = [](const std::string& id) { return DBHelper::IsWeeklyQuestClaim(id); },
    .isReclaimed = [](const std::string& id) { return DBHelper::IsWeeklyQuestReClaim(id); },
    .reclaimOn = [] { return Config().CF_WEEKLY_QUEST_RECLAIM_AD; },
    .adPlacement = "weekly_quest_reclaim_ad",
    .claim = QuestClaims::ClaimWeeklyQuest,
    .reclaim = QuestClaims::ReClaimWeeklyQuest,
    .claimChest = QuestClaims::ClaimWeeklyChest,
    .tokens =
        [] {
            const DBUserProperty& progress = DBHelper::Progress();
            return progress.weekly_quest_record ? progress.weekly_quest_record->weekly_quest_token : 0;
        },
    .secondsLeft = DBHelper::GetWeeklyQuestTimeRemainInSeconds,
    .hasUnclaim = DBHelper::HasWeeklyQuestUnclaim,
    .goTo = kWeeklyGoTo};

// The null tokenIcon makes HasChests false, so QuestPanel::LoadProgress returns before it asks for
// tokens or chests. The null isReclaimed ends OffersReclaim before reclaimOn is called, and the
// null secondsLeft keeps the countdown from starting. A new caller of one of the null entries
// needs a check of its own.
const QuestKind Achievement{
    .tab = 2,
    .title = "Achievement",
    .descPrefix = "game_achievement_desc_",
    .tokenIcon = nullptr,
    .tokenVariable = nullptr,
    .quests = LowestStages,
    .chests = [] { return std::vector<Shared<QuestRow>>{}; },
    .count = [](const std::string& variable) { return DBHelper::Progress().GetGameAchievementPoint(variable); },
    .isCompleted = [](const std::string& id) { return DBHelper::IsGameAchievementCompleted(id); },
    .isClaimed = [](const std::string& id) { return DBHelper::IsGameAchievementClaim(id); },
    .isReclaimed = nullptr,
    .reclaimOn = [] { return false; },
    .adPlacement = nullptr,
    .claim = QuestClaims::ClaimGameAchievement,
    .reclaim = nullptr,
    .claimChest = nullptr,
    .tokens = [] { return 0; },
    .secondsLeft = nullptr,
    .hasUnclaim = DBHelper::HasGameAchievementUnclaim,
    .goTo = kAchievementGoTo};

std::span<const QuestKind* const> All() {
    // Static storage keeps the array alive after the return, which the span relies on. The order
    // matches the `tab` numbers 0, 1 and 2, and the popup's builder adds its tabs and panels in
    // this order.
    static constexpr const QuestKind* kAll[] = {&Daily, &Weekly, &Achievement};
    return kAll;
}

}  // namespace QuestKinds
