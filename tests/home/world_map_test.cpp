#include <gtest/gtest.h>

#include "data/catalogue/worlds/worlds.h"
#include "data/enums/game_feature.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_space.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/scene_world.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class WorldMapTest : public WithUi<ShippedDataTest> {
protected:
    WorldMapTest() { m_Game = CreatePlayer(); }

    void OpenOn(int width, int height) {
        Screen::SetSize(width, height);
        SceneWorld::Open();
        EXPECT_TRUE(RunUntil([] { return IsShown("ItemWorldAct_2"); }));
        RunSeconds(1);
    }

    Shared<DBGameData> m_Game;
};

// The page's column stops growing on a tablet, but the strip of worlds does not: it runs to both edges of the
// screen, and the next world peeks in at the right as it does on a phone.
TEST_F(WorldMapTest, TheWorldsRunToTheScreensEdgesOnAPhoneAndOnATablet) {
    for (const auto& [width, height] : {std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        OpenOn(width, height);
        const Rect strip = Ui::ScreenRect(Shown("StoryPanel"));
        EXPECT_NEAR(strip.min.x, 0, 1);
        EXPECT_NEAR(strip.max.x, width, 1);
        const Rect current = Ui::ScreenRect(Shown("ItemWorldAct_1"));
        const Rect next = Ui::ScreenRect(Shown("ItemWorldAct_2"));
        EXPECT_NEAR(current.Center().x, width / 2.0f, 2) << "the current world stands in the middle";
        EXPECT_LT(next.min.x, width) << "the next world peeks in";
        EXPECT_GT(next.min.x, current.max.x);
    }
}

// The Endless tab holds the endless worlds and nothing else, each named by its number like a story world, even for a
// player who has the endless mode open.
TEST_F(WorldMapTest, TheEndlessTabListsTheEndlessWorldsByNumberAndName) {
    m_Game->level = 12;
    UserData::SetBestWorld(6);
    DBHelper::Progress().SetUnlockedFeature(GameFeature::EndlessMode);
    OpenOn(1080, 2340);
    const Ref<SceneWorld> map = FindFirstOfType<SceneWorld>();
    ASSERT_TRUE(map);
    map->ClickTab(1);
    RunSeconds(0.5f);
    const std::vector<Shared<DBWorldConfig>> endless = DBHelper::GetListWorldEndless();
    ASSERT_FALSE(endless.empty());
    const Node& holder = *map->m_EndlessHolder;
    ASSERT_EQ(holder.ChildCount(), static_cast<int>(endless.size())) << "no other card leads the tab";
    for (int i = 0; i < holder.ChildCount(); ++i) {
        const Ref<ItemWorldAct> card = holder.Child(i).Get<ItemWorldAct>();
        ASSERT_TRUE(card) << "child " << i;
        EXPECT_EQ(card->txtName->Text(), fmt::format("{}. The Endless Climb", endless[i]->index));
    }
}

}  // namespace
