/*
 * Places the markers that point at things on or beyond the edge of the view, along with a portal,
 * a respawn zone and an aiming mark, and checks where and when they show. The edge markers work
 * out their place from the camera's view and their target. A marker hides by taking a scale of 0
 * and stays active, so the tests read LocalScale to see whether it shows. Pooled objects such as
 * the portal and the aiming mark become inactive when they are done.
 */
#include "combat/effects/target_markers.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/waves/edge_markers.h"
#include "enemies/waves/portal_gate_controller.h"
#include "enemies/waves/scene_triggers.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/render/screen.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_space.h"
#include "foundation/world/layers.h"
#include "run/hud/main_game_ui.h"
#include "run/run_scene_fixture.h"
#include "support/data_test.h"
#include "support/knight_run.h"

namespace {

// The run camera sits at the origin and sees 20 across and 10 high.
class MarkersTest : public RunSceneTest {
protected:
    // With these sizes the view ends at x -10 and 10 and y -5 and 5, the numbers from which the
    // expected places below are worked out.
    MarkersTest() {
        RunFrames(1);
        m_Camera->m_WidthToView = 20;
        m_Camera->m_HeightToView = 10;
    }
};

TEST_F(MarkersTest, TheEdgeArrowStandsOnTheEdgeNearestAnEnemyOutOfSight) {
    struct Case {
        Vec2 enemy;
        bool shown;
        float rotation;
        Vec2 at;
    };
    // The arrow has to manage although the manager holds no camera when it is made.
    Manager().m_Cam = nullptr;  // the run has not looked for its camera yet
    EnemyPos& arrow = Prefab<EnemyPos>::Load("Prefabs/Gameplay/Markers/EnemyPos").Instantiate();
    // An enemy exactly on the corner still counts as in sight. The arrow stands 1 unit inside the
    // side edges and 0.5 inside the top and bottom, keeping the enemy's other coordinate: (12, 1)
    // gives (10 - 1, 1), and (0, -9) gives (0, -5 + 0.5). The rotation points outwards through the
    // edge chosen.
    for (const Case& c : std::vector<Case>{{{10, 5}, false, 0, {}},
                                           {{12, 1}, true, 0, {9, 1}},
                                           {{-12, 1}, true, 180, {-9, 1}},
                                           {{15, 8}, true, 90, {15, 4.5f}},
                                           {{0, -9}, true, -90, {0, -4.5f}}}) {
        EnemyController& enemy = MakeEnemy(EnemyRank::Mob, c.enemy);
        arrow.SetEnemy(enemy);
        RunFrames(2);
        EXPECT_EQ(arrow.GetNode().LocalScale().x > 0, c.shown) << c.enemy.x << "," << c.enemy.y;
        if (!c.shown) continue;
        EXPECT_FLOAT_EQ(arrow.GetNode().Rotation(), c.rotation);
        EXPECT_NEAR(Distance(arrow.Position(), c.at), 0, 1e-4f) << c.enemy.x << "," << c.enemy.y;
    }
}

TEST_F(MarkersTest, TheBottomSignStaysUnderItsPointAndHidesHalfASecondAfterItIsTold) {
    WarningPos& sign = Prefab<WarningPos>::Load("Prefabs/Gameplay/Markers/WarningPos").Instantiate();
    sign.SetEnemy(MakeEnemy(EnemyRank::Mob, {3, 20}));
    sign.ShowWarning({3, 20});
    // The camera moves after the sign is shown, so the sign must follow it. Its height comes from
    // the camera, 2 - 5 + 0.5 = -2.5, while its x stays that of the point, 3.
    m_Camera->SetPosition({1, 2});
    RunFrames(2);
    EXPECT_NEAR(Distance(sign.Position(), {3, 2 - 5 + 0.5f}), 0, 1e-4f);
    EXPECT_TRUE(sign.m_SkeletonAnim->IsCurrent(3, "warning"));
    sign.HideWarning();
    RunSeconds(0.45f);
    EXPECT_EQ(sign.GetNode().LocalScale().x, 1);
    RunSeconds(0.1f);
    EXPECT_EQ(sign.GetNode().LocalScale().x, 0);
}

TEST_F(MarkersTest, APortalIdlesItsShowTimeAndHalfASecondBeforeItCloses) {
    const Ref<PortalGateController> portal =
        Prefab<PortalGateController>::Load("Prefabs/GamePlay/Effect/PortalGate/Portal").Spawn({});
    RunFrames(1);
    portal->StartGate(2);
    const float opened = portal->m_PortalAnim->DurationOf("start");
    // The gate opens, idles for its 2 s and half a second more, then closes. This stops 0.05 s
    // before the close, and the next 0.1 s crosses it.
    RunSeconds(opened + 2.45f);
    EXPECT_TRUE(portal->m_PortalAnim->IsCurrent(0, "idle"));
    RunSeconds(0.1f);
    EXPECT_TRUE(portal->m_PortalAnim->IsCurrent(0, "end"));
    // The closing animation has already played for about 0.05 s, so running its full length takes
    // it past its end.
    RunSeconds(portal->m_PortalAnim->DurationOf("end"));
    EXPECT_FALSE(portal->IsActive()) << "back in its pool";
}

using RespawnPointTest = KnightRun<DataTest>;

// Only a trigger of the hero's moves the point: the Knight's zone sensor does, its solid body alone and a decoy do not.
TEST_F(RespawnPointTest, TheKnightWalkingIntoTheZoneMovesItsRespawnPoint) {
    HeroController& hero = Spawn({0, 0});
    Node& zone = Node::Create("Respawn");
    zone.SetPosition({20, 0});
    zone.Add<RespawnPoint>();
    zone.Add<BoxCollider>(Vec2{2, 2}, Collider::Trigger);
    // The decoy has the hero's layer and a trigger collider, so the zone cannot tell it from the
    // hero by those alone.
    Node& decoy = Node::Create("Decoy");
    decoy.SetLayer(Layers::Hero);
    decoy.Add<CircleCollider>(0.3f, Collider::Trigger);
    decoy.Add<HeroIllusionHitboxController>();
    // The starting point is neither the hero's place nor the zone's, so any change to it shows.
    hero.SetRespawnPos({-1, -1}, true);

    decoy.SetPosition({20, 0});
    RunFrames(3);
    EXPECT_EQ(hero.m_RespawnPos, (Vec2{-1, -1})) << "a decoy is no hero";
    Collider& sensor = hero.GetNode().FindDescendant("ZoneSensor")->Require<Collider>();
    // The sensor is switched off before the hero is moved, which leaves only the solid body to
    // touch the zone.
    sensor.SetEnabled(false);
    hero.SetPosition({20, 0});
    RunFrames(3);
    EXPECT_EQ(hero.m_RespawnPos, (Vec2{-1, -1})) << "the solid body, tagged Hero, is no trigger";
    // The hero already stands inside the zone, so switching the sensor on must be enough for a
    // contact, without a new step into it.
    sensor.SetEnabled(true);
    RunFrames(3);
    EXPECT_EQ(hero.m_RespawnPos, (Vec2{20, 0}));
}

TEST_F(MarkersTest, TheHeroMarkerWaitsAtTheEdgeStraightOverOrUnderTheHero) {
    HeroController& hero = MakeHero({4, -6});
    HeroPos& marker = Prefab<HeroPos>::Load("Prefabs/Gameplay/Markers/HeroPos").Instantiate();
    marker.SetHero(hero);
    // No frame has run since SetHero, so that call places the marker itself. The hero is below the
    // view, and the marker stands 1.5 above the bottom edge at the hero's own x.
    EXPECT_NEAR(Distance(marker.Position(), {4, -5 + 1.5f}), 0, 1e-4f);
    EXPECT_FLOAT_EQ(marker.m_ArrowRoot->LocalRotation(), -90) << "pointing down";
    hero.SetPosition({4, 1});
    RunFrames(2);
    EXPECT_EQ(marker.GetNode().LocalScale().x, 0) << "a hero in sight needs no marker";
}

// The run's bars lie over the top of the view: the field that a player sees ends under them, and the markers keep their
// insets from that edge, so that none lies under the bars.
TEST_F(MarkersTest, AtTheTopTheMarkersStandUnderTheRunsBars) {
    MainGameUI& hud = Prefab<MainGameUI>::Load(MainGameUI::kTemplate).Instantiate();
    m_Camera->m_TopCover = hud.m_TopBars;
    RunFrames(1);
    // The share of the screen's height from the lower edge of the bars to the top. If the bars
    // began at 0.9 of the height, it would be 0.1, and the visible top would be 5 - 0.1 * 10 = 4.
    const float covered = 1 - Ui::ScreenRect(*hud.m_TopBars).min.y / Screen::Size().y;
    // More than 0.05 puts the visible top below 4.5, so the enemy at (12, 4.5) lies above it. Its
    // arrow stands on the side edge but is held 1 unit under the bars.
    ASSERT_GT(covered, 0.05f);
    const float top = 5 - covered * 10;
    EXPECT_NEAR(m_Camera->VisibleTop(), top, 1e-4f);

    EnemyPos& arrow = Prefab<EnemyPos>::Load("Prefabs/Gameplay/Markers/EnemyPos").Instantiate();
    for (const auto& [enemy, at] : std::vector<std::pair<Vec2, Vec2>>{
             {{15, 8}, {15, top - 0.5f}}, {{12, 4.5f}, {9, top - 1}}, {{12, -2}, {9, -2}}, {{0, -9}, {0, -4.5f}}}) {
        arrow.SetEnemy(MakeEnemy(EnemyRank::Mob, enemy));
        RunFrames(2);
        EXPECT_NEAR(Distance(arrow.Position(), at), 0, 1e-4f) << enemy.x << "," << enemy.y;
    }
    HeroPos& marker = Prefab<HeroPos>::Load("Prefabs/Gameplay/Markers/HeroPos").Instantiate();
    marker.SetHero(MakeHero({4, 9}));
    EXPECT_NEAR(Distance(marker.Position(), {4, top - 1.5f}), 0, 1e-4f);
}

TEST_F(MarkersTest, AHawkeyeMarkShowsOncePerTargetAndANewTargetReplacesAPendingOne) {
    const Ref<HawkeyeAimTarget> mark =
        Prefab<HawkeyeAimTarget>::Load("Prefabs/Gameplay/Markers/HawkeyeAimTarget").Spawn({});
    EnemyController& first = MakeEnemy(EnemyRank::Mob, {2, 0});
    EnemyController& second = MakeEnemy(EnemyRank::Mob, {-2, 0});
    mark->SetTarget(first.GetNode(), 0.5f);
    RunSeconds(0.2f);
    // Asking again for the same target changes nothing, but the second target starts a new wait at
    // 0.2 s. The first mark would have shown at 0.5 s; at 0.6 s nothing shows, and at 0.8 s the
    // mark stands on the second enemy.
    mark->SetTarget(first.GetNode(), 0.5f);
    mark->SetTarget(second.GetNode(), 0.5f);
    RunSeconds(0.4f);
    EXPECT_EQ(mark->GetNode().LocalScale().x, 0) << "the first appearance was cancelled";
    RunSeconds(0.2f);
    EXPECT_EQ(mark->GetNode().LocalScale().x, 1);
    EXPECT_EQ(mark->Position(), second.Position());
    mark->AutoHide(0.2f);
    RunSeconds(0.8f);
    EXPECT_FALSE(mark->IsActive()) << "back in its pool";
}

}  // namespace
