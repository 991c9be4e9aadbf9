/*
 * Checks when a socket may offer an alchemy stone from the player's bag. Each test adds stones,
 * wears some of them by uid and then asks Dot about single sockets, or CanEquipSomeAlchemy about
 * all of them together. Stones and worn sockets build up within a test, so each check depends on
 * the steps before it.
 */
#include "rules/equipment/stone_sockets.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "support/gear_test.h"

namespace {

using namespace EquipmentUtils;

class StoneSocketsTest : public GearTest {
protected:
    static void OwnStone(const std::string& uid, const std::string& nameCode, int rarity) {
        DBHelper::AddNewItem(ShareCopy(
            DBPlayerAlchemyStoneItem{.uid = uid, .playerUid = kPlayerId, .rarity = rarity, .e_name_code = nameCode}));
    }
    // Picks the stone type by comparing enum values, so every slot declared up to atk_alchemy_3
    // counts as attack.
    static bool Dot(EquipmentSlot slot) {
        const bool attack = static_cast<int>(slot) <= static_cast<int>(EquipmentSlot::atk_alchemy_3);
        return CheckCanEquipAlchemy(Worn(slot),
                                    attack ? EquipmentType::atk_alchemy_stone : EquipmentType::hp_alchemy_stone);
    }
};

TEST_F(StoneSocketsTest, AWornNameMayOnlyReplaceItselfWithABetterStone) {
    EXPECT_FALSE(CanEquipSomeAlchemy());
    OwnStone("ember-epic", "Ember", 3);
    EXPECT_TRUE(Dot(EquipmentSlot::atk_alchemy_1));
    EXPECT_FALSE(Dot(EquipmentSlot::hp_alchemy_1));

    Wear(EquipmentSlot::atk_alchemy_1, "ember-epic");
    OwnStone("ember-legend", "Ember", 6);
    // Rarity 6 beats the worn 3 in the same socket, but a second Ember may not go into another
    // one.
    EXPECT_TRUE(Dot(EquipmentSlot::atk_alchemy_1));
    EXPECT_FALSE(Dot(EquipmentSlot::atk_alchemy_2));
    EXPECT_FALSE(Dot(EquipmentSlot::atk_alchemy_3));

    OwnStone("spark-legend", "Spark", 6);
    EXPECT_TRUE(Dot(EquipmentSlot::atk_alchemy_2));
    EXPECT_TRUE(Dot(EquipmentSlot::atk_alchemy_3));
    EXPECT_FALSE(Dot(EquipmentSlot::hp_alchemy_2));

    // A stone worn elsewhere is no candidate, and neither is one above Mythical.
    Wear(EquipmentSlot::atk_alchemy_2, "spark-legend");
    // The better Ember is still in the bag, but its name is already worn in the first socket.
    EXPECT_FALSE(Dot(EquipmentSlot::atk_alchemy_3));
    OwnStone("moss-exalted", "Moss", 11);
    EXPECT_FALSE(Dot(EquipmentSlot::hp_alchemy_1));
    OwnStone("moss-common", "Moss", 0);
    EXPECT_TRUE(Dot(EquipmentSlot::hp_alchemy_1));
    EXPECT_TRUE(CanEquipSomeAlchemy());
}

TEST_F(StoneSocketsTest, ASocketOfAMissingStoneCountsAsFree) {
    OwnStone("spark", "Spark", 0);
    // No stone has this uid, so the socket can still take Spark.
    Wear(EquipmentSlot::atk_alchemy_1, "gone");
    EXPECT_TRUE(Dot(EquipmentSlot::atk_alchemy_1));
    Wear(EquipmentSlot::atk_alchemy_1, "spark");
    EXPECT_FALSE(CanEquipSomeAlchemy());
}

}  // namespace
