/*
 * Answers the daily-quest questions that are the same for every event, building on the table rows,
 * draws and progress that a subclass supplies. A quest id is resolved to its row by Line(), and
 * Fresh() then joins that row with the saved points and claim flag, so callers hold a snapshot and
 * must ask again after the save changes. Price, description and spending keys start with m_Prefix,
 * while block titles and claim logs use the season's own keys.
 */
#include "events/shared/event_daily_quest_book.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "data/enums/game_feature.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/log/log_params.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/simple_log.h"

EventDailyQuestBook::EventDailyQuestBook(std::string prefix, LanguageCategory category, Action<> onChanged,
                                         Action<> onLeave)
    : m_Prefix(std::move(prefix)),
      m_Category(category),
      m_OnChanged(std::move(onChanged)),
      m_OnLeave(std::move(onLeave)) {}

// Searches all three difficulties, so a caller needs only the id; nullopt means the table has no
// such row. Lines() returns by value, so the move empties only a temporary.
std::optional<EventQuestLine> EventDailyQuestBook::Line(std::string_view questId) const {
    for (const std::string_view difficulty : {"easy", "hard", "special"})
        for (EventQuestLine& line : Lines(difficulty))
            if (line.questId == questId) return std::move(line);
    return std::nullopt;
}

EventDailyQuestModel EventDailyQuestBook::Fresh(const EventQuestLine& line) const {
    const EventProgress& progress = Progress();
    EventDailyQuestModel model;
    model.namecode = line.questId;
    // A variable that names no known kind is treated as Login, which is counted below as at least
    // one point.
    model.quest_type = ParseEnum<EventDailyQuestType>(line.variable).value_or(EventDailyQuestType::Login);
    model.goal = line.value;
    // Login needs no recorded score: with nothing saved, a goal of 1 already reads 1/1, while
    // another kind would read 0/1.
    model.UpdateData(model.quest_type == EventDailyQuestType::Login
                         ? std::max(1, progress.GetDailyQuestPoint(line.questId))
                         : progress.GetDailyQuestPoint(line.questId),
                     progress.IsDailyQuestClaimed(line.questId));
    return model;
}

int EventDailyQuestBook::ResetPrice(std::string_view difficulty) const {
    // Only "hard" has its own price; any other string gets the easy one. 50 and 30 are the
    // defaults handed to the lookup.
    return difficulty == "hard" ? DBHelper::GetConfigInt(m_Prefix + "_daily_quest_reset_price_hard", 50)
                                : DBHelper::GetConfigInt(m_Prefix + "_daily_quest_reset_price_easy", 30);
}

std::string EventDailyQuestBook::Describe(const std::string& variable, int goal) const {
    const std::string term = m_Prefix + "_daily_quest_desc_" + variable;
    return LocaleFormat::Counted(term, goal, LanguageUtils::GetLocalizeShort(term, m_Category), m_Category);
}

// Every event's blocks share the season's titles.
std::string EventDailyQuestBook::Title(std::string_view block) const {
    const std::string fallback = block == "SpecialAchievement" ? "Daily Special Achievement" : std::string(block);
    return LanguageUtils::GetLocalizeString("season_event_daily_quest_title_" + std::string(block), fallback,
                                            LanguageCategory::SeasonEvent);
}

std::string EventDailyQuestBook::ResetLabel() const {
    return LanguageUtils::GetLocalizeString("change", "Change", m_Category);
}

std::string EventDailyQuestBook::ClaimLocation(const std::string& difficult) const {
    return "claim_season_event_daily_quest_reward_" + difficult;
}

void EventDailyQuestBook::LogClaim(const EventDailyQuestModel& model) const {
    LogParams params = {{"quest_id", model.namecode}};
    if (ClaimLogNamesKind()) params.Add("quest_type", std::string(EnumName(model.quest_type)));
    params.Add("current_score", std::to_string(model.point)).Add("quest_goal", std::to_string(model.goal));
    TKGameLog::LogEvent("season_event_claim_daily_quest", params);
    SimpleLog::Log("season_event_claim_daily_quest " + model.namecode);
}

void EventDailyQuestBook::LogSpecial(const EventQuestLine& line) const {
    // Score and goal are the same number because the panel logs this only once all its quests are
    // claimed.
    const std::string all = std::to_string(ShownCount("easy") + ShownCount("hard"));
    TKGameLog::LogEvent(
        "season_event_claim_daily_special_quest",
        {{"quest_id", line.questId}, {"quest_type", line.variable}, {"current_score", all}, {"quest_goal", all}});
    SimpleLog::Log("season_event_claim_daily_special_quest " + line.questId);
}

void EventDailyQuestBook::Changed() const {
    CallIfSet(m_OnChanged);
}

void EventDailyQuestBook::GoTo(EventDailyQuestType type) const {
    if (const GameFeature feature = EventQuestGoTo::FeatureOf(type); feature != GameFeature::None)
        HomeScreen::GoToFeature(feature);
    CallIfSet(m_OnLeave);
}
