#include "events/season/season_event_status.h"

#include "data/season_event/season_checkin.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_quests.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/season_event_manager.h"
#include "events/season/season_event_utils.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"

namespace SeasonEventStatus {

bool HasSomethingToDo() {
    if (!SeasonEventManager::CheckSeasonEventAvailable()) return false;
    DBHelper::CheckDailyLoginSeasonEvent();
    return DBHelper::HasSeasonEventSpinToken() || DBHelper::HasUnclaimedSeasonEventQuest() ||
           DBHelper::HasUnclaimedSeasonEventDailyQuest() || DBHelper::IsHasUnclaimEventCheckin() ||
           SeasonEventManager::ShouldShowNotiBattle();
}

void OpenHub() {
    using Stats = SeasonEventManager::SeasonEventStats;
    switch (SeasonEventManager::CheckSeasonEvent()) {
        case Stats::Available: {
            DBHelper::CheckDailyLoginSeasonEvent();
            // The hub keeps the panels of the season it was made for: a new season gets a new hub.
            PopupSeasonEventSpin* held = PopupSeasonEventSpin::instance();
            const auto event = SeasonEventUtils::GetSeasonEventConfigModel();
            if (held && held->m_SeasonEventConfig && event &&
                held->m_SeasonEventConfig->_EventCode != event->_EventCode)
                held->RemovePopup();
            PopupSeasonEventSpin::getInstance().Show();
            return;
        }
        case Stats::ComingSoon: {
            const auto event = SeasonEventUtils::GetSeasonEventConfigModel();
            const std::string when = event ? event->_StartDate.ToString("%Y-%m-%d") : std::string();
            Toast::getInstance().showToast(
                StringUtils::Replace(
                    LanguageUtils::GetLocalizeString("season_event_coming_soon", "The season starts on {0}",
                                                     LanguageCategory::SeasonEvent),
                    "{0}", when),
                2.5f);
            return;
        }
        case Stats::End:
            Toast::getInstance().showToast(LanguageUtils::GetLocalizeString("season_event_ended", "Season event ended",
                                                                            LanguageCategory::SeasonEvent),
                                           2.5f);
            return;
    }
}

}  // namespace SeasonEventStatus
