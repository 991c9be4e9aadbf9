#include <algorithm>
#include <optional>

#include "data/rewards/offer_data.h"
#include "engine/reflect/json_value.h"
#include "engine/render/screen.h"
#include "engine/scene/pool.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_space.h"
#include "run/drops/item_collector.h"
#include "run/drops/item_drop_controller.h"
#include "run/drops/item_support.h"
#include "run/drops/pickup_looks.h"
#include "run/hud/main_game_ui.h"
#include "run/run_scene_fixture.h"

namespace {

class PickupTest : public RunSceneTest {
protected:
    PickupTest() {
        CreatePlayer();
        m_Scene->LoadPrefabs();
        m_Hero = MakeHero();
        m_Hero->m_CurrentSqrRangeMagnet = 2 * 2;
        InGameManager::IS_ON_GAME = true;
    }

    ItemDropController& Drop(RewardType type, Vec2 at, float value = 3) {
        const DropItemData data{.type = type, .count = 1, .value = value};
        switch (type) {
            case RewardType::exp:
                m_Scene->SpawnEXPDrop(EXPItem::Blue, data, at, 1);
                break;
            case RewardType::gold:
                m_Scene->SpawnGoldDrop(GoldDropType::Gold2, data, at, 1);
                break;
            case RewardType::ruby:
                m_Scene->SpawnRubyDrop(RubyDropType::Ruby3, data, at, 1);
                break;
            default:
                m_Scene->SpawnItemDrop(data, at, 1);
                break;
        }
        return *m_Scene->m_ListItemDrops.back();
    }

    // The frames after its drop on which a pickup looks for the hero: after each look the frame times add up until they
    // pass the step, and the frame after that it looks again.
    static std::vector<int> LookFrames(const ItemDropController& pickup, size_t looks) {
        std::vector<int> frames;
        float count = 0;
        for (int frame = 1; frames.size() < looks; ++frame) {
            if (count <= pickup.timeStep) {
                count += kFrame;
            } else {
                count = 0;
                frames.push_back(frame);
            }
        }
        return frames;
    }

    Ref<HeroController> m_Hero;
};

// Moves the hero inside the physics steps, as its body would: a walk, or a dash to one spot.
class HeroMover : public Component {
public:
    void FixedUpdate() override {
        Node& hero = m_Hero->GetNode();
        hero.SetPosition(m_Dash ? *m_Dash : hero.Position() + m_Velocity * Time::Delta());
    }

    Ref<HeroController> m_Hero;
    Vec2 m_Velocity{0, 0};
    std::optional<Vec2> m_Dash;
};

// Notes in each frame's hooks, before the pickup's own turn, whether the pickup is still on the clock.
class ClockWatch : public Component {
public:
    void Update() override {
        if (m_Pickup) m_Waiting.push_back(m_Pickup->IsWaiting());
    }

    Ref<ItemDropController> m_Pickup;
    std::vector<bool> m_Waiting;
};

TEST_F(PickupTest, APickupInsideTheMagnetRangeFliesToTheHeroAndPaysOnce) {
    struct Case {
        RewardType type;
        float value;
        float (*paid)();
        float expected;
    };
    const Case cases[] = {
        {RewardType::ruby, 2.9f, [] { return static_cast<float>(Run().m_GameReward->ruby); }, 2},
        {RewardType::gold, 5, [] { return Run().m_CoinCollected; }, 5},
        {RewardType::exp, 3, [] { return Run().m_InGameEXP; }, 3},
    };
    for (const Case& c : cases) {
        const float before = c.paid();
        ItemDropController& pickup = Drop(c.type, {1.5f, 0}, c.value);
        const Ref<ItemDropController> held = pickup;
        // It looks every 0.3 s, hops away for 0.25 s, then flies in and speeds up.
        RunSeconds(0.5f);
        EXPECT_TRUE(pickup.m_IsMagnetEffect) << EnumName(c.type);
        EXPECT_GT(Distance(pickup.Position(), m_Hero->Position()), 1.5f);
        ASSERT_TRUE(RunUntil([&] { return !held->IS_ACTIVE; }, 2)) << EnumName(c.type);
        EXPECT_GE(c.paid() - before, c.expected) << EnumName(c.type);
        EXPECT_LT(c.paid() - before, c.expected + 1) << EnumName(c.type);
        EXPECT_TRUE(std::ranges::find(m_Scene->m_ListItemDrops, held) == m_Scene->m_ListItemDrops.end());

        // Collected again in the same frame, or caught by a magnet on its way back to the pool: nothing more.
        const float paid = c.paid();
        held->DoCollected();
        EXPECT_EQ(c.paid(), paid);
    }
}

TEST_F(PickupTest, APickupOutsideTheRangeWaitsAndADeadHeroCallsNothing) {
    ItemDropController& pickup = Drop(RewardType::gold, {3, 0});
    RunSeconds(1);
    EXPECT_FALSE(pickup.m_IsMagnetEffect);
    EXPECT_EQ(pickup.Position(), Vec2(3, 0));

    m_Hero->IS_ALIVE = false;
    m_Hero->GetNode().SetPosition({2.5f, 0});
    RunSeconds(1);
    EXPECT_FALSE(pickup.m_IsMagnetEffect);

    m_Hero->IS_ALIVE = true;
    ASSERT_TRUE(RunUntil([&] { return !pickup.IS_ACTIVE; }, 3));
    EXPECT_EQ(Run().m_CoinCollected, 3);
}

TEST_F(PickupTest, AWaitingPickupLooksForTheHeroOnTheFramesThatItsOwnCountGives) {
    ItemDropController& pickup = Drop(RewardType::gold, {3, 0});
    const std::vector<int> looks = LookFrames(pickup, 3);
    // The hero comes within reach just after a look: the pickup notices at the next one, not sooner.
    RunFrames(looks[1]);
    EXPECT_FALSE(pickup.m_IsMagnetEffect);
    m_Hero->GetNode().SetPosition({2.5f, 0});
    for (int frame = looks[1] + 1; frame < looks[2]; ++frame) {
        RunFrames(1);
        ASSERT_FALSE(pickup.m_IsMagnetEffect) << frame;
    }
    RunFrames(1);
    EXPECT_TRUE(pickup.m_IsMagnetEffect);
    ASSERT_TRUE(RunUntil([&] { return !pickup.IS_ACTIVE; }, 2));
}

TEST_F(PickupTest, AFarGemIsLookedAtOnItsClockAndHopsInTheFrameADashBringsTheHeroWithinReach) {
    HeroMover& mover = Node::Create("Mover").Add<HeroMover>();
    mover.m_Hero = m_Hero;
    ClockWatch& watch = Node::Create("Watch").Add<ClockWatch>();
    const Vec2 at{15, 0};
    ItemDropController& gem = Drop(RewardType::exp, at);
    watch.m_Pickup = gem;
    const std::vector<int> looks = LookFrames(gem, 8);

    // The hero walks up, still far off: each look is settled on the clock, and the gem never leaves it.
    mover.m_Velocity = {3, 0};
    int frame = 0;
    for (; frame < looks[4]; ++frame) RunFrames(1);
    EXPECT_FALSE(gem.m_IsMagnetEffect);
    for (size_t look = 1; look <= 4; ++look) EXPECT_TRUE(watch.m_Waiting[looks[look] - 1]) << look;
    mover.m_Velocity = {0, 0};

    // It dashes within reach in the physics step of a frame in which the gem looks: the gem hops in that frame, handed
    // back to its hook for that look.
    int dashed = 0;
    while (!gem.m_IsMagnetEffect && frame < looks.back()) {
        ++frame;
        const Time::State& time = Time::g_State;
        const bool stepComes = Time::HasReached(Clock::Game, time.physics + time.fixedDelta - kFrame);
        if (!dashed && stepComes && std::ranges::find(looks, frame) != looks.end()) {
            mover.m_Dash = at - Vec2{1, 0};
            dashed = frame;
        }
        RunFrames(1);
    }
    ASSERT_NE(dashed, 0);
    EXPECT_TRUE(gem.m_IsMagnetEffect);
    EXPECT_EQ(frame, dashed);
    EXPECT_FALSE(watch.m_Waiting[dashed - 1]);
}

TEST_F(PickupTest, ChestsQueueTheirPopupAndItemsSetOffTheirEffect) {
    const DropItemData chest{.type = RewardType::perk_chest, .count = 1, .isFromBoss = 1, .chest_number = 2};
    m_Scene->SpawnItemDrop(chest, {1, 0}, 1);
    ItemDropController& pickup = *m_Scene->m_ListItemDrops.back();
    EXPECT_EQ(pickup.m_ItemDropType, ItemDropType::Chest);
    InGameManager::IS_SHOWING_POPUP_PERK = true;  // the popup waits in the queue
    pickup.DoCollected();
    ASSERT_FALSE(Run().m_PopupPerkOrder.empty());
    EXPECT_EQ(Run().m_PopupPerkOrder.back().type, PopupPerkType::PerkChest);
    EXPECT_EQ(Run().m_PopupPerkOrder.back().data.is_from_boss, 1);
    EXPECT_EQ(Run().m_PopupPerkOrder.back().data.chest_number, 2);

    // A magnet pulls in the experience lying about, however far off.
    ItemDropController& gem = Drop(RewardType::exp, {9, 9});
    ItemDropController& magnet = Drop(RewardType::gold_magnet, {1, 0});
    EXPECT_EQ(magnet.m_ItemDropType, ItemDropType::GoldMagnet);
    magnet.DoCollected();
    EXPECT_TRUE(gem.m_IsMagnetEffect);
}

}  // namespace

namespace {

TEST_F(PickupTest, AnArrowAtTheViewsEdgePointsAtAPickupOffScreen) {
    m_Camera->m_WidthToView = 20;
    m_Camera->m_HeightToView = 30;
    Node& pickup = Node::Create("Far");
    ItemDropNavigation& arrow = Node::Create("Arrow").Add<ItemDropNavigation>();
    arrow.m_Host = pickup;
    arrow.m_ArrowRoot = arrow.GetNode().AddChild("Root");
    pickup.SetPosition({30, 0});
    RunFrames(1);
    EXPECT_NEAR(arrow.m_ArrowRoot->Position().x, 10 - 1.5f, 1e-4f);
    EXPECT_EQ(arrow.m_ArrowRoot->LocalScale(), Vec2(1, 1));
    EXPECT_NEAR(arrow.m_ArrowRoot->Rotation(), 0, 1e-3f);
    pickup.SetPosition({5, 5});
    RunFrames(1);
    EXPECT_EQ(arrow.m_ArrowRoot->LocalScale(), Vec2(0, 0));

    // Above the view it stands as far under the run's bars, which lie over the view's top, as it would under a bare
    // edge.
    MainGameUI& hud = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
    m_Camera->m_TopCover = hud.m_TopBars;
    pickup.SetPosition({30, 40});
    RunFrames(2);
    const float covered = 1 - Ui::ScreenRect(*hud.m_TopBars).min.y / Screen::Size().y;
    ASSERT_GT(covered, 0.05f);
    const float height = m_Camera->m_HeightToView;
    EXPECT_NEAR(Distance(arrow.m_ArrowRoot->Position(), {10 - 1.5f, height / 2 - covered * height - 1.5f}), 0, 1e-4f);
}

// The chests are what a player goes looking for; gems and coins lie everywhere and point nowhere.
TEST_F(PickupTest, AChestOutOfSightIsPointedAtFromTheViewsEdgeAndAGemIsNot) {
    m_Camera->m_WidthToView = 20;
    m_Camera->m_HeightToView = 30;
    for (const RewardType type : {RewardType::perk_chest, RewardType::gold_chest}) {
        ItemDropController& chest = Drop(type, {30, 0});
        const Ref<ItemDropNavigation> arrow = chest.GetNode().Get<ItemDropNavigation>();
        ASSERT_TRUE(arrow && arrow->m_ArrowRoot) << EnumName(type);
        RunFrames(1);
        EXPECT_EQ(arrow->m_ArrowRoot->LocalScale(), Vec2(1, 1)) << EnumName(type);
        EXPECT_NEAR(arrow->m_ArrowRoot->Position().x, 10 - 1.5f, 1e-4f) << EnumName(type);
        chest.SetPosition({3, 3});
        RunFrames(1);
        EXPECT_EQ(arrow->m_ArrowRoot->LocalScale(), Vec2(0, 0)) << EnumName(type);
    }
    EXPECT_FALSE(Drop(RewardType::exp, {30, 0}).GetNode().Get<ItemDropNavigation>());
}

TEST_F(PickupTest, ABobWaitsUnseenInItsPoolAndKeepsItsBeatWhenShown) {
    // Two displays made together: one shown at once, the other only after most of a beat in the pool.
    Node& shown = Node::Create("Shown");
    Node& pooled = Node::Create("Pooled");
    pooled.SetActive(false);
    shown.Add<PickupBob>();
    pooled.Add<PickupBob>();
    RunSeconds(0.9f);
    EXPECT_TRUE(Tweens::IsTweening(shown));
    EXPECT_FALSE(Tweens::IsTweening(pooled));
    EXPECT_EQ(pooled.LocalPosition().y, 0);
    EXPECT_GT(shown.LocalPosition().y, 0);

    pooled.SetActive(true);
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        EXPECT_NEAR(pooled.LocalPosition().y, shown.LocalPosition().y, 1e-4f) << frame;
    }
    pooled.SetActive(false);
    RunFrames(1);
    EXPECT_FALSE(Tweens::IsTweening(pooled));
}

TEST_F(PickupTest, ASupportItemKeepsItsPlaceAndIgnoresTextItCannotRead) {
    ItemSupportModel model;
    model.ParseData(R"({"x": 1.5, "y": -2, "type": 3})");
    EXPECT_EQ(model.m_Pos, Vec2(1.5f, -2));
    EXPECT_EQ(model.m_Type, ItemSupportType::HiddenChest);
    model.ParseData("{not json");
    EXPECT_EQ(model.m_Pos, Vec2(1.5f, -2));
    EXPECT_EQ(model.m_Data, "{not json");

    ItemSupportBase& item = Node::Create("Angel").Add<ItemSupportBase>();
    item.GetNode().SetLocalPosition({4, 5});
    ItemSupportModel saved;
    saved.ParseData(item.UpdateData().Dump());
    EXPECT_EQ(saved.m_Pos, Vec2(4, 5));
}

}  // namespace
