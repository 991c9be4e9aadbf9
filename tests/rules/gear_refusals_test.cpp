/*
 * Checks that gear operations refuse bad input without side effects, and that a level-down returns
 * the right share of what the upgrades cost. The refusal test runs a table of calls and compares a
 * snapshot of the holdings before and after each one. The refund test buys levels at quoted
 * prices, levels the item down and reads the balances again after a restart.
 */
#include "data/rewards/error_code.h"
#include "rules/equipment/equipment_rules.h"
#include "rules/equipment/refunds.h"
#include "rules/fusion/fusion.h"
#include "support/gear_test.h"

namespace {

using namespace OfflineLogic;

class GearRefusalsTest : public GearTest {
protected:
    // What a refusal must leave alone.
    struct Holdings {
        int64_t gold;
        int material;
        // Catches an item made or lost even when gold and material stay equal.
        size_t items;
        std::string weapon;
        // Compares all four members, so one EXPECT_EQ covers the whole snapshot.
        bool operator==(const Holdings&) const = default;
    };
    static Holdings Now() {
        return {Game()->gold, Progress().material.GetOr("weapon"), CountItems(), Worn(EquipmentSlot::weapon)};
    }
};

// A copy that the screen kept after its item went, a copy from before a level changed, a set that is not a merge:
// each is refused with its reason and nothing is paid, granted, made or lost.
TEST_F(GearRefusalsTest, AGoneStaleOrMismatchedItemIsRefusedAndChangesNothing) {
    Hold(100000, 500);
    // The model outlives the row deleted on the next line, so it names a uid that the player no
    // longer owns.
    const Shared<EquipmentModel> gone = Own("gone", "Bow", 2, 5);
    DBHelper::DeletePlayerEquipmentId("gone");
    const Shared<EquipmentModel> stale = Own("stale", "Bow", 2, 3);
    // Saves the same uid again at level 4, while the copy above still says 3.
    Own("stale", "Bow", 2, 4);
    const Shared<EquipmentModel> rare1 = Own("r1", "Bow", 2), rare2 = Own("r2", "Bow", 2), rare3 = Own("r3", "Bow", 2);
    const Shared<EquipmentModel> mail = Own("mail", "Mail", 2, 5);
    Wear(EquipmentSlot::weapon, "r1");
    // A quote for r1 that the player can pay. It is passed along with the gone and stale items, so
    // their refusals cannot be put down to a lack of gold or material.
    const UpgradeEquipmentRequire payable = *EquipmentUtils::GetUpgradeValue(*Item("r1"));
    ASSERT_TRUE(payable.can_upgrade);

    using Picks = std::vector<Shared<EquipmentModel>>;
    const struct Case {
        const char* what;
        // The operations return different response types. Converting each to BaseResponse lets one
        // table hold them all, and nothing runs until the loop calls it.
        std::function<BaseResponse()> call;
        int error;
    } cases[] = {
        {"scrap a gone item", [&] { return BaseResponse(DoScrap(*gone)); }, ErrorCode::EQUIPMENT_NOT_OWNED},
        {"level a gone item down", [&] { return BaseResponse(DoLevelDownEquipment(*gone)); },
         ErrorCode::EQUIPMENT_NOT_OWNED},
        {"downgrade a gone item", [&] { return BaseResponse(DoDowngradeEquipment(*gone)); },
         ErrorCode::EQUIPMENT_NOT_OWNED},
        {"downgrade a Rare", [&] { return BaseResponse(DoDowngradeEquipment(*rare2)); },
         ErrorCode::EQUIPMENT_LEVEL_LOWEST},
        {"wear a gone item", [&] { return DoEquip(*gone); }, ErrorCode::EQUIPMENT_NOT_OWNED},
        {"upgrade a gone item", [&] { return DoUpgradeEquipment(payable, *gone); }, ErrorCode::EQUIPMENT_NOT_OWNED},
        {"upgrade from a stale level", [&] { return DoUpgradeEquipment(payable, *stale); },
         ErrorCode::EQUIPMENT_CHANGED},
        {"upgrade to the top from a stale level", [&] { return DoUpgradeMaxEquipment(payable, *stale); },
         ErrorCode::EQUIPMENT_CHANGED},
        {"merge with a gone item", [&] { return BaseResponse(DoFuse(Picks{rare1, rare2, gone})); },
         ErrorCode::EQUIPMENT_NOT_OWNED},
        {"merge one item twice", [&] { return BaseResponse(DoFuse(Picks{rare1, rare2, rare2})); },
         ErrorCode::MERGE_NOT_MATCHING},
        {"merge a Rare with one copy", [&] { return BaseResponse(DoFuse(Picks{rare1, rare2, nullptr})); },
         ErrorCode::MERGE_NOT_MATCHING},
        {"merge another name", [&] { return BaseResponse(DoFuse(Picks{rare1, rare2, mail})); },
         ErrorCode::MERGE_NOT_MATCHING},
        {"merge nothing", [&] { return BaseResponse(DoFuse(Picks{nullptr, rare1, rare2})); },
         ErrorCode::NOT_ENOUGH_MERGE_EQUIPMENT},
    };
    for (const Case& c : cases) {
        // Taken afresh for each case, so a change is blamed on the call that made it.
        const Holdings before = Now();
        const BaseResponse response = c.call();
        EXPECT_EQ(response.success, 0) << c.what;
        EXPECT_EQ(response.error_code, c.error) << c.what;
        EXPECT_EQ(Now(), before) << c.what;
        // The snapshot holds no levels, so the stored level is checked on its own.
        EXPECT_EQ(Row("stale")->level, 4) << c.what;
    }

    // The same set, whole, merges; the worn input leaves its slot. Scrapping twice pays once.
    ASSERT_EQ(DoFuse(Picks{rare1, rare2, rare3}).success, 1);
    EXPECT_EQ(Worn(EquipmentSlot::weapon), "");
    // Read after the merge, so that only the scrapping can move it.
    const int64_t gold = Game()->gold;
    ASSERT_EQ(DoScrap(*mail).success, 1);
    const int64_t paid = Game()->gold;
    EXPECT_GT(paid, gold);
    EXPECT_EQ(DoScrap(*mail).error_code, ErrorCode::EQUIPMENT_NOT_OWNED);
    EXPECT_EQ(Game()->gold, paid);
}

// Levels bought one at a time come back at the configured rate of what the table charged for them, rubies never.
TEST_F(GearRefusalsTest, AnUpgradeThenItsLevelDownGivesBackTheTablesShare) {
    Hold(100000, 500);
    Own("bow", "Bow", 2, 1);
    // The quote is read again on each pass, because an upgrade whose item or price belongs to an
    // earlier level is refused as changed. Five passes take the bow from level 1 to level 6.
    for (int level = 1; level < 6; ++level) {
        const UpgradeEquipmentRequire require = *EquipmentUtils::GetUpgradeValue(*Item("bow"));
        ASSERT_EQ(DoUpgradeEquipment(require, *Item("bow")).success, 1) << level;
    }
    // Levels 1 to 5 cost 100 L gold and L material each: 1500 gold and 15 material.
    EXPECT_EQ(Game()->gold, 100000 - 1500);
    EXPECT_EQ(Progress().material["weapon"], 500 - 15);
    // The refund is cut to a whole number for gold and material separately. At a rate of 0.5, for
    // example, 1500 gold would give 750 and 15 material would give 7, not 7.5.
    const float rate = EquipmentUtils::GetLevelDownRate(EquipmentUtils::ScrapType::leveldown);
    ASSERT_EQ(DoLevelDownEquipment(*Item("bow")).success, 1);
    // One level-down goes all the way back to level 1, not to level 5.
    EXPECT_EQ(Row("bow")->level, 1);
    EXPECT_EQ(Game()->gold, 100000 - 1500 + static_cast<int>(1500 * rate));
    EXPECT_EQ(Progress().material["weapon"], 500 - 15 + static_cast<int>(15 * rate));
    // The refund and the level must both be in the save, not just in memory.
    SaveAndRestart();
    EXPECT_EQ(Game()->gold, 100000 - 1500 + static_cast<int>(1500 * rate));
    EXPECT_EQ(Row("bow")->level, 1);
}

}  // namespace
