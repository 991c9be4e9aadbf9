/*
 * Puts the equipment rules through upgrading, equipping, refunding, scrapping, levelling down and
 * downgrading on a player's stored gear. A test sets the stage with Own, Hold and Wear, calls a
 * rule, then reads the response, the wallet, the worn slot and the stored rows. Upgrading takes
 * two steps: Require works out what is needed and payable, and that answer is handed to the
 * upgrade call. Several tests call SaveAndRestart before reading, so that they see what was saved
 * and not what was left in memory.
 */
#include "rules/equipment/equipment_rules.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/talents/talents.h"
#include "data/rewards/offer_data.h"
#include "rules/equipment/refunds.h"
#include "support/analytics_spy.h"
#include "support/gear_test.h"

namespace {

using namespace OfflineLogic;
using EquipmentUtils::ScrapType;

class EquipmentRulesTest : public GearTest {
protected:
    // Looks the item up afresh by uid, so the answer reflects the level, gold and material at that
    // moment. It is not a pure read: when a free upgrade is offered, working out the requirement
    // also marks the ad record as showing and raises its show count.
    static UpgradeEquipmentRequire Require(const std::string& uid) {
        return *EquipmentUtils::GetUpgradeValue(*Item(uid));
    }
    static Shared<AdUpgradeData> AdRecord() { return DBHelper::GetAdUpgradeData("UpgradeEquipment"); }
};

TEST_F(EquipmentRulesTest, TheRequirementSaysWhatIsShortAndHowFarThePlayerCanGo) {
    // Level 7 also costs 5 rubies.
    auto row = DBHelper::GetEquipmentUpgradeByLevel(7);
    row->ruby_price = 5;
    DBHelper::AddNewItem(row);
    struct Case {
        int rarity, level;
        int64_t gold;
        int material;
        bool can;
        int error, goldNeed, rubyNeed, maxLevels, maxGold, maxMaterial;
    };
    // A step up costs 100 gold and one material times the current level. From level 1, 600 gold
    // covers 100 + 200 + 300, but 3 material covers only 1 + 2, so the scarcer one decides: two
    // levels, for 300 gold and 3 material.
    for (const Case& c : {
             Case{2, 30, 99999, 999, false, ErrorCode::EQUIPMENT_LEVEL_LIMIT, 0, 0, 0, 0, 0},
             // Gold for three more levels, material for two.
             Case{0, 1, 600, 3, true, 0, 0, 0, 2, 300, 3},
             Case{0, 4, 100, 10, false, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD, 300, 0, 0, 0, 0},
             Case{0, 4, 1000, 0, false, ErrorCode::NONE, 0, 0, 0, 0, 0},
             Case{0, 7, 0, 99, false, ErrorCode::RUBY_NOT_ENOUGH, 700, 5, 0, 0, 0},
             // The run stops at the cap.
             Case{0, 9, 99999, 999, true, 0, 0, 0, 1, 900, 9},
         }) {
        SCOPED_TRACE(fmt::format("rarity {} level {}", c.rarity, c.level));
        Own("bow", "Bow", c.rarity, c.level);
        Hold(c.gold, c.material);
        const UpgradeEquipmentRequire require = Require("bow");
        EXPECT_EQ(require.can_upgrade, c.can);
        // Short material has no error code here: at level 4 with 1,000 gold and no material the
        // code stays NONE, and only can_upgrade and enough_material tell of it. A ruby shortage is
        // reported ahead of a gold one, though both amounts are filled in.
        EXPECT_EQ(require.error_code, c.error);
        EXPECT_EQ(require.gold_need, c.goldNeed);
        EXPECT_EQ(require.ruby_need, c.rubyNeed);
        EXPECT_EQ(require.enough_material, c.material >= c.level);
        EXPECT_EQ(require.material_type, "weapon");
        EXPECT_EQ(require.maxlevelup, c.maxLevels);
        EXPECT_EQ(require.max_need_gold, c.maxGold);
        EXPECT_EQ(require.max_need_material, c.maxMaterial);
        EXPECT_FALSE(require.can_free_ad_upgrade);
    }
}

// The item's current level decides: with the count at 3, level 10 is passed over and level 11 gets
// the offer. As level 11 can still be upgraded, the refusal at 10 is not the rarity's cap. An
// empty wallet does not stand in the way.
TEST_F(EquipmentRulesTest, AFreeUpgradeIsOfferedAfterPaidOnesExceptOnEveryFifthLevel) {
    AdRecord()->SetCumulativeNormalUpgrade(3);
    Hold(0, 0);
    Own("bow", "Bow", 1, 10);
    EXPECT_FALSE(Require("bow").can_free_ad_upgrade);
    EXPECT_FALSE(AdRecord()->isShowingAdUpgrade);
    Own("bow", "Bow", 1, 11);
    EXPECT_TRUE(Require("bow").can_free_ad_upgrade);
    EXPECT_TRUE(AdRecord()->isShowingAdUpgrade);
    EXPECT_EQ(AdRecord()->showCount, 1);
}

TEST_F(EquipmentRulesTest, RefundsAreFlooredAtAHundredGoldAndOneMaterial) {
    struct Case {
        std::string rate;
        int level;
        ScrapType type;
        int gold, material;
    };
    // At level 2 only 100 gold and one material have been spent. A rate of 0.999 gives 99.9,
    // lifted to the minimum of 100; 1.506 gives 150.6, cut to 150. Level 15 has cost 100 times the
    // sum of 1 to 14, or 10,500 gold, and 105 material, so 0.75 returns 7,875 and 78. A downgrade
    // from level 1 has no gold minimum but still yields one material.
    for (const Case& c : {Case{"0.999", 2, ScrapType::scrap, 100, 1}, Case{"1.506", 2, ScrapType::leveldown, 150, 1},
                          Case{"0.75", 15, ScrapType::leveldown, 7875, 78}, Case{"0.75", 1, ScrapType::scrap, 100, 1},
                          Case{"0.75", 1, ScrapType::downgrade, 0, 1}}) {
        SetConfig(fmt::format("{}_return_rate", EnumName(c.type)), c.rate);
        const auto refund = EquipmentUtils::GetLevelDownValue(*Own("bow", "Bow", 2, c.level), c.type);
        EXPECT_EQ(refund.total_gold, c.gold) << c.rate;
        EXPECT_EQ(refund.total_material, c.material) << c.rate;
        EXPECT_EQ(refund.can_downgrade, c.level > 1);
    }
}

TEST_F(EquipmentRulesTest, WearingReplacesTheSlotAndTakingOffLeavesOtherSlotsAlone) {
    Wear(EquipmentSlot::weapon, "old");
    EXPECT_EQ(DoEquip(*Own("bow", "Bow", 0)).success, 1);
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "bow");
    EXPECT_EQ(DoUnEquip(*Own("clogs", "Clogs", 0)).success, 1);
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "bow");
    DoUnEquip(*Item("bow"));
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "");
}

TEST_F(EquipmentRulesTest, ScrappingPaysTheRefundAndKeepsWhatTheTableRolls) {
    // Equal min and max make the roll certain: 50 gold and one Moss stone. The box id ends in 2,
    // the rarity of the item scrapped below.
    AddRows<DBGachaBox>(R"([{"boxId": "ScrapRewardRarity2", "item": "Gold", "min": 50, "max": 50},
        {"boxId": "ScrapRewardRarity2", "item": "Alchemy", "tag": "Moss", "rarity": 1, "min": 1, "max": 1}])");
    Hold(0, 0, "armor");
    Wear(EquipmentSlot::armor, "mail");
    AnalyticsSpy analytics;
    const ScrapResponse scrapped = DoScrap(*Own("mail", "Mail", 2, 6));
    ASSERT_EQ(scrapped.success, 1);
    // Levels 1 to 5 cost 1,500 gold and 15 material: three quarters come back.
    EXPECT_EQ(scrapped.data->gold, 50 + 1125);
    EXPECT_EQ(Game()->gold, 50 + 1125);
    EXPECT_EQ(Progress().material["armor"], 11);
    EXPECT_EQ(Worn(EquipmentSlot::armor), "");
    ASSERT_EQ(analytics.Events("asset_change").size(), 4u);
    EXPECT_EQ(analytics.Events("asset_change").back().GetOr("location"), "scrap_equipment");

    const std::string stoneUid = scrapped.data->alchemy_stones.at(0)->uid;
    for (const std::string& task :
         {std::string("task_delete_player_equipment_item {\"item_list\":[\"mail\"]}"),
          std::string("task_update_player_equipment "), "task_add_player_alchemy_stone_item " + stoneUid}) {
        EXPECT_TRUE(Queued().contains(task)) << task;
    }
    SaveAndRestart();
    EXPECT_EQ(CountItems(), 0u);
    const auto stones = DBHelper::GetListPlayerAlchemyItems();
    ASSERT_EQ(stones.size(), 1u);
    EXPECT_EQ(stones[0]->m_NameCode, "Moss");
    EXPECT_EQ(stones[0]->m_Uid, scrapped.data->alchemy_stones.at(0)->uid);

    // At level 1 only the roll is paid.
    DoScrap(*Own("mail", "Mail", 2, 1));
    // Only a second 50 joins the 1,175 already held, making 1,225: the refund's minimum of 100
    // gold is not paid for a level 1 item.
    EXPECT_EQ(Game()->gold, 2 * 50 + 1125);
}

TEST_F(EquipmentRulesTest, LevellingDownReturnsTheLevelsAndRefusesALevelOneItem) {
    Hold(0, 0);
    const LevelDownResponse down = DoLevelDownEquipment(*Own("bow", "Bow", 3, 15));
    ASSERT_EQ(down.success, 1);
    EXPECT_EQ(down.data->gold, 7875);
    EXPECT_EQ(down.data->equipments.at(0)->level, 1);
    EXPECT_EQ(Game()->gold, 7875);
    EXPECT_EQ(Progress().material["weapon"], 78);
    SaveAndRestart();
    EXPECT_EQ(Row("bow")->level, 1);
    EXPECT_EQ(Game()->gold, 7875);

    // The refusal comes without any payment, so not even the minimum refund of 100 gold is added.
    const LevelDownResponse refused = DoLevelDownEquipment(*Item("bow"));
    EXPECT_EQ(refused.success, 0);
    EXPECT_EQ(refused.error_code, ErrorCode::EQUIPMENT_LEVEL_LOWEST);
    EXPECT_EQ(Game()->gold, 7875);
}

TEST_F(EquipmentRulesTest, DowngradingTradesAnItemForItsMergeInputs) {
    Wear(EquipmentSlot::weapon, "bow");
    const DowngradeResponse traded = DoDowngradeEquipment(*Own("bow", "Bow", 5, 1));
    ASSERT_EQ(traded.success, 1);
    EXPECT_EQ(traded.data->gold, 0);
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "");
    SaveAndRestart();
    EXPECT_FALSE(Row("bow"));
    std::vector<std::string> owned;
    for (const auto& row : DBHelper::GetList<DBPlayerEquipmentItem>())
        owned.push_back(fmt::format("{}/{}/{}", row->e_name_code, row->rarity, row->level));
    std::ranges::sort(owned);
    // One rarity 5 Bow comes back as a rarity 3 Bow and two rarity 3 weapon materials, all at
    // level 1.
    EXPECT_EQ(owned, (std::vector<std::string>{"Bow/3/1", "merge_material_weapon/3/1", "merge_material_weapon/3/1"}));
}

TEST_F(EquipmentRulesTest, AnUpgradeIsPaidOrFreeAndARefusalChangesNothing) {
    Hold(1000, 10);
    Own("bow", "Bow", 1, 3);
    const UpgradeEquipmentRequire paid = Require("bow");
    ASSERT_EQ(DoUpgradeEquipment(paid, *Item("bow")).success, 1);
    EXPECT_EQ(Row("bow")->level, 4);
    EXPECT_EQ(Game()->gold, 700);
    EXPECT_EQ(Progress().material["weapon"], 7);
    EXPECT_EQ(AdRecord()->cumulativeNormalUpgrade, 1);

    Hold(0, 0);
    const UpgradeEquipmentRequire short_ = Require("bow");
    const BaseResponse refused = DoUpgradeEquipment(short_, *Item("bow"));
    EXPECT_EQ(refused.success, 0);
    EXPECT_EQ(refused.error_code, ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD);
    EXPECT_EQ(Row("bow")->level, 4);

    // Setting the count by hand saves paying for more upgrades. At level 4 the offer then holds
    // with nothing in the wallet; using it charges nothing, ends the showing and puts the count
    // back to 0.
    AdRecord()->SetCumulativeNormalUpgrade(3);
    const UpgradeEquipmentRequire free = Require("bow");
    ASSERT_TRUE(free.can_free_ad_upgrade);
    ASSERT_EQ(DoUpgradeEquipment(free, *Item("bow")).success, 1);
    EXPECT_EQ(Row("bow")->level, 5);
    EXPECT_EQ(Game()->gold, 0);
    EXPECT_FALSE(AdRecord()->isShowingAdUpgrade);
    EXPECT_EQ(AdRecord()->cumulativeNormalUpgrade, 0);
    EXPECT_EQ(DoUpgradeMaxEquipment(free, *Item("bow")).success, 0);
}

TEST_F(EquipmentRulesTest, UpgradingToTheMostThatIsPayableStopsAtTheCap) {
    Hold(99999, 999);
    Own("bow", "Bow", 0, 9);
    ASSERT_EQ(DoUpgradeMaxEquipment(Require("bow"), *Item("bow")).success, 1);
    SaveAndRestart();
    EXPECT_EQ(Row("bow")->level, 10);
    EXPECT_EQ(Game()->gold, 99999 - 900);
    EXPECT_EQ(Progress().material["weapon"], 999 - 9);
}

}  // namespace
