/*
 * Runs the shop's offer carousels and a drifting offer button. A ShopOffer reads the rows of its
 * category, leaves out those not yet open or sold out, and builds a card for each of the rest. A
 * card fetches its status from ShopUtils and draws its box, price and time window. Its buy button
 * only posts an event, whereas the free claim by watching ads is counted and paid out here. The
 * selected index and the two card lists must stay in step, because scrolling and arrows depend on
 * them.
 */
#include "shop/tab/shop_offer.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/config/game_config_manager.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "data/shop/shop.h"
#include "engine/render/sprite.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/remote_images.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/text/language_utils.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/dynamic_scroll_view.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/loot/gacha_manager.h"
#include "rules/shop/offer_fuse.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/store_purchase.h"
#include "shop/tab/shop_texts.h"

namespace {

constexpr char kPackPrefix[] = "Pack";
constexpr float kDriftSeconds = 5;

bool IsUnit(std::string_view unit, ShopPriceUnit member) {
    return unit == EnumName(member);
}

// Also proves that offer_fuse is set, which callers rely on when they dereference it straight
// after.
bool IsFuseOnOffer(const DBShopItem& row) {
    return row.cond_type == "Fuse" && OfferFuseMgr::offer_fuse;
}

// A pack named "Pack" and a number opens at that world.
bool WaitsForWorld(const DBShopItem& row) {
    // "Pack3" is held back at best world 2 and appears at 3. A name without the prefix, or with no
    // number after it, is not held back.
    const size_t at = row.name_code.find(kPackPrefix);
    if (at == std::string::npos) return false;
    const std::optional<int> world = StringUtils::TryParseInt(std::string_view(row.name_code).substr(4));
    return world && UserData::GetBestWorld() < *world;
}

// A max_buy below 1 means no limit. With a limit of 2, the row drops out once two purchases are
// counted.
bool SoldOut(const DBShopItem& row) {
    return row.data && row.data->max_buy >= 1 && DBHelper::GetShopBuy(row.name_code) >= row.data->max_buy;
}

}  // namespace

void ShopOfferItem::SetShopItem(Shared<DBShopItem> row) {
    m_Row = std::move(row);
    OnlyUpdateUI();
}

// The full redraw. UpdateStatus reads m_Status, so the status has to be fetched before it;
// ReloadShopItem is the lighter way when only the price may have changed.
void ShopOfferItem::OnlyUpdateUI() {
    if (!m_Row || !m_Row->data) return;
    UpdateTexts();
    m_Status = ShopUtils::GetChestStatus(*m_Row);
    if (gachaBoxItem) {
        // A running fuse offer brings its own contents, so the row's box is not shown for it.
        if (IsFuseOnOffer(*m_Row)) {
            gachaBoxItem->ShowOfferData(OfferFuseMgr::offer_fuse->GetOfferData());
        } else {
            gachaBoxItem->ShowGachaBox(m_Row->box);
        }
    }
    if (iconPack) {
        iconPack->GetNode().SetActive(!m_Row->data->icon.empty() && m_Row->category != EnumName(ShopCategory::Hero) &&
                                      m_Row->category != EnumName(ShopCategory::WeaponS));
        if (!m_Row->data->icon.empty()) iconPack->SetSprite(Sprite::Load("Images/Shop/" + m_Row->data->icon));
    }
    // Comes after the icon is set, because the completion callback may hide that icon and a later
    // SetActive would bring it back.
    if (bg) GameUtils::LoadShopOfferItemBG(bg->GetNode(), *m_Row, Bind(this, &ShopOfferItem::OnLoadBGImageComplete));
    // A multiple of 1 or less is no gain to advertise, so the badge reads "HOT"; a multiple of 3
    // reads "x3".
    txtMultiple->SetText(m_Row->data->multiple <= 1 ? std::string("HOT")
                                                    : "x" + StringUtils::ToText(m_Row->data->multiple));
    if (icBonus) icBonus->SetActive(m_Row->category != EnumName(ShopCategory::WeaponS));
    UpdateTime();
    UpdateStatus();
    UpdateUnlockAd();
}

// A background of the pack's own stands in for its icon; the shared chapter banner does not.
void ShopOfferItem::OnLoadBGImageComplete(bool ok) {
    // The picture may arrive after the card was switched off or while it has no row to compare
    // with.
    if (!GetNode().IsActive() || !m_Row || !m_Row->data) return;
    const std::string& picture = m_Row->data->bg_img;
    if (ok && iconPack && !picture.empty() && picture.find("chapter_banner") == std::string::npos)
        iconPack->GetNode().SetActive(false);
}

void ShopOfferItem::ReloadShopItem() {
    if (!m_Row) return;
    m_Status = ShopUtils::GetChestStatus(*m_Row);
    UpdateStatus();
}

std::string ShopOfferItem::GetNameCode() const {
    return m_Row ? m_Row->name_code : std::string();
}

void ShopOfferItem::UpdateTexts() {
    if (!m_Row) return;
    txtName->SetText(ShopTexts::Name(m_Row->name_code));
    std::string description = ShopTexts::Description(m_Row->name_code);
    if (IsFuseOnOffer(*m_Row))
        description = StringUtils::Format(description, ShopTexts::Name(OfferFuseMgr::offer_fuse->itemNameCode));
    txtDesc->SetText(description);
}

// Outside the offer's window the whole layout is hidden and its text left alone. Time left is cut
// to whole minutes, so 90 seconds count as 1.
void ShopOfferItem::UpdateTime() {
    const DateTime now = MyTimeManager::Now();
    const ShopOfferUtils::TimeOffer window = ShopUtils::GetTimeOffer(*m_Row, now);
    if (timeLayout) timeLayout->SetActive(window.open);
    if (!window.open) return;
    const int minutes = static_cast<int>((window.end - now).TotalMinutes());
    txtTime->SetText(StringUtils::Format(LanguageUtils::GetLocalizeString("end_in", "Ends in {0}"),
                                         MyUtils::FormatTimeDayOrHour(minutes)));
}

// An empty unit leaves the card as last drawn. Otherwise the old price starts hidden and the usd
// branch alone shows it, so it does not linger when a card moves to another kind of price.
void ShopOfferItem::UpdateStatus() {
    const std::string& unit = m_Status.price_unit;
    if (unit.empty()) return;
    if (oldPriceHolder) oldPriceHolder->SetActive(false);
    if (iconPrice) iconPrice->GetNode().SetActive(!IsUnit(unit, ShopPriceUnit::usd));
    const ShopItemData& data = *m_Row->data;
    if (IsUnit(unit, ShopPriceUnit::ad)) {
        iconPrice->SetSprite(Sprite::Load(kit::icons::kVideo));
        txtPrice->SetText(LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Common));
    } else if (IsUnit(unit, ShopPriceUnit::ruby) || IsUnit(unit, ShopPriceUnit::gold)) {
        iconPrice->SetSprite(Sprite::Load(IsUnit(unit, ShopPriceUnit::gold) ? kit::icons::kGold : kit::icons::kRuby));
        txtPrice->SetText(ShopTexts::Plain(m_Status.price));
    } else if (IsUnit(unit, ShopPriceUnit::key_gold) || IsUnit(unit, ShopPriceUnit::key_silver)) {
        // A silver price shows the silver keys, which are the ones that the sale takes.
        const char* key = IsUnit(unit, ShopPriceUnit::key_gold) ? "gold" : "silver";
        iconPrice->SetSprite(Sprite::Load(std::string("Images/UI/key_") + key));
        txtPrice->SetText(std::to_string(DBHelper::GetKey(key)) + "/" + std::to_string(data.key_need));
    } else if (IsUnit(unit, ShopPriceUnit::usd)) {
        txtPrice->SetText(StorePurchase::PriceLabel(*m_Row));
        if (oldPriceHolder) oldPriceHolder->SetActive(true);
        // The old price is derived, not stored: twice the row's price, so 5 is shown against 10.
        txtOldPrice->SetText(StorePurchase::PriceLabel(data.price * 2));
    }
}

// The button starts hidden and each early return leaves it so: another category, the feature
// switched off, no save, the card already claimed, or a player below either threshold. Both
// thresholds are inclusive, so reaching the exact level and world is enough.
void ShopOfferItem::UpdateUnlockAd() {
    if (btnClaimFreeAd) btnClaimFreeAd->SetActive(false);
    const GameConfigManager& config = GameConfigManager::getInstance();
    if (m_Row->category != EnumName(ShopCategory::WeaponS) || !config.CF_CLAIM_WEAPON_S_AD) return;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || gameData->data->ad_equipment_s_claimed > 0) return;
    if (gameData->level < config.CF_UNLOCK_CLAIM_WEAPON_S_AD_LEVEL ||
        UserData::GetBestWorld() < config.CF_UNLOCK_CLAIM_WEAPON_S_AD_CHAPTER)
        return;
    if (btnClaimFreeAd) btnClaimFreeAd->SetActive(true);
    txtAdCount->SetText(std::to_string(gameData->data->ad_equipment_s_watched) + "/" +
                        std::to_string(config.CF_CLAIM_WEAPON_S_AD_TIME));
}

void ShopOfferItem::ClickBuy() {
    if (!m_Row) return;
    MessageBus::Post(GameEvent::EVENT_SHOP_BUY_ITEM, {}, {{"name_code", m_Row->name_code}});
}

void ShopOfferItem::OnClickWatchAdClaimFree() {
    if (!m_Row || m_Row->category != EnumName(ShopCategory::WeaponS) ||
        !GameConfigManager::getInstance().CF_CLAIM_WEAPON_S_AD)
        return;
    PopupLoading::Show("Loading");
    // The row is captured by its shared pointer, so the claim keeps the row that was tapped even
    // if the card is bound to another while the video plays.
    TKAdUtils::ShowRewardedVideo("watch_ad_claim_s_equipment", [row = m_Row](bool watched) -> void {
        // Comes before the check below, so that a video broken off also takes the loading popup
        // away.
        PopupLoading::Hide();
        if (!watched) return;
        const Shared<DBGameData> gameData = DBHelper::GetGameData();
        DBUserProperty& progress = *gameData->data;
        const int goal = GameConfigManager::getInstance().CF_CLAIM_WEAPON_S_AD_TIME;
        Shared<OfferData> bundle;
        // The watched ad is counted even when it is the one that earns the card.
        ClaimTail::Claim({.location = "claim_ad_s_equipment",
                          .customData = {{"item_id", row->name_code}},
                          .bundle = (progress.ad_equipment_s_watched + 1 >= goal)
                                        ? GachaManager::OpenGachaBox(row->box, 1, 0, nullptr, 1)
                                        : Shared<OfferData>(),
                          .mark =
                              [&progress, goal] {
                                  // The bundle above is chosen before this counts the video, hence
                                  // its + 1. With a goal of 5, the fourth video gives 3 + 1 = 4
                                  // and no box; the fifth gives 4 + 1 = 5 and opens it, and here
                                  // the counter reaches 5 and the claim is marked, after which
                                  // UpdateUnlockAd keeps the button hidden.
                                  ++progress.ad_equipment_s_watched;
                                  if (progress.ad_equipment_s_watched >= goal) progress.ad_equipment_s_claimed = 1;
                              },
                          .reveal = true});
        // Sent whether or not the card was earned, since the progress changes either way.
        MessageBus::Post(GameEvent::EVENT_SHOP_UPDATE_S_EQUIPMENT_OFFER);
    });
}

void ShopOfferItem::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, &ShopOfferItem::UpdateTexts);
    UpdateTexts();
}

void ShopOfferItem::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void ShopOffer::OnCreate() {
    // Lets the selected index follow swipes as well as arrow taps.
    if (dynamicScrollView) dynamicScrollView->m_OnEndScroll = Bind(this, &ShopOffer::OnSettled);
}

// Builds the cards on the first call only; later calls just hide or show the section. The overload
// below is the one that reads the catalogue again.
void ShopOffer::UpdateUI() {
    if (first_load) {
        dbShop = DBHelper::GetListShopItemsByCategory(m_ShopCategory);
        InitOffers();
        ScrollToItem(0);
        first_load = false;
    }
    SetActive(!listOfferItems.empty());
}

void ShopOffer::UpdateUI(const std::string&) {
    dbShop = DBHelper::GetListShopItemsByCategory(m_ShopCategory);
    InitOffers();
    // Keeps the player's place where it can: at index 3 of four cards, losing one gives min(3, 2)
    // = 2. The inner max turns the -1 of an empty list into 0.
    ScrollToItem(std::min(selectedOfferIndex, std::max(0, static_cast<int>(listOfferItems.size()) - 1)));
    first_load = false;
    SetActive(!listOfferItems.empty());
}

void ShopOffer::UpdateOffers() {
    for (size_t index = 0; index < listOfferItems.size(); ++index)
        if (listOfferItems[index]) listOfferItems[index]->OnlyUpdateUI();
}

// The nodes and both lists are cleared together; an entry left behind would refer to a destroyed
// card and be counted by the arrows.
void ShopOffer::ClearOffers() {
    if (offerHolder) offerHolder->DestroyChildren();
    listOfferItems.clear();
    if (dynamicScrollView) dynamicScrollView->listItem.clear();
}

void ShopOffer::InitOffers() {
    ClearOffers();
    if (!shopOfferPref) shopOfferPref = Prefab<ShopOfferItem>::Load(ShopOfferItem::kTemplate);
    for (const Shared<DBShopItem>& row : dbShop) {
        // Because rows are skipped here, a card's index is not its row's index in dbShop.
        if (WaitsForWorld(*row) || SoldOut(*row)) continue;
        ShopOfferItem& card = shopOfferPref.Instantiate({.parent = &*offerHolder});
        card.GetNode().SetName(row->name_code);
        card.SetShopItem(row);
        listOfferItems.emplace_back(card);
        // Added in the same order as listOfferItems, since ScrollToItem uses one index for both.
        if (dynamicScrollView) dynamicScrollView->listItem.emplace_back(card.GetNode());
    }
}

// Does not clamp the index, so callers must pass one in range. On an empty list the scrolling is
// skipped, but the index and arrows are still brought up to date.
void ShopOffer::ScrollToItem(int index) {
    if (dynamicScrollView && !listOfferItems.empty()) dynamicScrollView->ScrollToItem(index);
    selectedOfferIndex = index;
    UpdateArrows();
}

// Of three cards, the first shows the right arrow, the middle one both and the last the left. An
// empty list at index 0 shows neither.
void ShopOffer::UpdateArrows() {
    const int count = static_cast<int>(listOfferItems.size());
    if (btnLeft) btnLeft->SetActive(selectedOfferIndex > 0);
    if (btnRight) btnRight->SetActive(selectedOfferIndex < count - 1);
}

void ShopOffer::OnSettled(int itemNumber) {
    // The scroll view reports a number one above the index, so item 1 is index 0; the max keeps a
    // report of 0 from giving -1.
    selectedOfferIndex = std::max(0, itemNumber - 1);
    UpdateArrows();
}

void ShopOffer::ClickNextOffer() {
    // The bound is checked here because NextOffer steps without looking.
    if (selectedOfferIndex < static_cast<int>(listOfferItems.size()) - 1) NextOffer();
}

void ShopOffer::ClickPrevOffer() {
    if (selectedOfferIndex > 0) PrevOffer();
}

void ShopOffer::NextOffer() {
    ScrollToItem(selectedOfferIndex + 1);
}

void ShopOffer::PrevOffer() {
    ScrollToItem(selectedOfferIndex - 1);
}

void FloatingOffer::OnEnable() {
    if (!btnOffer || !leftPos || !rightPos) return;
    UiRect& button = UiRect::Of(*btnOffer);
    // The tween started below never ends, so one left from an earlier enabling must be stopped
    // first, or two would move the button at once.
    Tweens::Kill(button);
    button.SetAnchoredPosition(UiRect::Of(*rightPos).AnchoredPosition());
    // One crossing takes kDriftSeconds; Yoyo then runs it backwards, so the button glides back to
    // the right instead of jumping.
    Tweens::MoveAnchored(button, UiRect::Of(*leftPos).AnchoredPosition(), kDriftSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(Tween::kForever, LoopMode::Yoyo);
}
