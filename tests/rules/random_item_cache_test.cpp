/*
 * Checks how pieces and stones without a name get one, and how a draw made in advance is
 * remembered. A draw for an item with a key is stored in the cache, saved as JSON and found again
 * after a restart, so what was drawn ahead is what is later given. Since results are random, the
 * tests repeat a draw many times and compare the set of names that came up.
 */
#include "rules/grant/random_item_cache.h"

#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "platform/files.h"
#include "rules/loot/reward_words.h"
#include "support/loot_test.h"

namespace {

using Names = std::set<std::string>;

class RandomItemCacheTest : public LootTest {
protected:
    static RandomItemCache& Cache() { return RandomItemCache::getInstance(); }

    template <class Draw>
    static Names Outcomes(Draw draw) {
        Names names;
        // With three equally likely names, the chance that 60 draws miss one is far below one in a
        // million, so the set can be compared with the full list.
        for (int i = 0; i < 60; ++i) names.insert(draw());
        return names;
    }
    static Names Grants(const EquipmentItem& item) {
        return Outcomes([&] { return Cache().GetItemId(item); });
    }
};

TEST_F(RandomItemCacheTest, AHiddenPieceKeepsToItsSlotAndGrade) {
    EXPECT_EQ(Grants(GachaManager::GetBPOffer("Armor:3:2")->equipments.at(1)), Names{"Mail"});
    EXPECT_EQ(Grants(GachaManager::GetBPOffer("Equipment:3:1")->equipments.at(0)), (Names{"Bow", "Mail", "Clogs"}));
    EXPECT_EQ(Grants({.special = 1}), Names{"Aegis"});
    EXPECT_EQ(Grants({.special = 2}), Names{""});
}

TEST_F(RandomItemCacheTest, ADrawMadeAheadHoldsAcrossARestart) {
    OfferData offer;
    EXPECT_EQ(Cache().IsExist(offer), RandomItemCache::CacheStatus::NotHas);
    const EquipmentItem item{.key = "k1", .flevel = "max_level * 1.29"};
    offer.equipments = {{.e_name_code = "Bow"}, item};
    EXPECT_EQ(Cache().IsExist(offer), RandomItemCache::CacheStatus::NotCached);

    // The item's level formula refers to max_level, so that value is refreshed before anything is
    // drawn.
    Cache().UpdateMaxLevel();
    Cache().RandomWeapons(offer.equipments);
    const std::string drawn = Cache().GetItemId(item);
    Cache().SaveJson();
    Restart();

    // The Bow already has a name and no key, and it does not keep the offer from counting as
    // cached.
    EXPECT_EQ(Cache().IsExist(offer), RandomItemCache::CacheStatus::Cached);
    EXPECT_EQ(Grants(item), Names{drawn});
    EXPECT_EQ(Cache().GetItemLevel(item), 12);
    // A name set on the item wins over the one cached under the same key.
    EXPECT_EQ(Grants({.e_name_code = "Aegis", .key = "k1"}), Names{"Aegis"});
}

TEST_F(RandomItemCacheTest, ADamagedFileIsKeptAside) {
    Files::WriteAtomically(Folder() / "random_cache.json", R"({"k1": "Bo)");
    // The text breaks off inside a string and cannot be parsed, so k1 has no stored name and all
    // three candidates turn up again.
    EXPECT_EQ(Grants({.key = "k1"}).size(), 3u);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "random_cache.json.damaged"));
}

TEST_F(RandomItemCacheTest, ASimilarStoneCopiesThePlayersBest) {
    const auto similar = [] { return Cache().GetItemIdBySimilarAlchemyRate({.type = "alchemy_atk"}, 1); };
    EXPECT_EQ(Outcomes(similar), (Names{"Ember", "Spark"}));
    AddRows<DBPlayerAlchemyStoneItem>(R"([{"uid": "a", "e_name_code": "Ember", "rarity": 2},
        {"uid": "b", "e_name_code": "Spark", "rarity": 3}, {"uid": "c", "e_name_code": "Moss", "rarity": 6}])");
    // Spark at rarity 3 beats Ember at 2. Moss has a higher rarity but is not an attack stone, so
    // it is passed over.
    EXPECT_EQ(Outcomes(similar), Names{"Spark"});
}

}  // namespace
