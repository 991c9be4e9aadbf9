#include "progression/patrol/patrol_slot.h"
#include "data/save/game_data.h"
#include "progression/patrol/patrol_heroes.h"
#include "progression/patrol/patrol_utils.h"
#include "support/data_test.h"

namespace {

class PatrolSlotTest : public ShippedDataTest {
protected:
    PatrolSlotTest() { CreatePlayer(); }
};

// The shipped pack, bought through the shop's purchase: the slot and the pack's gold are on disk together.
TEST_F(PatrolSlotTest, TheSlotPackAddsAUsableSlotThatSurvivesAKill) {
    ASSERT_TRUE(PatrolSlot::Pack());
    EXPECT_EQ(PatrolSlot::PriceLabel(), "$2.99");
    const int64_t gold = DBHelper::GetGameData()->gold;
    const Task<bool> bought = PatrolSlot::Buy();
    ASSERT_TRUE(bought.IsDone());
    EXPECT_TRUE(bought.Result());
    Restart();
    EXPECT_EQ(std::tuple(PatrolUtils::GetAdditionalSlot(), PatrolHeroes::UsableSlots()), std::tuple(1, 4));
    EXPECT_EQ(DBHelper::GetGameData()->gold, gold + 10000);
}

}  // namespace
