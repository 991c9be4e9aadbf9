#include <gtest/gtest.h>

#include "combat/hero/item_base_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/levels/level_description.h"
#include "enemies/hazards/platforms.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/traps/beam_trap.h"
#include "engine/physics/collider.h"
#include "engine/reflect/json_value.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/modes/story/mission_places.h"
#include "support/data_test.h"
#include "support/knight_run.h"

namespace {

// The Knight on a map that a level has laid out, on the shipped templates.
class MissionPlacesTest : public KnightRun<ShippedDataTest> {
protected:
    MissionPlacesTest() {
        InGameManager::IS_ON_GAME = true;
        GamePrefabManager::getInstance().LoadPrefabs();
        Spawn({0, 0});
    }
    ~MissionPlacesTest() override { InGameManager::IS_ON_GAME = false; }

    Node& Lay(std::string_view lines) {
        RoomModel level;
        const std::string text = fmt::format("world 3\nmap Bridge\ntime Minutes8\n{}round\n  boss 60 skip\n", lines);
        EXPECT_TRUE(level.ParseData(ExpandLevel(text, "Objects.level").ConvertToJSON(false).Dump()));
        Node& places = Node::Create("Places");
        MissionPlaces::Build(places, level);
        RunFrames(2);
        return places;
    }

    template <class T>
    static T& Only(const Node& places) {
        const std::vector<Ref<T>> all = places.GetAllInChildren<T>(Inactive::Include);
        EXPECT_EQ(all.size(), 1u);
        return *all.front();
    }
};

// The beam stands armed but dark until the mission starts; then it comes on after its delay and its wind-up, and
// keeps its cycle.
TEST_F(MissionPlacesTest, ABeamWaitsForTheMissionAndThenCycles) {
    Node& places = Lay("beam at 3 -1 length 3 on 2.5 off 1 after 0.5\n");
    BeamTrap& beam = Only<BeamTrap>(places);
    EXPECT_TRUE(beam.IS_ACTIVE);
    EXPECT_EQ(beam.Position(), (Vec2{3, -1}));
    EXPECT_EQ(beam.m_EndPos->LocalPosition(), (Vec2{0, 3}));
    const auto on = [&beam] { return beam.m_Collider->IsEnabled(); };
    RunSeconds(3);
    EXPECT_FALSE(on()) << "nothing before the mission starts";
    MissionPlaces::StartPlaces(places);
    MissionPlaces::StartPlaces(places);  // a second start sets nothing going twice
    RunSeconds(1.4f);
    EXPECT_FALSE(on()) << "its delay, then a second's wind-up";
    RunSeconds(0.2f);
    EXPECT_TRUE(on());
    RunSeconds(1.5f);
    EXPECT_FALSE(on()) << "off two and a half seconds after the switch-on";
    RunSeconds(1.7f);
    EXPECT_FALSE(on()) << "switched on again a second later, and winding up";
    RunSeconds(0.4f);
    EXPECT_TRUE(on());
}

// A hero who walks past the respawn zone and into the chasm loses its share and comes back at the zone, clear of the
// hole; an enemy has no way back.
TEST_F(MissionPlacesTest, AFallIntoAChasmBringsTheHeroBackAtTheRespawnZone) {
    Node& places = Lay("chasm at 0 8 size 3 1 fall 40\nrespawn at 0 5 size 6 2\n");
    const ChasmController& chasm = Only<ChasmController>(places);
    EXPECT_EQ(chasm.m_PercentHP, 40);
    EXPECT_EQ(chasm.GetNode().Get<BoxCollider>()->m_Size, (Vec2{3, 1}));
    Hero().SetPosition({0, 5});
    RunFrames(3);
    EXPECT_EQ(Hero().m_RespawnPos, (Vec2{0, 5}));
    Hero().SetPosition({0, 3});
    RunFrames(3);
    Hero().SetPosition({1.2f, 8});
    ASSERT_TRUE(RunUntil([&] { return Hero().m_WaitRespawn; }, 0.3f)) << "it falls, at the edge of the wider hole";
    EXPECT_FLOAT_EQ(Live().m_HP, 600);
    ASSERT_TRUE(RunUntil([&] { return !Hero().m_WaitRespawn; }, 2));
    EXPECT_EQ(Hero().Position(), (Vec2{0, 5}));
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Live().m_HP, 600) << "back where the ground holds";
}

// The ground starts its cycle with the mission; the ice, the block and the plane stand where the level puts them, the
// plane facing as it is turned.
TEST_F(MissionPlacesTest, PlatformsStandWhereTheLevelPutsThem) {
    Node& places = Lay("ground at 4 4 up 1 down 1\nice at 2 -3\nblock at -2 -3\nplane at 3 0 turn 90\n");
    MovableGround& ground = Only<MovableGround>(places);
    EXPECT_EQ(ground.m_TimeStable, 1);
    EXPECT_FALSE(ground.m_CanMove);
    MissionPlaces::StartPlaces(places);
    RunSeconds(3);
    EXPECT_TRUE(ground.m_IsMoving) << "sinking after a second up";
    EXPECT_LT(ground.Position().y, 4);
    EXPECT_EQ(Only<IcePlatform>(places).Position(), (Vec2{2, -3}));
    EXPECT_EQ(Only<DestructBlock>(places).Position(), (Vec2{-2, -3}));
    const ReflexPlane& plane = Only<ReflexPlane>(places);
    EXPECT_NEAR(plane.m_Normal.x, -1, 1e-5f);
    EXPECT_NEAR(plane.m_Normal.y, 0, 1e-5f);
}

// The crate stands at its record's place and leaves the item the level names; the signal flinches at hits and
// vanishes when its post gives way.
TEST_F(MissionPlacesTest, ShotsBreakTheCrateForItsItemAndTheSignal) {
    Node& places = Lay("crate at 1 -6 speed\nsignal at -3 6\n");
    ItemBoxController& crate = Only<ItemBoxController>(places);
    EXPECT_EQ(crate.Position(), (Vec2{1, -6}));
    EXPECT_EQ(crate.m_ItemData.m_ItemType, ItemInGame::ItemType::ItemSpeed);
    EXPECT_TRUE(crate.DoHitted(crate.m_HP));
    RunFrames(2);
    const std::vector<Ref<ItemSpeedController>> items = FindAllOfType<ItemSpeedController>();
    ASSERT_EQ(items.size(), 1u) << "the speed item is left behind";
    EXPECT_EQ(items.front()->Position(), (Vec2{1, -6}));

    const ShootableSignal& signal = Only<ShootableSignal>(places);
    ShootableObjectController& post = *signal.GetNode().Get<ShootableObjectController>();
    EXPECT_EQ(signal.GetNode().FindChild("Collider")->Layer(), Layers::ShootableObject);
    EXPECT_TRUE(post.DoHitted(100));
    RunFrames(2);
    EXPECT_TRUE(signal.IsActive());
    EXPECT_TRUE(post.DoHitted(post.m_HP));
    EXPECT_FALSE(signal.IsActive());
    EXPECT_FALSE(post.DoHitted(1)) << "gone for good";
}

}  // namespace
