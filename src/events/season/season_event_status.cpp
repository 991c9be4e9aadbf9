/*
 * Leads the player from home into the season event. Both entry points go through Open, which
 * checks the network, fetches the server's time behind a loading popup and only then calls
 * OpenHub. OpenHub picks the hub or a message by the season's state, which depends on that time
 * being known.
 */
#include "events/season/season_event_status.h"

#include "data/season_event/season_checkin.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_quests.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_message.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/platform_utils.h"
#include "foundation/util/string_utils.h"
#include "rules/season_event/season_end_refund.h"

namespace SeasonEventStatus {

namespace {

// The event's name is part of the translation key, and also the text passed along for when no
// translation exists.
std::string SeasonName(const SeasonEventConfigModel& event) {
    return LanguageUtils::GetLocalizeString("season_event_spin_title_" + event._EventName, event._EventName,
                                            LanguageCategory::SeasonEvent);
}

// The event may be null here, since a missing configuration also counts as coming soon; the name
// then becomes "New event" and the date stays blank.
void ShowComingSoon(const SeasonEventConfigModel* event) {
    const std::string name =
        event ? SeasonName(*event)
              : LanguageUtils::GetLocalizeString("season_event_new", "New event", LanguageCategory::SeasonEvent);
    const std::string title =
        StringUtils::Replace(LanguageUtils::GetLocalizeString("season_event_coming_soon_title", "{0} is coming soon",
                                                              LanguageCategory::SeasonEvent),
                             "{0}", name);
    const std::string text = StringUtils::FormatTexts(
        LanguageUtils::GetLocalizeString("season_event_coming_soon", "The {0} Event will start at {1}.",
                                         LanguageCategory::SeasonEvent),
        {name, event ? LocaleFormat::Date(event->_StartDate) : std::string()});
    PopupMessage::Show(text, title, "OK");
}

void ShowEnded(const SeasonEventConfigModel* event) {
    const std::string title = StringUtils::Replace(
        LanguageUtils::GetLocalizeString("season_event_over_title", "{0} event is over", LanguageCategory::SeasonEvent),
        "{0}", event ? SeasonName(*event) : std::string());
    PopupMessage::Show(LanguageUtils::GetLocalizeString("season_event_over", "More events are coming in the future!",
                                                        LanguageCategory::SeasonEvent),
                       title, "OK");
}

void Open(bool toBattle) {
    if (!MyUtils::CheckInternet()) {
        PopupMessage::ShowNoInternet();
        TKGameLog::LogEvent("click_btn_season_event", {{"status", "NoInternet"}});
        return;
    }
    PopupLoading::Show("Loading");
    // The answer comes later, so toBattle is captured by value. The loading popup is hidden first
    // on both outcomes, otherwise it would stay over the hub or the message.
    MyTimeManager::LoadServerTime([toBattle](bool success, DateTime) {
        PopupLoading::Hide();
        if (success) return OpenHub(toBattle);
        // instance() is tested for null, so a failed check closes an existing hub without making
        // one just to hide it.
        if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->Hide();
        PopupMessage::ShowNoInternet();
    });
}

}  // namespace

// One waiting thing is enough, and the checks stop at the first that is true.
bool HasSomethingToDo() {
    return DBHelper::HasSeasonEventSpinToken() || SeasonEventManager::ShouldShowNotiBattle() ||
           DBHelper::HasUnclaimedSeasonEventDailyQuest() || DBHelper::IsHasUnclaimEventCheckin();
}

void OnclickSeasonEventBtn() {
    Open(false);
}

void ToSeasonEventBattle() {
    Open(true);
}

void OpenHub(bool toBattle) {
    using Stats = SeasonEventManager::SeasonEventStats;
    const Stats state = SeasonEventManager::CheckSeasonEvent();
    const auto event = SeasonEventUtils::GetSeasonEventConfigModel();
    switch (state) {
        case Stats::Available: {
            // Runs before the hub is made or shown, so that the hub opens with the day's login
            // already handled.
            DBHelper::CheckDailyLoginSeasonEvent();
            // The hub keeps the panels of the season it was made for: a new season gets a new hub.
            PopupSeasonEventSpin* held = PopupSeasonEventSpin::instance();
            // Every pointer is tested first, so a hub without a configuration is kept. Removal has
            // to come before getInstance below, which would otherwise be asked while the old
            // season's hub is still held.
            if (held && held->m_SeasonEventConfig && event &&
                held->m_SeasonEventConfig->_EventCode != event->_EventCode)
                held->RemovePopup();
            PopupSeasonEventSpin& hub = PopupSeasonEventSpin::getInstance();
            hub.Show();
            // The tab is chosen after Show, and a season without a battle simply stays on the
            // hub's usual tab.
            if (toBattle && event && event->HasMiniGame(SeasonEventMiniGame::Battle)) hub.OnClickTabBattle();
            // Returning here skips the log at the end, which therefore records just the clicks
            // that met a coming or finished season.
            return;
        }
        case Stats::ComingSoon:
            ShowComingSoon(event.Get());
            break;
        case Stats::End:
            ShowEnded(event.Get());
            // The refund is asked for on each visit after the end, once the message has been put
            // up.
            OfflineLogic::RefundSeasonEventEnd();
            break;
    }
    TKGameLog::LogEvent("season_event_click_home",
                        {{"event_code", event ? event->_EventCode : std::string()}, {"status", EnumName(state)}});
}

}  // namespace SeasonEventStatus
