#pragma once

#include "events/season/popups/season_event_buy_count_popup.h"

// Battle tickets for gems, once the day's battles are played: a count from 1 to the day's battles, and its price.
// A purchase leaves exactly that many battles for today.
class PopupBuySeasonEventBattleTicket : public SeasonEventBuyCountPopup<PopupBuySeasonEventBattleTicket> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupBuySeasonEventBattleTicket";

    static PopupBuySeasonEventBattleTicket& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBuySeasonEventBattleTicket");
    }

protected:
    void FirstShow() override;
    bool Buy() override;
    void Bought() override;
};
