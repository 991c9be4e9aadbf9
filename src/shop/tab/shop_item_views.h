#pragma once

#include <string>
#include <vector>

#include "data/shop/shop_status.h"
#include "engine/core/shared.h"
#include "engine/scene/component.h"

class ChestAnimation;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;
struct DBShopItem;

// A view of one catalogue row in a shop section. Views only show: they read the row's price now and hand a tap to the
// buy flows, directly (chests) or through the shop's buy event (gold, ruby and daily rows).
class IShopItem {
public:
    virtual ~IShopItem() = default;
    // Binds the row and redraws.
    virtual void SetShopItem(Shared<DBShopItem> row) = 0;
    // Reads the bound row's price again and redraws.
    virtual void ReloadShopItem() = 0;
    virtual std::string GetNameCode() const = 0;
};

// What tells the four chest views apart: their key prices, their ten-pull button, how they write and colour prices,
// which units light the notice dot, and which pity count they show.
struct ChestViewKind {
    enum class Pity { None, Regular, TwoLine, Alternative };
    struct Key {
        const char* unit;
        const char* keyName;
        const char* picture;
    };
    std::vector<Key> keys;
    bool tenPull = false;
    bool colourGold = false;
    const char* pricePrefix = "";  // before the number: " x" on a chest
    std::vector<const char*> noticeUnits;
    Pity pity = Pity::None;
    // The timed chests rebind everything, the rest keep their first row and only redo texts and price.
    bool rebindsFully = false;
    // The timed chests' free claim: its timer and its ad button.
    bool timedClaim = false;
    // Bonus to the S-grade chance from the monthly cards.
    bool monthlyBonus = false;
};

// A chest of a section: its picture or chest, name and text, price (rubies, gold or keys), ten-pull, pity count and,
// for a timed chest, the free claim by ad with its countdown.
class ShopChestView : public Component, public IShopItem {
public:
    explicit ShopChestView(const ChestViewKind& kind) : m_Kind(&kind) {}

    void SetShopItem(Shared<DBShopItem> row) override;
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void UpdateStatus();
    void UpdateText();
    // The price and key buttons (false) and the ad button (true).
    void ClickBuy(bool clickAds);
    void ClickBuy10();

    Shared<DBShopItem> m_Row;
    ShopSaleStatus m_Status;
    Ref<UiLabel> txtName, txtDesc, txtPrice, txtPrice10, txtKey, txtPity, txtFreeTimer;
    Ref<UiImage> iconPrice, iconPrice10, iconKey, imgChest;
    Ref<Node> btnPrice, btnPrice10, btnKey, btnWatchAd, chestObj, m_Notice;
    Ref<ChestAnimation> chestAnim;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float BonusSChance() const;
    std::string PityText() const;

    const ChestViewKind* m_Kind;
    bool first_load = true;
};

// The timed chests, opened by key or, once a cooldown, by ad.
class ShopChestItem : public ShopChestView {
public:
    static const ChestViewKind kKind;
    ShopChestItem() : ShopChestView(kKind) {}
};
class ShopSpecialChestItem : public ShopChestView {
public:
    static const ChestViewKind kKind;
    ShopSpecialChestItem() : ShopChestView(kKind) {}
};
class ShopHeroShardItem : public ShopChestView {
public:
    static const ChestViewKind kKind;
    ShopHeroShardItem() : ShopChestView(kKind) {}
};
class ShopAlchemyItem : public ShopChestView {
public:
    static const ChestViewKind kKind;
    ShopAlchemyItem() : ShopChestView(kKind) {}
};

// A gold, ruby or daily row: its amount or today's deal, its price or free claim, a sale tag, and a tick once sold out.
class ShopItem : public Component, public IShopItem {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Shop/ShopItem";

    void SetShopItem(Shared<DBShopItem> row) override;
    void ReloadShopItem() override;
    std::string GetNameCode() const override;
    void UpdateUI();
    // Posts the shop's buy event with the row and its icon.
    void ClickBuy();

    Shared<DBShopItem> m_Row;
    ShopSaleStatus m_Status;
    Ref<UiLabel> txtName, txtValue, txtPrice, txtSale, txtRubyBonus, txtFreeTime;
    Ref<Node> freeTimerHolder, checkHolder, priceHolder, saleTag, rubySaleTag, m_Notice;
    Ref<UiImage> iconPriceUnit, icon, bg;
    Ref<ItemReward> itemReward;

private:
    void ShowDaily();
    void ShowPack(int amount);
    void ShowBackground();
};
