#pragma once

#include <string>
#include <vector>

#include "data/shop/shop_item.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"

class IShopItem;
class ShopChestView;
class ShopItem;
class UiLabel;

// A section of the shop tab: one view for each catalogue row of its category, view i showing row i, made on the first
// update. A later update with a name code redraws the views up to that row's and leaves the rest as they were.
class ShopSection : public Component {
public:
    // A section without a name code redraws every view.
    virtual void UpdateUI(const std::string& nameCode = {});
    const std::vector<Shared<DBShopItem>>& Rows() const { return dbShop; }
    // The views in order, for the shop's tests and scripts.
    std::vector<IShopItem*> Views() const;

    ShopCategory m_Category = ShopCategory::Chest;
    Prefab<Node> m_ItemPrefab;
    Ref<Node> m_Holder;

protected:
    void MakeViews();
    IShopItem* ViewAt(size_t index) const;
    // Whether the walk of an update stops after this row.
    static bool StopsAt(const DBShopItem& row, const std::string& nameCode);

    std::vector<Shared<DBShopItem>> dbShop;
    std::vector<Ref<Node>> m_Views;
    bool first_load = true;
};

// The chests: timed, special, hero-shard and alchemy. Alchemy hides while its feature is locked; the hero-shard
// section rebinds every chest on every update.
class ShopChestSection : public ShopSection {
public:
    void UpdateUI(const std::string& nameCode = {}) override;
};
class ShopChest : public ShopChestSection {};
class ShopSpecialChest : public ShopChestSection {};
class ShopHeroShard : public ShopChestSection {};
class ShopAlchemy : public ShopChestSection {};

class ShopGold : public ShopSection {};

// The ruby packs. With a need of rubies, only the first pack that covers it and the last pack show.
class ShopGem : public ShopSection {
public:
    void UpdateUI(const std::string& nameCode = {}) override { UpdateUI(nameCode, 0); }
    void UpdateUI(const std::string& nameCode, int rubyNeed);
};

// Today's deals, renewed on the day's first look, with the time to the next renewal.
class ShopDailyDeals : public ShopSection {
public:
    void UpdateUI(const std::string& nameCode = {}) override;

    Ref<UiLabel> txtTimer;

protected:
    void OnEnable() override;

private:
    void TickTimer();
};
