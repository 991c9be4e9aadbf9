#include "events/season/season_daily_quest_book.h"

#include "analytics/log/log_params.h"
#include "analytics/tk_game_log.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_quests.h"
#include "events/season/season_event_manager.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "home/features/game_features_utils.h"

SeasonDailyQuestBook::SeasonDailyQuestBook(Action<> onChanged, Action<> onLeave)
    : m_OnChanged(std::move(onChanged)), m_OnLeave(std::move(onLeave)) {}

bool SeasonDailyQuestBook::IsRunning() const {
    return SeasonEventManager::CheckSeasonEventAvailable();
}

EventProgress& SeasonDailyQuestBook::Progress() const {
    return *DBHelper::GetSeasonEventData();
}

std::vector<EventQuestLine> SeasonDailyQuestBook::Lines(std::string_view difficulty) const {
    std::vector<EventQuestLine> lines;
    for (const auto& row :
         DBHelper::GetListDBSeasonEventDailyQuestByDifficult(DBHelper::GetRunningSeasonEventCode(), difficulty))
        lines.push_back(EventQuestLine::Of(*row));
    return lines;
}

std::vector<EventDailyQuestModel> SeasonDailyQuestBook::Today(std::string_view difficulty) const {
    const auto models = DBHelper::GetListSeasonEventDailyQuestModel(DBHelper::GetRunningSeasonEventCode(), difficulty,
                                                                    ShownCount(difficulty));
    return {models.begin(), models.end()};
}

std::optional<EventDailyQuestModel> SeasonDailyQuestBook::Spare(std::string_view difficulty) const {
    auto spare = DBHelper::GetInactiveSeasonEventDailyQuestModel(DBHelper::GetRunningSeasonEventCode(), difficulty);
    if (!spare) return std::nullopt;
    return EventDailyQuestModel(*spare);
}

int SeasonDailyQuestBook::ShownCount(std::string_view difficulty) const {
    return DBHelper::GetConfigInt("season_event_daily_quest_" + std::string(difficulty) + "_count", 5);
}

int SeasonDailyQuestBook::ResetPrice(std::string_view difficulty) const {
    return difficulty == "hard" ? DBHelper::GetConfigInt("season_event_daily_quest_reset_price_hard", 50)
                                : DBHelper::GetConfigInt("season_event_daily_quest_reset_price_easy", 30);
}

bool SeasonDailyQuestBook::EasySkipByAd() const {
    return GameConfigManager::getInstance().CF_SEASON_EVENT_EASY_QUEST_SKIP_AD;
}

std::string SeasonDailyQuestBook::Describe(const std::string& variable) const {
    return LanguageUtils::GetLocalizeShort("season_event_daily_quest_desc_" + variable, LanguageCategory::SeasonEvent);
}

std::string SeasonDailyQuestBook::Title(std::string_view block) const {
    const std::string fallback = block == "SpecialAchievement" ? "Daily Special Achievement" : std::string(block);
    return LanguageUtils::GetLocalizeString("season_event_daily_quest_title_" + std::string(block), fallback,
                                            LanguageCategory::SeasonEvent);
}

std::string SeasonDailyQuestBook::ClaimLocation(const std::string& difficult) const {
    return "claim_season_event_daily_quest_reward_" + difficult;
}

void SeasonDailyQuestBook::LogClaim(const EventDailyQuestModel& model) const {
    const LogParams params = {{"quest_id", model.namecode},
                              {"quest_type", std::string(EnumName(model.quest_type))},
                              {"current_score", std::to_string(model.point)},
                              {"quest_goal", std::to_string(model.goal)}};
    TKGameLog::LogEvent("season_event_claim_daily_quest", params);
    SimpleLog::Log("season_event_claim_daily_quest " + model.namecode);
}

void SeasonDailyQuestBook::LogSpecial(const EventQuestLine& line) const {
    const std::string all = std::to_string(ShownCount("easy") + ShownCount("hard"));
    TKGameLog::LogEvent(
        "season_event_claim_daily_special_quest",
        {{"quest_id", line.questId}, {"quest_type", line.variable}, {"current_score", all}, {"quest_goal", all}});
    SimpleLog::Log("season_event_claim_daily_special_quest " + line.questId);
}

void SeasonDailyQuestBook::Changed() const {
    CallIfSet(m_OnChanged);
}

void SeasonDailyQuestBook::GoTo(EventDailyQuestType type) const {
    if (const GameFeature feature = EventQuestGoTo::FeatureOf(type); feature != GameFeature::None)
        GameFeaturesUtils::GoToFeature(feature);
    CallIfSet(m_OnLeave);
}
