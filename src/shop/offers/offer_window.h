#pragma once

#include <string>

#include "shop/offers/shop_offer_utils.h"

// The window of an offer that the configuration sizes rather than a shop row: "<name>_duration" long, every
// "<name>_repeat" when that is set, on the synced clock. It starts the first time that it is asked, stored and saved
// under the offer's name with the other offers' starts; a check past a whole period starts it again from now. Without a
// duration it is always open.
class OfferWindow {
public:
    explicit OfferWindow(std::string name);

    // May store a start (with the next save of the game data).
    bool CheckTimeAvail() const;
    // For display; stores a start when there is none, and never moves one.
    ShopOfferUtils::TimeOffer GetTimeOffer() const;
    // Empty while shut; "time_remain: " and the time left before it, unless `timeOnly`. Zero without a duration.
    std::string GetTimeRemainDisplay(bool timeOnly = false) const;
    // The next check starts a new window.
    void Reset() const;

private:
    DateTime StartOrNow(DateTime now) const;
    void Store(DateTime start) const;

    std::string m_Name;
    std::string m_Duration, m_Repeat;
};
