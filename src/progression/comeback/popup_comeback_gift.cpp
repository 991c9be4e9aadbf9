/*
 * Shows the comeback gift and claims it on a tap, closing afterwards whether or not the claim
 * succeeded.
 */
#include "progression/comeback/popup_comeback_gift.h"

#include "engine/scene/message_bus.h"
#include "progression/comeback/comeback_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/offer_mgr.h"

void PopupComebackGift::Show() {
    gift = ComebackUtils::GiftBundle();
    // Goes through ClosePopup even though nothing was shown, so that whoever waits for
    // "OnCloseComebackGift" still hears it.
    if (!gift) return ClosePopup();
    SingletonPopup::Show();
    OfferMgr::Show(gift, *rewardHolder);
}

void PopupComebackGift::ClickReceive() {
    if (!m_Receiving) Receive();
}

Task<> PopupComebackGift::Receive() {
    // Set before the claim, so further taps during the reveal are ignored.
    m_Receiving = true;
    const BaseRewardResponse answer = ComebackUtils::ClaimGift();
    if (answer.success < 1) {
        // Taken already, or nothing to give: there is nothing left to show.
        ClosePopup();
        co_return;
    }
    co_await ClaimTail::Finish(answer.data, {.location = ComebackUtils::kLocation});
    ClosePopup();
}

void PopupComebackGift::ClosePopup() {
    RemovePopup();
    MessageBus::Post("OnCloseComebackGift");
}
