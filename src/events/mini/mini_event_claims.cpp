#include "events/mini/mini_event_claims.h"

#include <algorithm>

#include "analytics/tk_game_log.h"
#include "data/config/config_values.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/offer_data.h"
#include "data/save/currency.h"
#include "data/save/progress.h"
#include "events/mini/mini_event_utils.h"
#include "foundation/util/string_utils.h"
#include "rules/claims/claim.h"

namespace MiniEventClaims {

namespace {

using MiniEventUtils::GetMiniEventNameCode;

Shared<MiniEventData> Window(MiniEventType type) {
    if (!MiniEventUtils::CheckMiniEventAvailable(type)) return nullptr;
    return DBHelper::GetMiniEventData(GetMiniEventNameCode(type));
}

bool IsShown(const MiniEventData& progress, const std::string& questId) {
    for (const auto* list : {&progress.list_showed_easy_quest, &progress.list_showed_hard_quest})
        if (std::ranges::find(*list, questId) != list->end()) return true;
    return false;
}

Shared<DBMiniEventDailyQuest> SpecialRow(const std::string& eventName) {
    const auto rows = DBHelper::GetListDBMiniEventDailyQuestByDifficult(eventName, "special");
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

int ShownQuestCount(std::string_view difficulty) {
    return DBHelper::GetConfigInt(fmt::format("mini_event_daily_quest_{}_count", difficulty), 5);
}

BaseRewardResponse ClaimQuest(MiniEventType type, const std::string& questId) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = Window(type);
    const Shared<DBMiniEventDailyQuest> row = DBHelper::GetDBMiniEventDailyQuestByNamecode(eventName, questId);
    std::optional<MiniEventDailyQuestModel> model;
    if (progress && row) model.emplace(*row, *progress);
    return OfflineLogic::RunClaim(
        {.location = "claim_season_event_daily_quest_reward_" + (row ? row->difficult : std::string()),
         .customData = {{"quest_id", questId}, {"item_id", questId}},
         .isTaken =
             [&] { return !model || !IsShown(*progress, questId) || model->is_claimed || model->point < model->goal; },
         .bundle = [&] { return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->rewards); },
         .markBefore =
             [&] {
                 progress->SetDailyQuest(questId, model->point);
                 progress->ClaimDailyQuest(questId);
             },
         .markAfter =
             [&] {
                 TKGameLog::LogEvent(
                     "season_event_claim_daily_quest",
                     {{"quest_id", questId}, {"current_score", model->point}, {"quest_goal", model->goal}});
             }});
}

BaseRewardResponse ClaimSpecial(MiniEventType type, int claimed) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = Window(type);
    const Shared<DBMiniEventDailyQuest> row = SpecialRow(eventName);
    const int goal = ShownQuestCount("easy") + ShownQuestCount("hard");
    return OfflineLogic::RunClaim(
        {.location = "claim_season_event_daily_quest_reward_special",
         .customData = {{"quest_id", row ? row->questId : std::string()},
                        {"item_id", row ? row->questId : std::string()}},
         .isTaken = [&] { return !progress || !row || progress->is_claimed_special_achievement || claimed < goal; },
         .bundle = [&] { return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row->rewards); },
         .markBefore = [&] { progress->is_claimed_special_achievement = true; },
         .markAfter =
             [&] {
                 TKGameLog::LogEvent("season_event_claim_daily_special_quest", {{"quest_id", row->questId},
                                                                                {"quest_type", row->variable},
                                                                                {"current_score", goal},
                                                                                {"quest_goal", goal}});
             }});
}

BaseRewardResponse ClaimChest(MiniEventType type, int chestId) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = Window(type);
    Shared<DBMiniEventReward> chest;
    for (const Shared<DBMiniEventReward>& row : DBHelper::GetListMiniEventRewards(eventName)) {
        if (row->index == chestId &&
            StringUtils::ToLower(row->category) == StringUtils::ToLower(EnumName(MiniEventRewardCategory::Progress)))
            chest = row;
    }
    // After the window's end a chest would grant without its mark: a popup left open would pay on every tap.
    return OfflineLogic::RunClaim(
        {.location = "mini_event_" + EnumName(type) + "_reward",
         .customData = {{"reward_index", std::to_string(chestId)}},
         .isTaken =
             [&] {
                 return !progress || !chest || DBHelper::GetPlayerMiniEventRewardPoint(type) < chest->goal ||
                        DBHelper::IsMiniEventRewardChestClaim(type, chestId);
             },
         .bundle = [&] { return ItemRewardDataConfig::ConvertListRewardConfigToOfferData(chest->rewards); },
         .markBefore = [&] { DBHelper::SetMiniEventRewardChestClaim(type, chestId, true); },
         .markAfter =
             [&] {
                 TKGameLog::LogEvent(
                     "mini_event_progress_claim_chest",
                     {{"event_code", eventName}, {"current_day", progress->login_count}, {"chest_id", chestId}});
             }});
}

Reset ResetQuest(MiniEventType type, const std::string& questId, int price,
                 const std::optional<MiniEventDailyQuestModel>& replacement) {
    const std::string eventName = GetMiniEventNameCode(type);
    const Shared<MiniEventData> progress = Window(type);
    const Shared<DBMiniEventDailyQuest> row = DBHelper::GetDBMiniEventDailyQuestByNamecode(eventName, questId);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!progress || !row) return {};
    if (gameData->ruby < price)
        return {.answer = Reset::Answer::NeedRubies, .missingRubies = static_cast<int>(price - gameData->ruby)};
    std::vector<std::string>* shown = progress->ShownQuests(row->difficult);
    if (!shown) {
        DBHelper::SaveGameData(gameData);
        return {};
    }
    if (!replacement) {
        DBHelper::SaveGameData(gameData);
        return {.answer = Reset::Answer::NoReplacement};
    }
    Reset reset{.answer = Reset::Answer::Replaced, .model = MiniEventDailyQuestModel(eventName, replacement->namecode)};
    progress->SetDailyQuest(reset.model.namecode, reset.model.quest_type == EventDailyQuestType::Login ? 1 : 0);
    std::erase(*shown, questId);
    shown->push_back(reset.model.namecode);
    reset.model = MiniEventDailyQuestModel(eventName, reset.model.namecode);
    DBHelper::DecreaseRuby(*gameData, price, "season_event_reset_daily_quest",
                           {{"quest_id", questId},
                            {"item_id", questId},
                            {"quest_type", row->variable},
                            {"difficult", row->difficult},
                            {"price", std::to_string(price)}});
    OfflineLogic::SaveChanged(gameData);
    return reset;
}

}  // namespace MiniEventClaims
