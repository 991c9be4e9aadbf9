/*
 * Decides when the double-token offer comes up and describes it to the shared popup.
 * CheckShouldShow compares the season's battle count with a configured step and calls Show, which
 * passes the texts, picture, analytics names and the callbacks for ownership, season state and
 * recording the purchase.
 */
#include "events/season/popups/season_x2_token_offer.h"

#include <fmt/core.h>

#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "rewards/season/season_event_art.h"

namespace SeasonX2TokenOffer {
namespace {

// The running season's token.
std::string TokenPicture() {
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    // With no running event, or one that names no token picture, the summer token stands in.
    const std::string name = config && !config->_TokenIc.empty() ? config->_TokenIc : "summer";
    return SeasonEventToken::kFolder + name;
}

}  // namespace

bool CheckShouldShow(Action<bool> onBuySuccess) {
    if (SeasonEventUtils::IsBoughtX2SeasonEventToken()) return false;
    const int total = DBHelper::GetSeasonEventData()->total_play_battle;
    const int step = DBHelper::GetConfigInt("step_show_x2_season_event_token", 3);
    SimpleLog::Log(fmt::format("Buy X2 Season Event Token: check show - Count check: {} - Step: {}", total, step));
    // The first test is needed because 0 % step is 0, which would bring the offer up before any
    // battle; step > 0 keeps the remainder from dividing by zero. A step of 3 shows it at 3, 6 and
    // 9 battles.
    if (total >= 1 && (step == -1 || (step > 0 && total % step == 0)))
        Show(std::to_string(total), std::move(onBuySuccess));
    // Says that the offer is still unowned, not that the popup was shown.
    return true;
}

void Show(const std::string& location, Action<bool> onBuySuccess) {
    PopupBuyX2Offer::getInstance().Show(
        {.shopItem = kShopItem,
         .title =
             LanguageUtils::GetLocalizeString("x2_season_event_token_title", "X2 Event Token", LanguageCategory::Shop),
         .desc = LanguageUtils::GetLocalizeString("x2_season_event_token_desc",
                                                  "Drop X2 Event Token from Battle mode in this season.",
                                                  LanguageCategory::Shop),
         .icon = TokenPicture(),
         .location = location,
         .showEvent = "season_event_buy_x2_token_show",
         .clickEvent = "season_event_buy_x2_token_click",
         .successEvent = "season_event_buy_x2_token_success",
         .isOwned = [] { return SeasonEventUtils::IsBoughtX2SeasonEventToken(); },
         .isOpen = [] { return SeasonEventManager::CheckSeasonEventAvailable(); },
         .markOwned =
             [] {
                 // The flag lives in the season's progress, so the game data is saved at once to
                 // keep the purchase.
                 DBHelper::GetSeasonEventData()->buy_x2_token_battle = 1;
                 DBHelper::SaveGameData(DBHelper::GetGameData());
             }},
        std::move(onBuySuccess));
}

}  // namespace SeasonX2TokenOffer
