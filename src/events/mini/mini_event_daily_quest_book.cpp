/*
 * Adapts one mini event's saved quests to the interface of the shared daily-quest panel. This
 * class stores just the event's type: the quest queries derive the name code from it and ask
 * DBHelper again on each call. A change is passed on to home, to the message bus and to the base
 * class.
 */
#include "events/mini/mini_event_daily_quest_book.h"

#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "engine/scene/message_bus.h"
#include "events/mini/mini_event_claims.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/home_screen.h"

MiniEventDailyQuestBook::MiniEventDailyQuestBook(MiniEventType type, Action<> onChanged, Action<> onLeave)
    : EventDailyQuestBook("mini_event", LanguageCategory::MiniEvent, std::move(onChanged), std::move(onLeave)),
      m_Type(type) {}

std::string MiniEventDailyQuestBook::EventName() const {
    return MiniEventUtils::GetMiniEventNameCode(m_Type);
}

// An open window is not enough: progress must also be saved for the event, or there is nothing to
// score quests against.
bool MiniEventDailyQuestBook::IsRunning() const {
    return MiniEventUtils::CheckMiniEventAvailable(m_Type) && DBHelper::GetMiniEventData(EventName());
}

// A window never opened has no progress: the panel then reads an empty day.
EventProgress& MiniEventDailyQuestBook::Progress() const {
    // The caller gets a mutable reference, so the saved progress itself can be changed through it.
    // The stand-by object is static to outlive the call, and is reset every time so that nothing
    // written to it shows up in a later read. Such writes are never saved.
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
    // Building from the iterator range converts each mini event model to the panel's own type.
    return {models.begin(), models.end()};
}

std::optional<EventDailyQuestModel> MiniEventDailyQuestBook::Spare(std::string_view difficulty) const {
    auto spare = DBHelper::GetInactiveMiniEventDailyQuestModel(EventName(), difficulty);
    // No inactive quest for this difficulty gives an empty optional, not an error.
    if (!spare) return std::nullopt;
    return EventDailyQuestModel(*spare);
}

int MiniEventDailyQuestBook::ShownCount(std::string_view difficulty) const {
    return MiniEventClaims::ShownQuestCount(difficulty);
}

// Home's daily-event button looks again, the mini event's own popups follow the bus.
void MiniEventDailyQuestBook::Changed() const {
    // Home may not be live, hence the null test. The message then reaches the popups listening
    // through MiniGamePopupSteps::Listen, and the base class runs last.
    if (HomeScreen* home = HomeScreen::Live()) home->CheckStatusFeature_DailyEvent();
    MessageBus::Post(GameEvent::EVENT_UPDATE_MINI_EVENT);
    EventDailyQuestBook::Changed();
}
