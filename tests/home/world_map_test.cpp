#include <gtest/gtest.h>

#include <functional>
#include <ranges>

#include "data/catalogue/worlds/worlds.h"
#include "data/enums/game_feature.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/async/task.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_list.h"
#include "engine/ui/ui_space.h"
#include "home/world_map/item_world_act.h"
#include "home/world_map/map_widgets.h"
#include "home/world_map/scene_world.h"
#include "home/world_map/world_act_list_adapter.h"
#include "home/world_map/world_art.h"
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

    WorldActListAdapter& List() {
        const Ref<SceneWorld> map = FindFirstOfType<SceneWorld>();
        if (!map || !map->worldActListAdapter) throw std::runtime_error("no world map");
        return *map->worldActListAdapter;
    }

    // The name of the world picture that a cell shows; empty for none.
    static std::string ArtOf(const ItemWorldAct& cell) {
        return cell.m_CurrentArt ? std::string(cell.m_CurrentArt->Name()) : "";
    }

    Shared<DBGameData> m_Game;
};

// A picture source that answers when the test says, in the order it chooses.
class HeldWorldArt {
public:
    struct Request {
        std::string path;
        Completion<Prefab<>> answer;
    };

    HeldWorldArt() {
        WorldArt::SetSource([this](std::string path) {
            m_Requests.push_back({std::move(path), {}});
            return m_Requests.back().answer.GetTask();
        });
    }
    ~HeldWorldArt() { WorldArt::SetSource({}); }

    // The newest first, so that the requests of the worlds that a cell showed before land after its current one.
    void AnswerNewestFirst() {
        const std::vector<Request> requests = std::exchange(m_Requests, {});
        for (const Request& request : requests | std::views::reverse)
            request.answer.Complete(Prefab<>::Find(request.path));
    }
    int Pending() const { return static_cast<int>(m_Requests.size()); }

private:
    std::vector<Request> m_Requests;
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

// Forty worlds scroll past a handful of cells: only those in view exist, and each, made or reused, shows the world at
// its place, with its padlock or its way in, and that world's picture once it has loaded.
TEST_F(WorldMapTest, ScrollingTheFortyWorldsKeepsOnlyTheCellsInViewEachBoundToTheWorldAtItsPlace) {
    UserData::SetBestWorld(3);
    OpenOn(640, 1136);
    WorldActListAdapter& list = List();
    ASSERT_EQ(list.Count(), 40);
    const Rect view = Ui::ScreenRect(list.GetNode());
    // A cell and the gap after it, on the screen.
    const float pitch =
        Ui::ScreenRect(list.CellAt(0)->GetNode()).Size().x / ItemWorldAct::kWidth * (ItemWorldAct::kWidth + 24);
    const int most = static_cast<int>(std::ceil(view.Size().x / pitch)) + 1;

    // By a finger as well as by the list's own slide.
    const auto fling = [&] { Drag(view.Center() + Vec2{200, 0}, view.Center() - Vec2{200, 0}, 4); };
    for (const auto& [to, move] :
         std::vector<std::pair<int, std::function<void()>>>{{9, [&] { list.ScrollToItem(9); }},
                                                            {24, [&] { list.ScrollToItem(24); }},
                                                            {39, [&] { list.ScrollToItem(39); }},
                                                            {-1, fling},
                                                            {0, [&] { list.ScrollToItem(0); }}}) {
        move();
        RunSeconds(2);
        SCOPED_TRACE(fmt::format("after the move to {}", to));
        const int centred = list.m_CurrentWorldSelect - 1;
        if (to >= 0) EXPECT_EQ(centred, to);
        EXPECT_LE(static_cast<int>(list.GetNode().GetAllInChildren<ItemWorldAct>(Inactive::Include).size()), most)
            << "cells are reused, not made for each world";
        int shown = 0;
        for (int position = 0; position < list.Count(); ++position) {
            const Ref<ItemWorldAct> cell = list.CellAt(position);
            if (!cell) continue;
            ++shown;
            const int world = position + 1;
            SCOPED_TRACE(fmt::format("world {}", world));
            const Rect box = Ui::ScreenRect(cell->GetNode());
            EXPECT_TRUE(box.max.x > view.min.x && box.min.x < view.max.x) << "a cell out of view is alive";
            EXPECT_EQ(cell->GetNode().Parent()->Name(), fmt::format("ItemWorldAct_{}", world));
            EXPECT_EQ(cell->Index(), world);
            EXPECT_TRUE(cell->txtName->Text().starts_with(fmt::format("{}. ", world))) << cell->txtName->Text();
            EXPECT_EQ(cell->m_BtnEnter->IsActiveSelf(), world <= 3);
            EXPECT_EQ(cell->m_ImgLock->IsActiveSelf(), world > 3);
            EXPECT_EQ(cell->m_ChapterInfo->IsActiveSelf(), position == centred);
            EXPECT_EQ(ArtOf(*cell), fmt::format("World{}", world));
        }
        EXPECT_GE(shown, 2) << "the centred world and a neighbour";
        ASSERT_TRUE(list.CellAt(centred)) << "the centred world is in view";
        EXPECT_NEAR(Ui::ScreenRect(list.CellAt(centred)->GetNode()).Center().x, view.Center().x, 2);
    }
}

// Pictures that load late land on the cell that shows their world, and a cell reused for another world shows none
// until its own has come.
TEST_F(WorldMapTest, ALateWorldPictureLandsOnlyOnTheCellThatShowsItsWorld) {
    HeldWorldArt art;
    OpenOn(640, 1136);
    WorldActListAdapter& list = List();
    const auto expectEachCellsOwnArt = [&](bool loaded) {
        for (const Ref<ItemWorldAct>& cell : list.VisibleCells()) {
            SCOPED_TRACE(fmt::format("world {}", cell->Index()));
            EXPECT_EQ(ArtOf(*cell), loaded ? fmt::format("World{}", cell->Index()) : "");
            // The look of a cell comes with its picture: only the first world is open to a new player.
            if (loaded) EXPECT_EQ(cell->m_ImgLock->IsActiveSelf(), cell->Index() > 1);
        }
    };
    expectEachCellsOwnArt(false);
    ASSERT_GT(art.Pending(), 0);

    // The first cells are reused for the worlds around the twentieth before any picture has come.
    list.ScrollToItem(19);
    RunSeconds(2);
    ASSERT_EQ(list.m_CurrentWorldSelect, 20);
    expectEachCellsOwnArt(false);
    art.AnswerNewestFirst();
    RunFrames(2);
    expectEachCellsOwnArt(true);

    // Back to the first: the cells that showed the twentieth's neighbours show nothing of them meanwhile.
    list.ScrollToItem(0);
    RunSeconds(2);
    expectEachCellsOwnArt(false);
    art.AnswerNewestFirst();
    RunFrames(2);
    expectEachCellsOwnArt(true);
}

// A section opens at the level that its setting names and stays shut without the setting, however high the player. A
// shut section fades as one piece, its name in the map's own tint, and an open one tells its name when tapped.
TEST_F(WorldMapTest, AMapSectionOpensAtItsSettingsLevelAndAShutOneFadesInTheMapsTint) {
    SetConfig("easy_unlock_level", "5");
    const struct {
        const char* section;
        int level;
        bool locked;
    } cases[] = {{"easy", 4, true}, {"easy", 5, false}, {"hard", 40, true}};
    constexpr Color kMapTint{0.8f, 0.7f, 0.6f, 1};
    for (const auto& [section, level, locked] : cases) {
        m_Game->level = level;
        Node& node = Node::Create("Section");
        ItemMapSection& item = node.Add<ItemMapSection>();
        item.name_code = section;
        item.m_ImgLock = node.AddChild("Lock");
        item.imgMap = node.AddChild("Map").Add<UiImage>();
        item.txtName = node.AddChild("Name").Add<UiLabel>();
        item.imgMap->SetColor(kMapTint);
        item.txtName->SetColor(Color::Hex(0xffd700));
        std::string raised;
        item.OnClickSection.Add(&item, [&raised](const std::string& name) { raised = name; });
        item.UpdateUI();
        item.OnClick();
        const std::string what = fmt::format("{} at level {}", section, level);
        EXPECT_EQ(item.isLock, locked) << what;
        EXPECT_EQ(item.m_ImgLock->IsActive(), locked) << what;
        EXPECT_EQ(raised, locked ? "" : section) << what;
        if (locked) {
            EXPECT_EQ(item.imgMap->GetColor(), kMapTint.WithAlpha(0.5f)) << what;
            EXPECT_EQ(item.txtName->GetColor(), kMapTint.WithAlpha(0.5f)) << what;
        }
        node.Destroy();
    }
}

}  // namespace
