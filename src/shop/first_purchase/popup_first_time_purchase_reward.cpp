/*
 * Runs the first-purchase gift popup: it shows the gift's box with either the claim button or the
 * way to the shop, and grants the gift on claim. Show reads the save into m_CanClaim, and the
 * buttons and texts follow that flag until the next Show. Claim asks the save again instead of
 * trusting the flag, closes the popup and leaves the granting to ClaimTail.
 */
#include "shop/first_purchase/popup_first_time_purchase_reward.h"

#include "data/enums/game_feature.h"
#include "data/offers/purchase_reward.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/loot/gacha_manager.h"

void PopupFirstTimePurchaseReward::Show() {
    SingletonPopup::Show();
    // A gift already taken closes the popup before the event is logged and before the language
    // receiver is added.
    if (DBHelper::CheckHasClaimedFirstPurchaseReward()) return Hide();
    m_CanClaim = DBHelper::CheckCanClaimFirstPurchaseReward();
    TKGameLog::LogEvent("first_purchase_reward_show");
    // The receiver rewrites the texts when the language changes while the popup is open; Hide
    // takes it off again.
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &PopupFirstTimePurchaseReward::UpdateText);
    UpdateUI();
}

// Home's button goes with a gift that has been taken.
void PopupFirstTimePurchaseReward::Hide() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_FirstPurchaseReward();
    SingletonPopup::Hide();
}

void PopupFirstTimePurchaseReward::UpdateUI() {
    // Each ref is tested before use, so a layout that lacks one of these nodes still works.
    if (m_GachaBoxItem) m_GachaBoxItem->ShowGachaBox(firstPurchaseBoxName);
    if (m_BtnClaim) m_BtnClaim->SetActive(m_CanClaim);
    if (m_BtnGoToShop) m_BtnGoToShop->SetActive(!m_CanClaim);
    UpdateText();
}

void PopupFirstTimePurchaseReward::UpdateText() {
    // Both variants of each text come from the Shop category, with the English words passed as the
    // fallback.
    const auto text = [](std::string_view key, std::string_view fallback) {
        return LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Shop);
    };
    if (m_LbTitle)
        m_LbTitle->SetText(m_CanClaim ? text("first_purchase_reward_claim_title_msg", "First purchasing gifts")
                                      : text("first_purchase_reward_title", "Top up for amazing gifts"));
    if (m_LbDesc)
        m_LbDesc->SetText(m_CanClaim ? text("first_purchase_reward_claim_msg", "Thanks for your purchasing!")
                                     : text("first_purchase_reward_desc",
                                            "Top up in any event to get the 1-time only rewards below!"));
}

void PopupFirstTimePurchaseReward::ClickClaim() {
    // The returned Task is dropped, so nothing here waits for the claim to end.
    Claim();
}

Task<> PopupFirstTimePurchaseReward::Claim() {
    // A second tap finds the gift claimed.
    if (!DBHelper::CheckCanClaimFirstPurchaseReward()) {
        Hide();
        co_return;
    }
    TKGameLog::LogEvent("first_purchase_reward_click_claim");
    const Shared<OfferData> gift = GachaManager::OpenGachaBox(firstPurchaseBoxName, 1, 0, nullptr, 1);
    Hide();
    // The mark is handed over as a callback for ClaimTail to run. It captures nothing, so it does
    // not depend on this popup, which is hidden by then.
    co_await ClaimTail::Claim({.location = "FirstPurchaseReward", .bundle = gift, .mark = [] {
                                   ++DBHelper::Progress().claim_first_purchase_reward;
                               }});
}

void PopupFirstTimePurchaseReward::ClickGoToShop() {
    TKGameLog::LogEvent("first_purchase_reward_click_go_to_shop");
    HomeScreen::GoToFeature(GameFeature::Shop);
    Hide();
}
