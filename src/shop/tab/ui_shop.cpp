/*
 * Routes shop changes to the sections they touch. Showing the tab either redraws everything or
 * just refreshes what time may have changed, then subscribes to the money, item and
 * equipment-offer events until it is hidden. An item event names a row, whose category picks the
 * section to redraw. Unlocks are applied separately by switching whole sections on and off, and
 * scrolling relies on that state to skip closed ones.
 */
#include "shop/tab/ui_shop.h"

#include "data/features/game_features_facts.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_scroll.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/tabs/button_tab.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/tab/scene_shop.h"
#include "shop/tab/shop_offer.h"
#include "shop/tab/shop_sections.h"

namespace {

// The levels above which the two tab buttons come.
constexpr int kShardTabLevel = 3;
constexpr int kChestTabLevel = 1;

// Returns true just when the section's state was switched; a missing section or one already in
// that state counts as no change, which spares a layout rebuild.
template <class Section>
bool ShowSection(const Ref<Section>& section, bool shown) {
    if (!section || section->GetNode().IsActiveSelf() == shown) return false;
    section->GetNode().SetActive(shown);
    return true;
}

}  // namespace

void UIShop::Show() {
    GetNode().SetLocalScale(1);
    SetActive(true);
    CheckAvailability();
}

void UIShop::Hide() {
    SetActive(false);
}

void UIShop::CheckAvailability() {
    using GameFeaturesUtils::CanUnlockShopCategory;
    bool changed = ShowSection(shopDailyDeals, CanUnlockShopCategory(ShopCategory::Daily));
    // The call stands left of the || so that it still runs when an earlier section has changed;
    // the other way round, short-circuiting would skip it.
    changed = ShowSection(shopHeroShard, CanUnlockShopCategory(ShopCategory::HeroShard)) || changed;
    changed = ShowSection(shopHero, CanUnlockShopCategory(ShopCategory::Hero)) || changed;
    changed = ShowSection(shopAlchemy, CanUnlockShopCategory(ShopCategory::Alchemy)) || changed;
    // The stack closes up at once, with no gap where a section was.
    if (changed && shopScroll) UiRect::RebuildLayout();
}

void UIShop::OnEnable() {
    if (_SceneShop) _SceneShop->scrollRect = shopScroll;
    CheckAvailability();
    // A full redraw covers the resets too, as UpdateItem runs both daily checks itself.
    if (m_IsFirstLoad || forceUpdateShop) {
        UpdateItem({});
        forceUpdateShop = false;
    } else {
        // Both checks run into their own variables before the ||, so a reset of the ad counts
        // cannot keep the free claims from being checked.
        const bool watchReset = ShopUtils::CheckShopItemDailyWatch();
        const bool freeReset = ShopUtils::CheckShopItemDailyFree();
        if (watchReset || freeReset) {
            if (shopDailyDeals) shopDailyDeals->UpdateUI();
            if (shopGold) shopGold->UpdateUI();
        }
        if (shopChest) shopChest->UpdateUI();
    }
    MessageBus::AddReceiver(this, GameEvent::UPDATE_MONEY, &UIShop::OnUpdateMoney);
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_UPDATE_ITEM, &UIShop::OnShopUpdateItem);
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_UPDATE_S_EQUIPMENT_OFFER, &UIShop::OnShopUpdateEquipmentOffer);
    // Called by hand because the tab hears no events while hidden, and the player's level may have
    // risen meanwhile.
    OnUpdateMoney();
}

// This list mirrors the receivers added in OnEnable; an event added there belongs here too.
void UIShop::OnDisable() {
    for (const char* event :
         {GameEvent::UPDATE_MONEY, GameEvent::EVENT_SHOP_UPDATE_ITEM, GameEvent::EVENT_SHOP_UPDATE_S_EQUIPMENT_OFFER})
        MessageBus::RemoveReceiver(this, event);
}

void UIShop::UpdateItem(const std::string& nameCode) {
    // Leaves m_IsFirstLoad set, so the next showing tries the full redraw again.
    if (!DBHelper::GetGameData()) return;
    ShopUtils::CheckShopItemDailyWatch();
    ShopUtils::CheckShopItemDailyFree();
    const Shared<DBShopItem> row = DBHelper::GetShopByNameCode(nameCode);
    if (!row) {
        m_IsFirstLoad = false;
        return UpdateUIAllShop();
    }
    // A purchase elsewhere may still leave a chest free or open to an ad, so the chests are
    // redrawn as well. A chest row is left to the line below, which would otherwise draw it a
    // second time.
    if (ShopUtils::HasFreeOrAdsChest() && row->category != EnumName(ShopCategory::Chest) && shopChest)
        shopChest->UpdateUI();
    // The row holds its category as text, so it is compared with the enum's name.
    const auto is = [&row](ShopCategory category) { return row->category == EnumName(category); };
    if (is(ShopCategory::Chest) && shopChest) shopChest->UpdateUI(nameCode);
    if (is(ShopCategory::Ruby) && shopGem) shopGem->UpdateUI(nameCode, 0);
    if (is(ShopCategory::Gold) && shopGold) shopGold->UpdateUI(nameCode);
    if (is(ShopCategory::Offers) && shopOffer) shopOffer->UpdateUI(nameCode);
    if (is(ShopCategory::WeaponS) && shopWeaponS) shopWeaponS->UpdateUI(nameCode);
    if (is(ShopCategory::Hero) && shopHero) shopHero->UpdateUI(nameCode);
    if (is(ShopCategory::Daily) && shopDailyDeals) shopDailyDeals->UpdateUI(nameCode);
    if (is(ShopCategory::SpecialChest) && shopSpecialChest) shopSpecialChest->UpdateUI(nameCode);
    if (is(ShopCategory::HeroShard) && shopHeroShard) shopHeroShard->UpdateUI(nameCode);
    if (is(ShopCategory::Alchemy) && shopAlchemy) shopAlchemy->UpdateUI(nameCode);
}

void UIShop::UpdateUIAllShop() {
    if (shopChest) shopChest->UpdateUI();
    if (shopDailyDeals) shopDailyDeals->UpdateUI();
    if (shopGem) shopGem->UpdateUI({}, 0);
    if (shopGold) shopGold->UpdateUI();
    if (shopOffer) shopOffer->UpdateUI();
    if (shopWeaponS) shopWeaponS->UpdateUI();
    if (shopHero) shopHero->UpdateUI();
    if (shopSpecialChest) shopSpecialChest->UpdateUI();
    if (shopHeroShard) shopHeroShard->UpdateUI();
    if (shopAlchemy) shopAlchemy->UpdateUI();
}

// An empty or unknown name code finds no row and so redraws every section.
void UIShop::OnShopUpdateItem(const Message& message) {
    UpdateItem(message.Get<std::string>("name_code"));
    RecheckBadge();
}

void UIShop::OnShopUpdateEquipmentOffer() {
    if (shopWeaponS) shopWeaponS->UpdateOffers();
    RecheckBadge();
}

void UIShop::RecheckBadge() {
    if (HomeScreen* home = HomeScreen::Live()) home->CheckNotiFeature_Shop();
}

// Despite the event, what counts here is the level: the chest tab opens from level 2 and the shard
// tab from level 4. Nothing here disables a tab again.
void UIShop::OnUpdateMoney() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData) return;
    if (gameData->level > kShardTabLevel && _shard) _shard->SetDisable(false);
    if (gameData->level > kChestTabLevel && _Chest) _Chest->SetDisable(false);
}

// Position 1 is the top of the scroll and 0 the bottom. Gold is the last section, so it needs no
// measuring; the offer carousels have no case and go to the top, as does a section that was never
// bound.
void UIShop::ScrollToCategory(ShopCategory category) {
    if (!shopScroll) return;
    Node* section = nullptr;
    switch (category) {
        case ShopCategory::Gold:
            return shopScroll->SetVerticalPosition(0);
        case ShopCategory::SpecialChest:
            section = shopSpecialChest ? &shopSpecialChest->GetNode() : nullptr;
            break;
        case ShopCategory::Chest:
            section = shopChest ? &shopChest->GetNode() : nullptr;
            break;
        case ShopCategory::Ruby:
            section = shopGem ? &shopGem->GetNode() : nullptr;
            break;
        case ShopCategory::Daily:
            section = shopDailyDeals ? &shopDailyDeals->GetNode() : nullptr;
            break;
        case ShopCategory::HeroShard:
            section = shopHeroShard ? &shopHeroShard->GetNode() : nullptr;
            break;
        case ShopCategory::Alchemy:
            section = shopAlchemy ? &shopAlchemy->GetNode() : nullptr;
            break;
        default:
            break;
    }
    if (!section) return shopScroll->SetVerticalPosition(1);
    // A section that the player's level has not opened yet is nowhere to go.
    if (!section->IsActiveSelf()) return;
    // The section's heading at the top of the view, with nothing of the section above it showing.
    UiRect::RebuildLayout();
    // Sizes are read after the rebuild, since a section just shown or filled could still have its
    // old ones.
    const float view = shopScroll->GetRect().Size().y;
    // The anchor is where the section's middle lands in the view. A section 400 high in a view of
    // 1000 gives 200 / 1000 = 0.2, which puts its top edge at the view's top. A view with no
    // height yet takes 0.5 and avoids dividing by zero.
    shopScroll->ScrollTo(*section, view > 0 ? UiRect::Of(*section).Size().y / 2 / view : 0.5f);
}

namespace {

// Set once, before main, by loadout.
constinit void (*gChestReview)() = nullptr;

}  // namespace

void UIShop::SetChestReview(void (*open)()) {
    gChestReview = open;
}

void UIShop::OnClickReviewBanner() {
    gChestReview();
}
