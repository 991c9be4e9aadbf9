/*
 * Checks the map objects built on EnemyController, namely boxes, fence posts and chests, and where
 * each behaves unlike an ordinary enemy. They are placed through the enemy spawning helpers,
 * struck with DoHitted or ended with DoDie, and judged by their flags and by the notifications
 * they post. Count hands back a reference that keeps rising, so a test takes it before the event
 * it wants counted and reads it afterwards.
 */
#include <gtest/gtest.h>

#include "../units/enemy_fixture.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/hazards/e_loot_box.h"
#include "enemies/hazards/item_chest.h"
#include "engine/physics/body.h"
#include "foundation/events/notification_key.h"
#include "run/state/game_data_manager.h"

namespace {

class MapObjectsTest : public EnemyTest {
protected:
    // Placed as the map places a box: no stats, held still.
    E_LootBox& SpawnBox(Vec2 at) {
        const Ref<EnemyController> box =
            PlaceEnemy(Prefab<>::Load("Prefabs/Gameplay/DropItem/Box"), at, {}, [](EnemyController& enemy) {
                if (enemy.m_RigidBody) enemy.m_RigidBody->SetConstraints(Constraints::FreezeAll);
            });
        EXPECT_TRUE(box);
        RunFrames(1);
        // The reference cast throws if the prefab holds some other kind of enemy, so a test never
        // goes on with the wrong object.
        return dynamic_cast<E_LootBox&>(*box);
    }
};

TEST_F(MapObjectsTest, ABoxBreaksOnItsFirstAcceptedHitAndPostsOnce) {
    int& destroyed = Count(NotificationKey::OnBoxDestroyed);
    int& died = Count(NotificationKey::OnEnemyDie);
    E_LootBox& box = SpawnBox({3, 0});
    EXPECT_TRUE(box.IS_ALIVE);
    // Placed without stats, the box is alive at 0 HP, so its life cannot be read from its HP, and
    // a hit of 0.01 is enough to break it.
    EXPECT_FLOAT_EQ(box.m_HP, 0);
    EXPECT_FALSE(box.m_ZombieData->m_CanBeDamagedByBomb);

    int deathsSeen = 0;
    // The total belongs to a singleton and may not start at 0, so the test compares the
    // difference.
    const float caused = GameDataManager::getInstance().m_DmgCaused;
    EXPECT_TRUE(box.DoHitted(Hit(0.01f, 1), [&](EnemyController&) { ++deathsSeen; }));
    EXPECT_EQ(deathsSeen, 1) << "the caller's death callback runs inside the hit";
    EXPECT_TRUE(box.IsDying());
    EXPECT_FALSE(box.IS_ALIVE);
    EXPECT_FLOAT_EQ(GameDataManager::getInstance().m_DmgCaused - caused, 0.01f);
    EXPECT_FALSE(box.DoHitted(Hit(5, 1))) << "the same attack again";
    EXPECT_FALSE(box.DoHitted(Hit(5, 2))) << "a broken box";
    // A direct kill skips the checks in DoHitted; on a box already broken it must not post
    // OnBoxDestroyed a second time.
    box.DoDie(1, DamType::Bullet, true);
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(died, 0) << "a box is no enemy killed";
}

TEST_F(MapObjectsTest, ABoxRefusesHitsOnceTheHeroHasFallen) {
    E_LootBox& box = SpawnBox({3, 0});
    m_Hero->IS_ALIVE = false;
    // This hit would break the box with the hero alive, so the refusal comes from the hero's flag.
    EXPECT_FALSE(box.DoHitted(Hit(10, 1)));
    EXPECT_TRUE(box.IS_ALIVE);
    m_Hero->IS_ALIVE = true;
}

TEST_F(MapObjectsTest, APooledBoxStartsItsSecondLifeAsItsFirst) {
    int& destroyed = Count(NotificationKey::OnBoxDestroyed);
    E_LootBox& box = SpawnBox({3, 0});
    const ZombieState firstState = box.m_CurrentState;
    int oldDisappears = 0;
    // The empty second argument is the death callback; the third runs later, when the broken box
    // leaves the scene.
    ASSERT_TRUE(box.DoHitted(Hit(1, 1), {}, [&](EnemyController&) { ++oldDisappears; }));
    ASSERT_TRUE(RunUntil([&] { return !box.GetNode().IsActive(); }, 4)) << "the Die look ends in its pool";
    EXPECT_EQ(oldDisappears, 1);

    E_LootBox& again = SpawnBox({-2, 1});
    ASSERT_EQ(&again, &box) << "the pool gives the same box back";
    EXPECT_TRUE(again.IS_ALIVE);
    EXPECT_TRUE(again.CAN_GET_DAM);
    EXPECT_EQ(again.m_CurrentState, firstState);
    EXPECT_FLOAT_EQ(again.m_HP, 0);
    EXPECT_TRUE(again.m_HitBox->IsActive());
    EXPECT_TRUE(again.m_AnimationHolder->IsActive());
    // A new attack number, because a repeated one is refused. This hit brings no callbacks, so
    // oldDisappears would reach 2 only if the first life's callback had survived in the pooled
    // box.
    EXPECT_TRUE(again.DoHitted(Hit(1, 2)));
    ASSERT_TRUE(RunUntil([&] { return !box.GetNode().IsActive(); }, 4));
    EXPECT_EQ(destroyed, 2);
    EXPECT_EQ(oldDisappears, 1) << "an old hit's callback stays with its own life";
}

TEST_F(MapObjectsTest, AFenceTakesNoHitButHurtsAndBlocksTheHero) {
    int& removed = Count(NotificationKey::OnFenceRemoved);
    int& appeared = Count(NotificationKey::OnEnemyAppear);
    // Its solid stands a little above its feet: head on at the hero's middle.
    EnemyController& post = Spawn("WoodenFence", {1, -0.2f}, {.dmgShoot = 20, .dmgMelee = 20});
    auto& fence = dynamic_cast<E_Fence&>(post);
    RunFrames(2);
    EXPECT_EQ(appeared, 0) << "a post is not an enemy that comes";
    EXPECT_FALSE(fence.DoHitted(Hit(1e9f, 1)));
    EXPECT_TRUE(fence.IS_ALIVE);
    EXPECT_EQ(fence.m_CurrentState, ZombieState::Idle);

    // The hero walks into it: it stops there and is hurt.
    int blows = 0;
    m_Hero->m_OnHitted.Add(m_Hero.Get(), [&blows](const DamModel&) { ++blows; });
    Body& hero = *m_Hero->GetNode().Get<Body>();
    // Pushed every frame, for as long as the run lasts.
    static_cast<void>(RunUntil(
        [&] {
            // The velocity is set again on each check, since contact with the post would otherwise
            // stop the hero for good. At 3 units a second for 2 seconds the push is worth 6 units,
            // far more than it takes to pass a post at x = 1 that gave way.
            hero.SetVelocity({3, 0});
            return false;
        },
        2));
    EXPECT_LT(m_Hero->Position().x, 1) << "the post does not give way";
    EXPECT_NEAR(fence.Position().x, 1, 1e-3f);
    EXPECT_GE(blows, 1);

    // The post refuses every hit tried here, so the test removes it with DoDie. The second call
    // finds it already gone and must not post again.
    fence.DoDie(1000, DamType::Bullet, true);
    EXPECT_FALSE(fence.GetNode().IsActive()) << "it vanishes at once";
    EXPECT_EQ(removed, 1);
    fence.DoDie(1000, DamType::Bullet, true);
    EXPECT_EQ(removed, 1);
}

TEST_F(MapObjectsTest, AChestStandsStillNeverAttacksAndDiesLikeAnEnemy) {
    int& died = Count(NotificationKey::OnEnemyDie);
    // Stats that would let an ordinary enemy walk and hurt: at speed 3 it could cover 6 units in
    // the two seconds below, so a chest still at x = 2 with no blow landed has ignored them.
    EnemyController& chest = Spawn("ItemChest", {2, 0}, {.hp = 30, .dmgShoot = 50, .dmgMelee = 50, .moveSpeed = 3});
    ASSERT_TRUE(dynamic_cast<ItemChest*>(&chest));
    int blows = 0;
    m_Hero->m_OnHitted.Add(m_Hero.Get(), [&blows](const DamModel&) { ++blows; });
    RunSeconds(2);
    EXPECT_NEAR(chest.Position().x, 2, 0.05f);
    EXPECT_FALSE(chest.m_Attacking);
    EXPECT_EQ(blows, 0);
    // 30 damage against 30 HP kills exactly, and unlike a box the chest counts as an enemy killed.
    EXPECT_TRUE(chest.DoHitted(Hit(30, 1)));
    EXPECT_EQ(died, 1);
}

}  // namespace
