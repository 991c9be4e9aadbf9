/*
 * Fills in the shared count popup for event tokens. Buy returns only a bool to the base class, so
 * it leaves the rules' response in m_Bought, and Bought, which the base calls next, takes it out
 * and passes its rewards on.
 */
#include "events/season/popups/popup_season_event_spin_buy_token.h"

#include <utility>

#include "data/config/config_values.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/text/language_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rules/season_event/season_event_rules.h"

void PopupSeasonEventSpinBuyToken::FirstShow() {
    txtTitle->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_token_title", "Purchase Spin",
                                                       LanguageCategory::SeasonEvent));
    txtDesc->SetText(LanguageUtils::GetLocalizeString("season_event_purchase_token_desc",
                                                      "Use Gems to buy Summer Pearl?", LanguageCategory::SeasonEvent));
    // Price of one token; the base multiplies it by the count, so at the default of 100 three
    // tokens cost 300.
    tokenPrice = DBHelper::GetConfigInt("season_event_token_price", 100);
    buy_limit = DBHelper::GetConfigInt("buy_season_event_token_limit", 100);
}

bool PopupSeasonEventSpinBuyToken::Buy() {
    BaseRewardResponse response = OfflineLogic::BuySeasonEventToken(currentBuyCount, tokenPrice);
    // A refusal leaves m_Bought as it was, and the base then skips Bought.
    if (response.success != 1) return false;
    m_Bought = std::move(response);
    return true;
}

void PopupSeasonEventSpinBuyToken::Bought() {
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateUISpin();
    // The exchange empties the member before the rewards are handed on, so one response cannot be
    // shown twice.
    const std::optional<BaseRewardResponse> bought = std::exchange(m_Bought, std::nullopt);
    if (bought) ClaimTail::Finish(bought->data, {});
}
