// The main layout's grants, on the shipped tables: every piece of gear and every stone, once, at the rarity that
// testers need, and a thousand of each slot's material.

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/config/game_player_prefs.h"
#include "data/save/db_user_property.h"
#include "debug/panel/ui_test_game.h"
#include "engine/ui/ui_text_field.h"
#include "support/data_test.h"

namespace {

// Uses the shipped tables, so the expected counts are taken from the tables and not written down
// as numbers.
class GrantsTest : public ShippedDataTest {
protected:
    GrantsTest() : m_Save(CreatePlayer()) {}

    static UITestGame& Panel() { return UITestGame::getInstance(); }
    // "count min-rarity max-rarity" of a table of the player's items.
    std::string Items(const std::string& table) {
        // Equal lowest and highest values prove that all rows share one rarity: "10 2 2" is ten
        // items, all of rarity 2. For a table without rows, min and max are null, and so is the
        // whole joined text.
        return Sql("select count(*) || ' ' || min(rarity) || ' ' || max(rarity) from " + table);
    }

    Shared<DBGameData> m_Save;
};

TEST_F(GrantsTest, GearStonesAndMaterialsComeOnceEachAtTheirRarity) {
    const size_t pieces = DBHelper::GetListEquipment().size();
    const size_t stones = DBHelper::GetListAlchemyStones().size();
    // An empty table would make the grants below prove nothing, so the test stops here.
    ASSERT_GT(pieces, 0u);
    ASSERT_GT(stones, 0u);

    Panel().OnClickTestGetEquipments();
    EXPECT_EQ(Items("DBPlayerEquipmentItem"), fmt::format("{} 3 3", pieces)) << "every piece once, epic";
    // Counts the exceptions: none may have a level other than 1.
    EXPECT_EQ(Sql("select count(*) from DBPlayerEquipmentItem where level <> 1"), "0");

    Panel().OnClickTestGetAlchemyStones();
    EXPECT_EQ(Items("DBPlayerAlchemyStoneItem"), fmt::format("{} 10 10", stones)) << "every stone once, mythical";

    Panel().OnClickGetAllMaterial();
    for (const char* slot : {"weapon", "helmet", "gloves", "armor", "belt", "boots"})
        EXPECT_EQ(m_Save->data->material.GetOr(slot), 1000) << slot;
}

TEST_F(GrantsTest, TenRandomStonesShareOneRarityOfTheFirstThree) {
    Panel().OnClickTestGetRandomAlchemyStones();
    // Read once and compared with the three allowed results. A mix such as "10 1 3" matches none
    // of them.
    const std::string drawn = Items("DBPlayerAlchemyStoneItem");
    EXPECT_THAT(drawn, testing::AnyOf("10 1 1", "10 2 2", "10 3 3"));
}

TEST_F(GrantsTest, ASavedRunThatDoesNotLoadIsClearedAndNothingOpens) {
    UITestGame& panel = Panel();
    panel.Show();
    panel.Expand();
    RunFrames();
    panel.m_EdtProgressInGame->SetText("not a saved run");
    panel.OnClickPlaySavedGameStrings();
    // Gives a run that was wrongly accepted the time to open, so that the checks below would
    // notice it.
    RunSeconds(1);
    EXPECT_EQ(GamePlayerPrefs::GetCurMissionStats(), "");
    EXPECT_TRUE(panel.m_PanelExpand->IsActive()) << "the panel folds only for a run that opens";
}

}  // namespace
