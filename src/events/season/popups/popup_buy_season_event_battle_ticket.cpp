#include "events/season/popups/popup_buy_season_event_battle_ticket.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_slider.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/season_event_manager.h"
#include "events/season/season_event_utils.h"
#include "foundation/text/language_utils.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_buy_ruby.h"
#include "rules/season_event/season_event_rules.h"

void PopupBuySeasonEventBattleTicket::Show() {
    SingletonPopup::Show();
    if (first_load) {
        first_load = false;
        txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_battle_title",
                                                           "Purchase Battle Ticket", LanguageCategory::SeasonEvent));
        txtDesc->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_battle_desc",
                                                          "Use Gems to buy more Battle Tickets?",
                                                          LanguageCategory::SeasonEvent));
        tokenPrice = SeasonEventUtils::GetSeasonEventBattleTicketPrice();
        buy_limit = std::max(1, SeasonEventManager::GetMaxDailyBattleChance());
        currentBuyCount = 1;
    }
    UpdateUI();
    slider->SetValue(0);
}

void PopupBuySeasonEventBattleTicket::UpdateUI() {
    slider->SetRange(1, static_cast<float>(buy_limit), true);
    currentBuyCount = std::clamp(currentBuyCount, 1, buy_limit);
    slider->SetValueWithoutNotify(static_cast<float>(currentBuyCount));
    txtBuyCount->SetText(std::to_string(currentBuyCount));
    txtPrice->SetText(std::to_string(tokenPrice * currentBuyCount));
}

void PopupBuySeasonEventBattleTicket::OnClickAddToken() {
    currentBuyCount = std::min(currentBuyCount + 1, buy_limit);
    UpdateUI();
}

void PopupBuySeasonEventBattleTicket::OnClickSubToken() {
    currentBuyCount = std::max(currentBuyCount - 1, 1);
    UpdateUI();
}

void PopupBuySeasonEventBattleTicket::OnSliderChange(float value) {
    currentBuyCount = static_cast<int>(value);
    UpdateUI();
}

void PopupBuySeasonEventBattleTicket::OnClickBuy() {
    const auto gameData = DBHelper::GetGameData();
    const int64_t price = int64_t{tokenPrice} * currentBuyCount;
    if (gameData->ruby < price) {
        PopupBuyRuby::Show(static_cast<int>(price - gameData->ruby), false, {});
        return;
    }
    if (OfflineLogic::BuySeasonEventBattleTicket(currentBuyCount, tokenPrice).success != 1) return;
    currentBuyCount = 1;
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    UpdateUI();
    Hide();
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateUIBattle();
}
