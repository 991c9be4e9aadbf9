#pragma once

#include <optional>

#include "data/rewards/base_response.h"
#include "events/season/popups/season_event_buy_count_popup.h"

// Event tokens for gems, for the wheel or the lottery: a count from 1 to the purchase limit, and its price. The popup
// stays open after a purchase and shows what it granted.
class PopupSeasonEventSpinBuyToken : public SeasonEventBuyCountPopup<PopupSeasonEventSpinBuyToken> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/SeasonEvent/PopupSeasonEventSpinBuyToken";

    static PopupSeasonEventSpinBuyToken& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupSeasonEventSpinBuyToken");
    }

protected:
    void FirstShow() override;
    bool Buy() override;
    void Bought() override;

private:
    std::optional<BaseRewardResponse> m_Bought;
};
