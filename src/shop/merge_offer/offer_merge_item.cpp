/*
 * Draws the home button from what OfferMergeUtils says about the worn weapon, and hides it when
 * there is nothing to offer; a tap opens the popup and then draws the button again.
 */
#include "shop/merge_offer/offer_merge_item.h"

#include "data/rewards/item_reward_data.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "shop/merge_offer/offer_merge_utils.h"
#include "shop/merge_offer/popup_offer_merge.h"

void OfferMergeItem::UpdateUI() {
    const Shared<ItemRewardData> weapon =
        OfferMergeUtils::CheckShouldShow() ? OfferMergeUtils::GetCurOfferRewardData() : nullptr;
    SetActive(weapon != nullptr);
    if (!weapon) return;
    m_Rarity = weapon->rarity;
    if (m_Frame) m_Frame->SetSprite(GameUtils::LoadImageItemByRarity(weapon->rarity));
    if (m_Picture) m_Picture->SetSprite(GameUtils::LoadWeaponSprite(weapon->e_name_code, true, false, false));
    UpdateTime();
}

void OfferMergeItem::UpdateTime() {
    // The callback holds its own copy of the rarity, so UpdateUI must set m_Rarity before it
    // starts the countdown.
    m_Countdown.Start(*this, m_LbTimeRemain,
                      [rarity = m_Rarity] { return OfferMergeUtils::GetTimeRemainDisplay(rarity, true); });
}

void OfferMergeItem::OnClickItem() {
    PopupOfferMerge::TryToShow();
    UpdateUI();
}
