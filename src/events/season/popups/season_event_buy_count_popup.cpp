#include "events/season/popups/season_event_buy_count_popup.h"

#include "data/save/game_data.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_buy_ruby.h"

namespace SeasonEventBuyCount {

bool HasRubies(int64_t price) {
    const auto gameData = DBHelper::GetGameData();
    if (!gameData) return false;
    if (gameData->ruby >= price) return true;
    PopupBuyRuby::Show(static_cast<int>(price - gameData->ruby), false, {});
    return false;
}

void RefreshCounts() {
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
}

}  // namespace SeasonEventBuyCount
