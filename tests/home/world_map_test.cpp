#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/ui_space.h"
#include "home/world_map/scene_world.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class WorldMapTest : public WithUi<ShippedDataTest> {
protected:
    WorldMapTest() { CreatePlayer(); }

    void OpenOn(int width, int height) {
        Screen::SetSize(width, height);
        SceneWorld::Open();
        EXPECT_TRUE(RunUntil([] { return IsShown("ItemWorldAct_2"); }));
        RunSeconds(1);
    }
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

}  // namespace
