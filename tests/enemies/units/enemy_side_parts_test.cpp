/*
 * Checks how ZombieSort ranks two enemies around the hero and what ZombieHat does with and without
 * a figure above it.
 */
#include "enemies/units/enemy_side_parts.h"
#include "enemy_fixture.h"
#include "engine/render/painted_renderer.h"
#include "engine/render/sprite_renderer.h"

namespace {

using SidePartsTest = EnemyTest;

TEST_F(SidePartsTest, EnemiesCompareByHealthOrDistanceAndEqualsAnswerOneBothWays) {
    EnemyController& near = Spawn("act1_orc1", {1, 0});
    EnemyController& far = Spawn("act1_orc2", {4, 0});
    const Ref<Node> root = m_Hero->GetNode();
    EXPECT_EQ(ZombieSort(root, ZombieSortType::Distance, false).Compare(near, far), -1);
    EXPECT_EQ(ZombieSort(root, ZombieSortType::Distance, true).Compare(near, far), 1);
    // Both enemies have 100 HP here, and a tie answers 1 in either order, not 0. The hit below
    // takes one to 90, which then ranks first.
    const ZombieSort byHealth(root, ZombieSortType::HP, false);
    EXPECT_EQ(byHealth.Compare(near, far), 1);
    EXPECT_EQ(byHealth.Compare(far, near), 1);
    near.DoHitted(Hit(10, 1));
    EXPECT_EQ(byHealth.Compare(near, far), -1);
}

TEST_F(SidePartsTest, AHatTakesItsFiguresOrderOrGoes) {
    EnemyController& enemy = Spawn("act1_orc1", {1, 0});
    Node& worn = enemy.m_SpriteRenderer->GetNode().AddChild("Hat");
    // The brim starts with its own order, 3, which the hat must replace.
    SpriteRenderer& brim = worn.Add<SpriteRenderer>(Sprite::White(), 3);
    worn.Add<ZombieHat>();
    RunFrames(1);
    EXPECT_EQ(brim.GetSortingOrder(), enemy.m_SpriteRenderer->GetSortingOrder());

    Node& stray = Node::Create("Hat");
    stray.Add<ZombieHat>();
    // Taken before the frames run, since the plain reference must not be used once the node is
    // destroyed; the Ref then tests false.
    const Ref<Node> strayRef = stray;
    RunFrames(2);
    EXPECT_FALSE(strayRef) << "no figure to wear it";
}

}  // namespace
