/*
 * Keeps one named offer's start in the game data and works out from it whether the offer is open
 * and how long it has left. StartOrNow fetches the start, or stores now when there is none, and
 * ShopOfferUtils::WindowAt does the arithmetic. Only CheckTimeAvail replaces a start that is
 * already stored.
 */
#include "shop/offers/offer_window.h"

#include "data/config/config_values.h"
#include "data/offers/offer_timers.h"
#include "data/save/progress.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/time_utils.h"

// The settings are looked up through m_Name because the parameter has been moved from by then, so
// m_Name must stay declared ahead of them.
OfferWindow::OfferWindow(std::string name)
    : m_Name(std::move(name)),
      m_Duration(DBHelper::GetConfigString(m_Name + "_duration")),
      m_Repeat(DBHelper::GetConfigString(m_Name + "_repeat")) {}

void OfferWindow::Store(DateTime start) const {
    DBHelper::SetOfferStartTime(m_Name, false, start);
    // A start that the next restart forgot would open the window again.
    if (DBHelper::GetGameData()) DBHelper::SaveProgress();
}

DateTime OfferWindow::StartOrNow(DateTime now) const {
    if (const std::optional<DateTime> start = DBHelper::GetOfferStartTime(false, m_Name)) return *start;
    Store(now);
    return now;
}

bool OfferWindow::CheckTimeAvail() const {
    if (m_Duration.empty()) return true;
    const DateTime now = MyTimeManager::Now();
    DateTime start = StartOrNow(now);
    // With a repeat of 1440 minutes, a check 1500 minutes after the start stores now, so the
    // window opens in full rather than 60 minutes in.
    if (!m_Repeat.empty() && (now - start).TotalMinutes() >= MyUtils::ParseTime(m_Repeat)) {
        Store(now);
        start = now;
    }
    return ShopOfferUtils::WindowAt(start, now, MyUtils::ParseTime(m_Duration), MyUtils::ParseTime(m_Repeat)).open;
}

ShopOfferUtils::TimeOffer OfferWindow::GetTimeOffer() const {
    const DateTime now = MyTimeManager::Now();
    const DateTime start = StartOrNow(now);
    if (m_Duration.empty()) return {true, true, now, now};
    return ShopOfferUtils::WindowAt(start, now, MyUtils::ParseTime(m_Duration), MyUtils::ParseTime(m_Repeat));
}

std::string OfferWindow::GetTimeRemainDisplay(bool timeOnly) const {
    return ShopOfferUtils::TimeRemainText(GetTimeOffer(), MyTimeManager::Now(), timeOnly);
}

void OfferWindow::Reset() const {
    DBHelper::RemoveOfferStartTime(m_Name, false);
}
