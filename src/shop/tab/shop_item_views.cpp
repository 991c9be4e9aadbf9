/*
 * Draws the shop's chest cards and its gold, ruby and daily rows, and passes taps on to the
 * purchase flows. Both views follow the same path: SetShopItem binds a catalogue row,
 * ReloadShopItem asks ShopUtils for its present status, and the redraw first hides the optional
 * parts, then shows those that the status calls for. The chest cards share one class and differ by
 * a constant ChestViewKind, whose flags are read along the way. Chests call ShopHelper directly,
 * while ShopItem posts an event that SceneShop answers.
 */
#include "shop/tab/shop_item_views.h"

#include "analytics/ads/monetization_manager.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/offers/monthly_card_utils.h"
#include "data/patrol/patrol.h"
#include "data/rewards/item_reward_data.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"
#include "data/shop/shop.h"
#include "data/shop/shop_daily_item.h"
#include "data/shop/shop_item.h"
#include "engine/render/sprite.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/icons/item_reward.h"
#include "shop/catalogue/shop_utils.h"
#include "shop/purchase/shop_helper.h"
#include "shop/purchase/store_purchase.h"
#include "shop/tab/shop_texts.h"

namespace {

constexpr Color kShortColour = Color::Hex(0xee4d5f);
constexpr std::string_view kSilverChest = "Chest1";

// The status carries its units as strings, so they are compared with the enum member's name.
bool Is(std::string_view unit, ShopPriceUnit member) {
    return unit == EnumName(member);
}

// An unset reference is skipped, so a view that lacks a part can run the same redraw as one that
// has it.
void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

template <class T>
void ShowIf(const Ref<T>& part, bool shown) {
    if (part) part->GetNode().SetActive(shown);
}

// Anything but gold gets the ruby picture. ShopChestView and ShowPack call this for those two
// units alone, while ShowDaily uses it for whatever is neither free nor paid by ad.
Sprite CurrencyPicture(std::string_view unit) {
    return Sprite::Load(Is(unit, ShopPriceUnit::gold) ? kit::icons::kGold : kit::icons::kRuby);
}

int64_t Gold() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData ? gameData->gold : 0;
}

// The amount that a pack's loot table pays: the first row's least.
int PackAmount(const DBShopItem& row) {
    const auto loot = DBHelper::GetListGachaBox(row.box);
    return loot.empty() ? 0 : loot.front()->min;
}

std::string FreeWord() {
    return LanguageUtils::GetLocalizeString("free", "Free", LanguageCategory::Common);
}

}  // namespace

// A key's unit must be "key_" followed by its keyName: the button looks the count up by keyName,
// but the notice check in UpdateStatus cuts the name out of the unit.
const ChestViewKind ShopChestItem::kKind{
    .keys = {{"key_gold", "gold", "Images/UI/key_gold"}, {"key_silver", "silver", "Images/UI/key_silver"}},
    .pricePrefix = " x",
    .noticeUnits = {"ad", "key_gold", "key_silver"},
    .pity = ChestViewKind::Pity::Regular,
    .rebindsFully = true,
    .timedClaim = true};

// TwoLine pity shortens its count by the monthly card bonus, and monthlyBonus hands that same
// bonus to the opening. Setting one without the other would make the card and the opening
// disagree.
const ChestViewKind ShopSpecialChestItem::kKind{.keys = {{"key_special", "special", "Images/Common/key_special"}},
                                                .tenPull = true,
                                                .noticeUnits = {"ad", "key_gold", "key_silver", "key_special"},
                                                .pity = ChestViewKind::Pity::TwoLine,
                                                .monthlyBonus = true};

const ChestViewKind ShopHeroShardItem::kKind{
    .keys = {{"key_hero_shard", "hero_shard", "Images/Common/key_hero_shard"}},
    .tenPull = true,
    .colourGold = true,
    .noticeUnits = {"ad", "key_gold", "key_silver", "key_special", "key_hero_shard"}};

// With no keys listed, the key loop in UpdateStatus finds no match and the key button stays
// hidden.
const ChestViewKind ShopAlchemyItem::kKind{.tenPull = true,
                                           .colourGold = true,
                                           .pricePrefix = " x",
                                           .noticeUnits = {"ad", "key_gold", "key_silver", "key_special"},
                                           .pity = ChestViewKind::Pity::Alternative};

// Without rebindsFully the argument is ignored after the first call, even if that first row was
// null, because first_load is cleared either way. Such a card cannot be reused for another chest:
// it would go on showing and buying the first one.
void ShopChestView::SetShopItem(Shared<DBShopItem> row) {
    if (m_Kind->rebindsFully || first_load) {
        m_Row = std::move(row);
        if (chestAnim && m_Row && m_Row->data) chestAnim->ShowAnim(m_Row->data->icon);
        if (imgChest && m_Row && m_Row->data && !m_Row->data->icon.empty())
            imgChest->SetSprite(Sprite::Load("Images/Shop/" + m_Row->data->icon));
        first_load = false;
    }
    // The shop's lesson points at the silver chest's price by this name, which no other button may carry.
    if (btnPrice) btnPrice->SetName(m_Row && m_Row->name_code == kSilverChest ? "ButtonRuby" : "BtnPrice");
    UpdateText();
    ReloadShopItem();
}

// Redoes price, notice, pity and timer, but leaves the name, description and picture alone.
void ShopChestView::ReloadShopItem() {
    if (!m_Row) return;
    m_Status = ShopUtils::GetChestStatus(*m_Row);
    UpdateStatus();
}

std::string ShopChestView::GetNameCode() const {
    return m_Row ? m_Row->name_code : std::string();
}

void ShopChestView::UpdateText() {
    if (!m_Row) return;
    txtName->SetText(ShopTexts::Name(m_Row->name_code));
    txtDesc->SetText(ShopTexts::Description(m_Row->name_code));
}

// Draws m_Status as it stands, so after a change in the save call ReloadShopItem instead. The
// price and key buttons start hidden, which means that a unit matching no branch, such as "ad",
// leaves the card without a button for a single paid opening.
void ShopChestView::UpdateStatus() {
    if (!m_Row || !m_Row->data) return;
    const ShopItemData& data = *m_Row->data;
    ShowIf(btnPrice, false);
    ShowIf(btnPrice10, false);
    ShowIf(btnKey, false);

    const std::string& unit = m_Status.price_unit;
    if (Is(unit, ShopPriceUnit::ruby) || Is(unit, ShopPriceUnit::gold)) {
        ShowIf(btnPrice, true);
        iconPrice->SetSprite(CurrencyPicture(unit));
        txtPrice->SetText(m_Kind->pricePrefix + ShopTexts::Plain(m_Status.price));
        // The label keeps the colour of its last draw, so white has to be set again in every other
        // case. A price of 500 is white with 500 gold in hand and takes the short colour with 499.
        if (m_Kind->colourGold && Is(unit, ShopPriceUnit::gold))
            txtPrice->SetColor(m_Status.price <= Gold() ? Color::White() : kShortColour);
        else
            txtPrice->SetColor(Color::White());
    }
    // The label reads keys held over keys needed: 3 held for a chest that needs 1 gives "3/1".
    for (const ChestViewKind::Key& key : m_Kind->keys) {
        if (unit != key.unit) continue;
        ShowIf(btnKey, true);
        iconKey->SetSprite(Sprite::Load(key.picture));
        txtKey->SetText(std::to_string(DBHelper::GetKey(key.keyName)) + "/" + std::to_string(data.key_need));
    }
    // The ten-pull is priced by the alternative price, independently of the single one, so both
    // buttons can show at once.
    if (m_Kind->tenPull &&
        (Is(m_Status.alt_price_unit, ShopPriceUnit::ruby) || Is(m_Status.alt_price_unit, ShopPriceUnit::gold))) {
        ShowIf(btnPrice10, true);
        iconPrice10->SetSprite(CurrencyPicture(m_Status.alt_price_unit));
        txtPrice10->SetText(m_Kind->pricePrefix + ShopTexts::Plain(m_Status.alt_price));
        const bool short10 =
            m_Kind->colourGold && Is(m_Status.alt_price_unit, ShopPriceUnit::gold) && m_Status.alt_price > Gold();
        txtPrice10->SetColor(short10 ? kShortColour : Color::White());
    }
    // A key price calls for the player only once the keys held open the chest.
    bool notice = false;
    for (const char* noticeUnit : m_Kind->noticeUnits) notice = notice || unit == noticeUnit;
    // Cutting four characters turns "key_gold" into the save's key name "gold". With key_need at
    // 10, the dot stays off at 9 keys and lights at 10.
    if (unit.starts_with("key_")) notice = notice && DBHelper::GetKey(unit.substr(4)) >= data.key_need;
    ShowIf(m_Notice, notice);

    const std::string pity = PityText();
    ShowIf(txtPity, !pity.empty());
    if (!pity.empty()) txtPity->SetText(pity);

    // The ad button and the countdown exclude each other through ads_available. When a claim is
    // ready but rewarded ads are switched off, neither shows.
    if (m_Kind->timedClaim) {
        const bool timed = data.sale_time > 0;
        ShowIf(btnWatchAd, m_Status.ads_available && MonetizationManager::EnableAdsRewards());
        ShowIf(txtFreeTimer, timed && !m_Status.ads_available);
        if (timed && !m_Status.ads_available) txtFreeTimer->SetText(ShopTexts::ChestFreeIn(m_Status.sale_wait));
    }
}

// Needs a bound row with data, which UpdateStatus checks before calling. An empty result tells it
// to hide the label. Purchases are counted under the row's name code, and those of the alternative
// opening under the same code with "alt_" in front.
std::string ShopChestView::PityText() const {
    const ShopItemData& data = *m_Row->data;
    const int bought = DBHelper::GetShopBuy(m_Row->name_code);
    const int boughtAlt = DBHelper::GetShopBuy("alt_" + m_Row->name_code);
    // Starts again from the full count once it has been reached: of 10, 7 done leaves 3, while 10
    // done gives 10 and not 0.
    const auto remaining = [](int count, int done) { return count - done > 0 ? count - done : count; };
    // The counting text serves from two openings up; at one left the guarantee text takes over.
    const auto text = [](const char* many, const char* last, int left) {
        return LanguageUtils::GetLocalizeShort(left >= 2 ? many : last, LanguageCategory::Shop);
    };
    switch (m_Kind->pity) {
        case ChestViewKind::Pity::None:
            return {};
        case ChestViewKind::Pity::Regular: {
            if (data.pity_box.empty()) return {};
            const int left = remaining(data.pity_count, bought);
            return StringUtils::Format(text("txt_pity_count", "txt_pity_guarantee", left), left);
        }
        case ChestViewKind::Pity::Alternative: {
            if (data.alt_pity_box.empty()) return {};
            const int left = remaining(data.alt_pity_count, boughtAlt);
            return StringUtils::Format(
                text("txt_shop_alchemy_alt_pity_count", "txt_shop_alchemy_alt_pity_guarantee", left), left);
        }
        case ChestViewKind::Pity::TwoLine: {
            if (data.pity_box.empty()) return {};
            // The bonus shortens the wait: a count of 50 with a bonus of 1.25 becomes 40, and the
            // cast drops any fraction. The lower bound of 1 rules out a division by zero and keeps
            // a smaller bonus from lengthening the count.
            const int base =
                static_cast<int>(data.pity_count / std::max(MonthlyCardUtils::GetBonusSGradeChance(), 1.f));
            const int regular = remaining(base, bought);
            const int alt = remaining(data.alt_pity_count, boughtAlt);
            // Both lines form one format string, so the arguments are numbered across them: {0} is
            // the alternative count in the first line and {1} the regular count in the second.
            // Translations of the second line must use {1}.
            return StringUtils::Format(text("txt_special_alt_pity_count", "txt_special_alt_pity_guarantee", alt) +
                                           "\n" + text("txt_special_pity_count", "txt_special_pity_guarantee", regular),
                                       alt, regular);
        }
    }
    return {};
}

// At least 1, and exactly 1 for kinds without monthlyBonus.
float ShopChestView::BonusSChance() const {
    return m_Kind->monthlyBonus ? std::max(MonthlyCardUtils::GetBonusSGradeChance(), 1.f) : 1.f;
}

void ShopChestView::ClickBuy(bool clickAds) {
    if (!m_Row) return;
    // Looked up again by name code, so the opening works on the row the catalogue holds at the
    // time of the tap and not on the one bound earlier.
    const Shared<DBShopItem> row = DBHelper::GetShopByNameCode(m_Row->name_code);
    if (!row) return;
    ShopHelper::ClickOpenChest(row, chestObj, clickAds, BonusSChance());
}

void ShopChestView::ClickBuy10() {
    if (!m_Row || !m_Kind->tenPull) return;
    const Shared<DBShopItem> row = DBHelper::GetShopByNameCode(m_Row->name_code);
    if (!row) return;
    // The ten-pull has no ad route, hence the fixed false.
    ShopHelper::ClickOpen10Chest(row, chestObj, false, BonusSChance());
}

void ShopChestView::OnEnable() {
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, [this] {
        UpdateText();
        // The countdown and pity texts are written by UpdateStatus and not by UpdateText, so these
        // kinds need the reload to change language.
        if (m_Kind->rebindsFully) ReloadShopItem();
    });
    // The language may have changed while the card was disabled and not listening.
    UpdateText();
}

void ShopChestView::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE);
}

void ShopItem::SetShopItem(Shared<DBShopItem> row) {
    m_Row = std::move(row);
    ReloadShopItem();
}

void ShopItem::ReloadShopItem() {
    if (!m_Row) return;
    m_Status = ShopUtils::GetChestStatus(*m_Row);
    UpdateUI();
}

std::string ShopItem::GetNameCode() const {
    return m_Row ? m_Row->name_code : std::string();
}

// The same view can be bound to a row of another category, so its optional parts are first put
// into a known state. ShowDaily or ShowPack then turns on what it needs and may hide price parts
// again, which is why they must run after this reset.
void ShopItem::UpdateUI() {
    if (!m_Row || !m_Row->data) return;
    ShowIf(saleTag, false);
    ShowIf(rubySaleTag, false);
    ShowIf(checkHolder, false);
    ShowIf(icon, false);
    ShowIf(itemReward, false);
    ShowIf(txtName, false);
    // Just a starting value: the ad branches of ShowDaily and ShowPack hide the timer again when a
    // claim is ready.
    ShowIf(freeTimerHolder, m_Row->data->sale_time > 0);
    ShowIf(m_Notice, false);
    ShowIf(priceHolder, true);
    ShowIf(txtPrice, true);
    ShowIf(iconPriceUnit, true);

    if (m_Row->category == EnumName(ShopCategory::Daily)) {
        ShowDaily();
    } else {
        ShowPack(PackAmount(*m_Row));
    }
    ShowBackground();
    if (m_Row->data->sale_time >= 1) txtFreeTime->SetText(ShopTexts::RowFreeIn(m_Status.sale_wait));
}

// The reward, discount and purchase count come from the saved deal of the day, and the price from
// GetShopDailyStatus instead of m_Status.
void ShopItem::ShowDaily() {
    ShowIf(itemReward, true);
    txtValue->SetText(ShopTexts::Name(m_Row->name_code));
    const ShopDailyStatus status = ShopUtils::GetShopDailyStatus(*m_Row);
    const Shared<ShopDailyItem> deal = DBHelper::GetGameData()->data->GetShopDailyItem(m_Row->name_code);
    if (!deal) return;
    const auto rewards = OfferData::GetListItemRewardData(deal->reward_data);
    if (!rewards.empty()) itemReward->SetData(rewards.front());
    // The discount is a fraction: 0.25 puts 25 into the text, which then reads "-25%".
    if (deal->sale > 0) {
        ShowIf(saleTag, true);
        const std::string off = LanguageUtils::GetLocalizeString("price_off", "-{x}%", LanguageCategory::Shop);
        txtSale->SetText(StringUtils::Replace(off, "{x}", std::to_string(static_cast<int>(deal->sale * 100))));
    }
    // Returning here keeps the notice dot off and the price hidden behind the tick.
    if (!status.can_buy) {
        ShowIf(priceHolder, false);
        ShowIf(txtPrice, false);
        ShowIf(checkHolder, true);
        return;
    }
    if (Is(status.price_unit, ShopPriceUnit::free)) {
        ShowIf(iconPriceUnit, false);
        txtPrice->SetText(FreeWord());
        ShowIf(m_Notice, true);
    } else if (Is(status.price_unit, ShopPriceUnit::ad)) {
        iconPriceUnit->SetSprite(Sprite::Load(kit::icons::kVideo));
        // The number is what remains of the limit: max_buy 3 with one already taken reads "Free
        // (2)" in English.
        txtPrice->SetText(StringUtils::Format("{0} ({1})", FreeWord(), m_Row->data->max_buy - deal->buy_count));
        ShowIf(freeTimerHolder, false);
        ShowIf(m_Notice, true);
    } else {
        iconPriceUnit->SetSprite(CurrencyPicture(status.price_unit));
        txtPrice->SetText(ShopTexts::Plain(status.price));
    }
}

void ShopItem::ShowPack(int amount) {
    ShowIf(txtName, true);
    txtName->SetText(ShopTexts::Name(m_Row->name_code));
    txtValue->SetText(ShopTexts::Thousands(amount));
    // For gold the amount is in thousandths of an hour's patrol gold: 2000 at 300 an hour shows
    // 600. Widening to 64 bits before the multiplication keeps a large product from overflowing.
    if (m_Row->category == EnumName(ShopCategory::Gold))
        txtValue->SetText(std::to_string(int64_t{DBHelper::GetGoldPatrolHourly()} * amount / 1000));
    // The table holds the total with the bonus included, shown as two halves: 160 reads 80 with a
    // tag of +80.
    if (m_Row->category == EnumName(ShopCategory::Ruby)) {
        ShowIf(rubySaleTag, true);
        txtValue->SetText(ShopTexts::Thousands(amount / 2));
        txtRubyBonus->SetText("+" + ShopTexts::Thousands(amount / 2));
    }
    ShowIf(icon, !m_Row->data->icon.empty());
    if (!m_Row->data->icon.empty()) icon->SetSprite(Sprite::Load("Images/Shop/" + m_Row->data->icon));

    const std::string& unit = m_Status.price_unit;
    // An available ad claim goes before the price, even while the unit names rubies or money.
    if (m_Status.ads_available || Is(unit, ShopPriceUnit::ad)) {
        iconPriceUnit->SetSprite(Sprite::Load(kit::icons::kVideo));
        std::string label = FreeWord();
        if (m_Status.ads_available && Is(m_Status.alt_price_unit, ShopPriceUnit::daily_free)) {
            // Free claims and watched ads draw on the same allowance: with a maximum of 3, one of
            // each leaves 1.
            const int left = DBHelper::GetMaxShopItemFree() - DBHelper::GetShopItemFree(m_Row->name_code) -
                             DBHelper::GetShopItemWatch(m_Row->name_code);
            label += " (" + std::to_string(left) + ")";
        }
        txtPrice->SetText(label);
        ShowIf(freeTimerHolder, false);
        ShowIf(m_Notice, true);
    } else if (Is(unit, ShopPriceUnit::ruby) || Is(unit, ShopPriceUnit::gold)) {
        iconPriceUnit->SetSprite(CurrencyPicture(unit));
        txtPrice->SetText(ShopTexts::Plain(m_Status.price));
    } else if (Is(unit, ShopPriceUnit::usd)) {
        ShowIf(iconPriceUnit, false);
        txtPrice->SetText(StorePurchase::PriceLabel(*m_Row));
    } else if (Is(unit, ShopPriceUnit::free)) {
        ShowIf(iconPriceUnit, false);
        txtPrice->SetText(FreeWord());
        ShowIf(m_Notice, true);
    }
}

// A colour without a case of its own gets the common picture. An empty one returns before anything
// is set, so the background stays as it was.
void ShopItem::ShowBackground() {
    if (!bg) return;
    const std::string& colour = m_Row->data->bg_color;
    const char* name = "bg_common";
    if (colour == "green") name = "bg_uncommon";
    if (colour == "blue") name = "bg_rare";
    if (colour == "purple") name = "bg_epic";
    if (colour == "yellow") name = "bg_legendary";
    if (colour.empty()) return;
    bg->SetSprite(Sprite::Load(std::string("Images/Shop/") + name));
    bg->SetColor(Color::White());
}

// Starts no purchase itself; the SceneShop that is answering does. The icon's node travels along
// as "shop_item", which SceneShop passes to ShopHelper::ClickBuy for rows that are not daily.
void ShopItem::ClickBuy() {
    if (!m_Row) return;
    MessageData data{{"name_code", m_Row->name_code}};
    if (icon) data["shop_item"] = Ref<Node>(icon->GetNode());
    MessageBus::Post(GameEvent::EVENT_SHOP_BUY_ITEM, {}, std::move(data));
}
