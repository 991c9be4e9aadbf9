#pragma once

#include "events/season/popups/season_event_buy_count_popup.h"

// Battle tickets for gems, once the day's battles are played: a count from 1 to the day's battles, and its price.
// A purchase leaves exactly that many battles for today. The season's battle map shows above.
class PopupBuySeasonEventBattleTicket : public SeasonEventBuyCountPopup<PopupBuySeasonEventBattleTicket> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupBuySeasonEventBattleTicket";

    static PopupBuySeasonEventBattleTicket& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBuySeasonEventBattleTicket");
    }
    void Show() override;

    // The battle map's picture, made once under its holder.
    Ref<Node> m_BattleHolder, m_BattleIsland;

protected:
    void FirstShow() override;
    bool Buy() override;
    void Bought() override;
};
