#include "events/season/popups/season_x2_token_offer.h"

#include <fmt/core.h>

#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event_data.h"
#include "events/season/season_event_utils.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"

namespace SeasonX2TokenOffer {

bool CheckShouldShow(Action<bool> onBuySuccess) {
    if (SeasonEventUtils::IsBoughtX2SeasonEventToken()) return false;
    const int total = DBHelper::GetSeasonEventData()->total_play_battle;
    const int step = DBHelper::GetConfigInt("step_show_x2_season_event_token", 3);
    SimpleLog::Log(fmt::format("Buy X2 Season Event Token: check show - Count check: {} - Step: {}", total, step));
    if (total >= 1 && (step == -1 || (step > 0 && total % step == 0)))
        Show(std::to_string(total), std::move(onBuySuccess));
    return true;
}

void Show(const std::string& location, Action<bool> onBuySuccess) {
    PopupBuyX2Offer::getInstance().Show(
        {.shopItem = kShopItem,
         .title = LanguageUtils::GetLocalizeString("x2_season_event_token_title", "X2 Event Token",
                                                   LanguageCategory::SeasonEvent),
         .desc = LanguageUtils::GetLocalizeString("x2_season_event_token_desc",
                                                  "Drop X2 Event Token from Battle mode in this season.",
                                                  LanguageCategory::SeasonEvent),
         .icon = "Images/SeasonEvent/EventTokenIc/event_token_summer",
         .location = location,
         .showEvent = "season_event_buy_x2_token_show",
         .clickEvent = "season_event_buy_x2_token_click",
         .successEvent = "season_event_buy_x2_token_success",
         .isOwned = [] { return SeasonEventUtils::IsBoughtX2SeasonEventToken(); },
         .markOwned =
             [] {
                 DBHelper::GetSeasonEventData()->buy_x2_token_battle = 1;
                 DBHelper::SaveGameData(DBHelper::GetGameData());
             }},
        std::move(onBuySuccess));
}

}  // namespace SeasonX2TokenOffer
