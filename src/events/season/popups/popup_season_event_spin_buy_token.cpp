#include "events/season/popups/popup_season_event_spin_buy_token.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/text/language_utils.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_buy_ruby.h"
#include "rewards/claim/claim_tail.h"
#include "rules/season_event/season_event_rules.h"

void PopupSeasonEventSpinBuyToken::Show() {
    SingletonPopup::Show();
    if (first_load) {
        first_load = false;
        txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_token_title", "Purchase Spin",
                                                           LanguageCategory::SeasonEvent));
        txtDesc->SetText(LanguageUtils::GetLocalizeString(
            "season_event_purchase_token_desc", "Use Gems to buy Summer Pearl?", LanguageCategory::SeasonEvent));
        tokenPrice = DBHelper::GetConfigInt("season_event_token_price", 100);
        buy_limit = std::max(1, DBHelper::GetConfigInt("buy_season_event_token_limit", 100));
        currentBuyCount = 1;
    }
    UpdateUI();
    slider->SetValue(0);
}

void PopupSeasonEventSpinBuyToken::UpdateUI() {
    slider->SetRange(1, static_cast<float>(buy_limit), true);
    currentBuyCount = std::clamp(currentBuyCount, 1, buy_limit);
    slider->SetValueWithoutNotify(static_cast<float>(currentBuyCount));
    txtBuyCount->SetText(std::to_string(currentBuyCount));
    txtPrice->SetText(std::to_string(tokenPrice * currentBuyCount));
}

void PopupSeasonEventSpinBuyToken::OnClickAddToken() {
    currentBuyCount = std::min(currentBuyCount + 1, buy_limit);
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::OnClickSubToken() {
    currentBuyCount = std::max(currentBuyCount - 1, 1);
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::OnSliderChange(float value) {
    currentBuyCount = static_cast<int>(value);
    UpdateUI();
}

void PopupSeasonEventSpinBuyToken::OnClickBuy() {
    const auto gameData = DBHelper::GetGameData();
    const int64_t price = int64_t{tokenPrice} * currentBuyCount;
    if (!gameData) return;
    if (gameData->ruby < price) {
        PopupBuyRuby::Show(static_cast<int>(price - gameData->ruby), false, {});
        return;
    }
    const BaseRewardResponse response = OfflineLogic::BuySeasonEventToken(currentBuyCount, tokenPrice);
    if (response.success != 1) return;
    currentBuyCount = 1;
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    UpdateUI();
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateUISpin();
    ClaimTail::Finish(response.data, {});
}
