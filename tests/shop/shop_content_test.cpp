#include <gtest/gtest.h>

#include "data/catalogue/loot/loot_tables.h"
#include "data/offers/growth_fund.h"
#include "data/shop/shop.h"
#include "engine/render/sprite.h"
#include "foundation/text/language_utils.h"
#include "support/data_test.h"

namespace {

class ShopContentTest : public ShippedDataTest {};

// Each row of the tab's sections has its name and picture, a loot table with rows, and no pity box beside a buy
// limit (the two would share one counter).
TEST_F(ShopContentTest, EveryRowOfTheTabHasItsTextPictureAndLootTable) {
    const ShopCategory sections[] = {ShopCategory::Offers,    ShopCategory::WeaponS, ShopCategory::Hero,
                                     ShopCategory::Daily,     ShopCategory::Chest,   ShopCategory::SpecialChest,
                                     ShopCategory::HeroShard, ShopCategory::Alchemy, ShopCategory::Ruby,
                                     ShopCategory::Gold};
    for (const ShopCategory section : sections) {
        const auto rows = DBHelper::GetListShopItemsByCategory(section);
        EXPECT_FALSE(rows.empty()) << EnumName(section);
        for (const auto& row : rows) {
            ASSERT_TRUE(row->data) << row->name_code;
            EXPECT_FALSE(LanguageUtils::GetLocalizeString(row->name_code, "", LanguageCategory::Shop).empty())
                << row->name_code;
            if (!row->data->icon.empty()) EXPECT_TRUE(Sprite::Find("Images/Shop/" + row->data->icon)) << row->name_code;
            EXPECT_FALSE(DBHelper::GetListGachaBox(row->box).empty()) << row->name_code;
            EXPECT_FALSE(!row->data->pity_box.empty() && row->data->max_buy > 0) << row->name_code;
            if (!row->data->pity_box.empty()) EXPECT_FALSE(DBHelper::GetListGachaBox(row->data->pity_box).empty());
            if (row->data->price_unit == "usd") EXPECT_GT(row->data->price, 0) << row->name_code;
        }
    }
}

// A row priced in keys sells for a kind of key that the player can be given: a reward of the growth fund pays it.
TEST_F(ShopContentTest, EveryKeyThatARowCostsIsPaidBySomeReward) {
    std::set<std::string> paid;
    for (const auto& rung : DBHelper::GetListDBGrowthFund())
        for (const RewardList* track : {&rung->reward_free, &rung->reward_fund1, &rung->reward_fund2})
            for (const ItemRewardDataConfig& reward : *track)
                if (reward.item_type == "key") paid.insert(reward.tokenName);
    std::set<std::string> priced;
    for (const ShopCategory section : {ShopCategory::SpecialChest, ShopCategory::HeroShard})
        for (const auto& row : DBHelper::GetListShopItemsByCategory(section))
            if (row->data->price_unit.starts_with("key_")) priced.insert(row->data->price_unit.substr(4));
    EXPECT_EQ(priced, (std::set<std::string>{"hero_shard", "special"}));
    for (const std::string& kind : priced) EXPECT_TRUE(paid.contains(kind)) << kind;
}

}  // namespace
