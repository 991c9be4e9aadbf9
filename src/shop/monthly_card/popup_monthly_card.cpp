/*
 * Shows the two monthly cards, sells them and hands out their daily rubies. Show brings the saved
 * status up to date and loads the shop rows before it draws, since UpdateCard reads both. Rows and
 * card views are found by the value of MonthlyCardType. Buying and claiming are coroutines that
 * share m_Busy, so one at a time runs for both cards; each changes the saved card inside its
 * claim's mark callback and then draws again.
 */
#include "shop/monthly_card/popup_monthly_card.h"

#include "analytics/log/shop_log.h"
#include "data/offers/monthly_card_utils.h"
#include "data/patrol/patrol_data.h"
#include "data/rewards/item_reward_data.h"
#include "data/save/progress.h"
#include "data/shop/shop.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "platform/app_store.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"
#include "shop/offers/offer_popup.h"
#include "shop/purchase/store_purchase.h"
#include "shop/purchase/take_pack.h"

using namespace OfferViews;

namespace {

// Returns a reference into the saved progress, so Unlock and SetClaimTime change the save itself
// and not a copy. It needs monthly_card_data to be set, and any type other than the super card
// gives the plain one.
MonthlyCardModel& ModelOf(MonthlyCardType cardType) {
    MonthlyCardUserData& cards = *DBHelper::Progress().monthly_card_data;
    return cardType == MonthlyCardType::SuperMonthlyCard ? cards.m_SuperMonthlyCard : cards.m_MonthlyCard;
}

// The cast cuts off the fraction, so 12.9 is shown as 12; a share such as 0.25 has to be turned
// into 25 by the caller.
std::string Bonus(std::string_view key, double value) {
    return StringUtils::Replace(LanguageUtils::GetLocalizeShort(key, LanguageCategory::MonthlyCard), "{VALUE}",
                                std::to_string(static_cast<int>(value)));
}

void ShowRubies(const Ref<ItemReward>& icon, int ruby) {
    if (icon) icon->SetData(ItemRewardData(RewardType::ruby, ruby));
}

}  // namespace

void PopupMonthlyCard::Show() {
    SingletonPopup::Show();
    InitData();
    UpdateUI();
}

void PopupMonthlyCard::InitData() {
    // Has to run before the drawing, because the choice between the buy and claim buttons goes by
    // the saved status and not by the time left.
    MonthlyCardUtils::UpdateMonthlyCardStatus();
    // The order must follow the values of MonthlyCardType, which index this array; swapped rows
    // would show and charge one card's price for the other.
    m_Rows = {DBHelper::GetShopByNameCode("MonthlyCard"), DBHelper::GetShopByNameCode("SuperMonthlyCard")};
}

void PopupMonthlyCard::UpdateUI() {
    UpdateUI_MonthlyCard();
    UpdateUI_SuperMonthlyCard();
}

void PopupMonthlyCard::UpdateCard(MonthlyCardType cardType) {
    const auto index = static_cast<size_t>(cardType);
    const Shared<DBShopItem>& row = m_Rows[index];
    // Without its row or the game data, a card keeps what it showed before. The check also comes
    // before ModelOf, which reads the saved progress.
    if (!row || !DBHelper::GetGameData()) return;
    const CardView& view = m_Cards[index];
    const MonthlyCardModel& card = ModelOf(cardType);
    const MonthlyCardModelConfig config = MonthlyCardUtils::GetMonthlyCardConfig(cardType);
    ShowRubies(view.dailyReward, config.m_DailyRewardRuby);
    ShowRubies(view.purchaseReward, config.m_PurchaseRewardRuby);
    // Any status but Unpurchased counts as running. The claim button then stays in place of the
    // buy button, and CanClaimDailyReward decides only whether it reacts.
    const bool running = card.m_Status != MonthlyCardStatus::Unpurchased;
    ShowIf(view.btnBuy, !running);
    ShowIf(view.btnClaim, running);
    if (const Ref<UiButton> claim = view.btnClaim ? view.btnClaim->Get<UiButton>() : Ref<UiButton>{})
        claim->SetInteractable(MonthlyCardUtils::CanClaimDailyReward(cardType));
    SetText(view.txtPrice, StorePurchase::PriceLabel(*row));
    if (view.txtStatus) {
        view.txtStatus->SetText(
            running ? LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ":" +
                          MyUtils::FormatTimeSecondsSimple(static_cast<int>(card.GetTimeRemainBySecond()))
                    : LanguageUtils::GetLocalizeShort("unpurchased", LanguageCategory::MonthlyCard));
        // Dark on the card's paper, where white would not read.
        view.txtStatus->SetColor(running ? MyUtils::ParseColor("2e9e5b") : kit::palette::kInk);
    }
    // A float fraction such as 0.29 times 100 falls a hair short of 29; the nudge keeps the truncation from
    // dropping a whole percent.
    SetText(view.txtPatrol, Bonus("patrol_reward", double{config.m_Bonus_PatrolEarning} * 100 + 1e-4));
    SetText(view.txtQuickPatrol, Bonus("quick_patrol_reward", config.m_Bonus_QuickPatrols));
    SetText(view.txtStamina, Bonus("stamina_reward", config.m_Bonus_MaxStamina));
    SetText(view.txtChest, Bonus("chest_reward", config.m_Bonus_S_Grade_Chance));
}

// Takes the store product first and grants the card's reward only once a purchase came back. The
// click is logged before the store is asked, so it is recorded for purchases that fail too.
Task<> PopupMonthlyCard::DoUnlockMonthlyCard(MonthlyCardType cardType) {
    const Shared<DBShopItem> row = m_Rows[static_cast<size_t>(cardType)];
    if (m_Busy || !row || !row->data) co_return;
    m_Busy = true;
    const std::string name = EnumName(cardType);
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    TKGameLog::LogEvent("click_buy_" + name, {{"level", gameData->level}, {"iap_id", row->data->iap_id}});
    const std::optional<PurchaseItemData> purchase =
        co_await ShopPacks::TakeProduct(row->data->iap_id, row->data->price, "shop");
    // No purchase means no grant and no unlock; only the flag is lowered, so that the player can
    // try again.
    if (!purchase) {
        m_Busy = false;
        co_return;
    }
    const int quickPatrols = MonthlyCardUtils::GetMonthlyCardConfig(cardType).m_Bonus_QuickPatrols;
    co_await ClaimTail::Claim({.location = "claim_purchased_" + name,
                               .bundle = MonthlyCardUtils::GetPurchasedReward(cardType),
                               .mark = [cardType, quickPatrols, name, purchase = *purchase] {
                                   // The callback holds copies and not the popup, and looks the
                                   // card up again when it runs, so it does not depend on the
                                   // popup still being there.
                                   ModelOf(cardType).Unlock();
                                   TKGameLog::LogPurchaseEvent("purchase_" + name, {}, purchase);
                                   // Both quick patrol counters get the full bonus at once: with a
                                   // bonus of 2, counters at 1 and 0 become 3 and 2. Without
                                   // patrol data this step is skipped.
                                   if (const Shared<PatrolData>& patrol = DBHelper::Progress().patrol_data) {
                                       patrol->quick_patrol_time_left_ad += quickPatrols;
                                       patrol->quick_patrol_time_left_stamina += quickPatrols;
                                   }
                               }});
    m_Busy = false;
    // The popup may have been destroyed during the awaits, and then there is nothing left to draw.
    if (!m_IsDestroyed) UpdateUI();
}

Task<> PopupMonthlyCard::DoClaimDailyReward(MonthlyCardType cardType) {
    // Asks again whether the reward is due and does not rely on the button's state, so a call with
    // nothing to claim ends before any grant.
    if (m_Busy || !MonthlyCardUtils::CanClaimDailyReward(cardType)) co_return;
    m_Busy = true;
    const std::string event = "claim_daily_" + EnumName(cardType);
    // Read before the claim because the claim's own data needs the day, while the logged day is
    // the one that SetClaimTime returns.
    const int day = ModelOf(cardType).GetCurrentDay();
    co_await ClaimTail::Claim({.location = event,
                               .customData = {{"day_claim", std::to_string(day)}},
                               .bundle = MonthlyCardUtils::GetDailyReward(cardType),
                               .mark = [cardType, event] {
                                   // Marking the day as claimed is part of the claim and comes
                                   // before the redraw, so that CanClaimDailyReward is asked about
                                   // the new state.
                                   const int claimed = ModelOf(cardType).SetClaimTime();
                                   TKGameLog::LogEvent(event, {{"day_claim", claimed}});
                               }});
    m_Busy = false;
    if (!m_IsDestroyed) UpdateUI();
}
