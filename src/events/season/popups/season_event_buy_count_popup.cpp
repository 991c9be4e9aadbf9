/*
 * Non-template helpers for the count popup: a ruby check before the purchase and a header redraw
 * after it.
 */
#include "events/season/popups/season_event_buy_count_popup.h"

#include "data/save/game_data.h"
#include "foundation/popups/top_up.h"
#include "foundation/scenes/header_bar.h"

namespace SeasonEventBuyCount {

bool HasRubies(int64_t price) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return false;
    if (gameData->ruby >= price) return true;
    // With 120 rubies and a price of 300, the top-up is for 180.
    TopUp::BuyRuby(static_cast<int>(price - gameData->ruby), false, {});
    return false;
}

void RefreshCounts() {
    HeaderBar::Redraw();
}

}  // namespace SeasonEventBuyCount
