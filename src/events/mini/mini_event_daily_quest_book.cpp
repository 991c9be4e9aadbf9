#include "events/mini/mini_event_daily_quest_book.h"

#include "analytics/tk_game_log.h"
#include "data/config/config_values.h"
#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_events.h"
#include "engine/scene/message_bus.h"
#include "events/mini/mini_event_claims.h"
#include "events/mini/mini_event_utils.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "home/features/game_features_utils.h"

MiniEventDailyQuestBook::MiniEventDailyQuestBook(MiniEventType type, Action<> onChanged, Action<> onLeave)
    : m_Type(type), m_OnChanged(std::move(onChanged)), m_OnLeave(std::move(onLeave)) {}

std::string MiniEventDailyQuestBook::EventName() const {
    return MiniEventUtils::GetMiniEventNameCode(m_Type);
}

bool MiniEventDailyQuestBook::IsRunning() const {
    return MiniEventUtils::CheckMiniEventAvailable(m_Type) && DBHelper::GetMiniEventData(EventName());
}

// A window never opened has no progress: the panel then reads an empty day.
EventProgress& MiniEventDailyQuestBook::Progress() const {
    if (const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(EventName())) return *progress;
    static MiniEventData none;
    none = {};
    return none;
}

std::vector<EventQuestLine> MiniEventDailyQuestBook::Lines(std::string_view difficulty) const {
    std::vector<EventQuestLine> lines;
    for (const auto& row : DBHelper::GetListDBMiniEventDailyQuestByDifficult(EventName(), difficulty))
        lines.push_back(EventQuestLine::Of(*row));
    return lines;
}

std::vector<EventDailyQuestModel> MiniEventDailyQuestBook::Today(std::string_view difficulty) const {
    const auto models = DBHelper::GetListMiniEventDailyQuestModel(EventName(), difficulty, ShownCount(difficulty));
    return {models.begin(), models.end()};
}

std::optional<EventDailyQuestModel> MiniEventDailyQuestBook::Spare(std::string_view difficulty) const {
    auto spare = DBHelper::GetInactiveMiniEventDailyQuestModel(EventName(), difficulty);
    if (!spare) return std::nullopt;
    return EventDailyQuestModel(*spare);
}

int MiniEventDailyQuestBook::ShownCount(std::string_view difficulty) const {
    return MiniEventClaims::ShownQuestCount(difficulty);
}

int MiniEventDailyQuestBook::ResetPrice(std::string_view difficulty) const {
    return difficulty == "hard" ? DBHelper::GetConfigInt("mini_event_daily_quest_reset_price_hard", 50)
                                : DBHelper::GetConfigInt("mini_event_daily_quest_reset_price_easy", 30);
}

std::string MiniEventDailyQuestBook::Describe(const std::string& variable) const {
    return LanguageUtils::GetLocalizeShort("mini_event_daily_quest_desc_" + variable, LanguageCategory::MiniEvent);
}

std::string MiniEventDailyQuestBook::Title(std::string_view block) const {
    const std::string fallback = block == "SpecialAchievement" ? "Daily Special Achievement" : std::string(block);
    return LanguageUtils::GetLocalizeString("season_event_daily_quest_title_" + std::string(block), fallback,
                                            LanguageCategory::SeasonEvent);
}

std::string MiniEventDailyQuestBook::ClaimLocation(const std::string& difficult) const {
    return "claim_season_event_daily_quest_reward_" + difficult;
}

void MiniEventDailyQuestBook::LogClaim(const EventDailyQuestModel& model) const {
    TKGameLog::LogEvent("season_event_claim_daily_quest", {{"quest_id", model.namecode},
                                                           {"current_score", std::to_string(model.point)},
                                                           {"quest_goal", std::to_string(model.goal)}});
}

void MiniEventDailyQuestBook::LogSpecial(const EventQuestLine& line) const {
    const std::string all = std::to_string(ShownCount("easy") + ShownCount("hard"));
    TKGameLog::LogEvent(
        "season_event_claim_daily_special_quest",
        {{"quest_id", line.questId}, {"quest_type", line.variable}, {"current_score", all}, {"quest_goal", all}});
}

void MiniEventDailyQuestBook::Changed() const {
    MessageBus::Post(GameEvent::EVENT_UPDATE_MINI_EVENT);
    CallIfSet(m_OnChanged);
}

void MiniEventDailyQuestBook::GoTo(EventDailyQuestType type) const {
    if (const GameFeature feature = EventQuestGoTo::FeatureOf(type); feature != GameFeature::None)
        GameFeaturesUtils::GoToFeature(feature);
    CallIfSet(m_OnLeave);
}
