/*
 * Runs four combat effects on the game clock and checks when each one acts and ends: the impact
 * flash, the area blast, the soul drawn to the hero and the shivering bubble. Most checks come in
 * pairs, one shortly before a moment and one shortly after, so changing a duration in an effect
 * means moving both. The effects are spawned from a prefab or added to bare nodes.
 */
#include "combat/effects/aoe_dam_fx.h"
#include "combat/effects/brain_effect_controller.h"
#include "combat/effects/fx_soul.h"
#include "combat/effects/gun_effect.h"
#include "enemies/hazards/shootable_object_controller.h"
#include "enemies/projectiles/bullet_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "engine/scene/pool.h"

namespace {

using CombatEffectsTest = BulletTest;

TEST_F(CombatEffectsTest, AnImpactGoesWhenItsAnimationEndsOrAtItsTimeWhicheverComesFirst) {
    const Prefab<GunEffect> prefab = Prefab<GunEffect>::Load(GunEffect::kImpactTemplate);
    const Ref<GunEffect> blue = prefab.Spawn({0, 0});
    blue->StartEffect({1, 0}, BulletColor::blue, false);
    const Ref<GunEffect> red = prefab.Spawn({1, 0});
    red->StartEffect({0, 0}, BulletColor::red, false);
    EXPECT_EQ(blue->GetNode().Rotation(), 0);
    RunSeconds(0.4f);
    EXPECT_FALSE(blue->IsActive()) << "its own animation ended it";
    EXPECT_TRUE(red->IsActive()) << "a colour that is not its starting one waits for its time";
    RunSeconds(0.4f);
    EXPECT_FALSE(red->IsActive());
    // Red has already gone back by itself, so this removal comes second and must not lower the
    // pool's count again.
    red->ForceDestroy();
    EXPECT_EQ(Pool::SpawnedCount(*prefab.Source()), 0) << "a second removal does nothing";
}

TEST_F(CombatEffectsTest, AnAreaBlastHitsEachEnemyInItsRangeOnceAndIgnoresASecondBoom) {
    // Speed 0 keeps both enemies in place while the blast is set up: one 2 units from its centre,
    // the other 6.5 units away and out of range.
    EnemyController& near = Spawn("act1_orc1", {2, 5}, {.hp = 100, .moveSpeed = 0});
    EnemyController& far = Spawn("act1_orc1", {6.5f, 5}, {.hp = 100, .moveSpeed = 0});
    Node& crate = Node::Create("Crate");
    crate.SetPosition({-2, 5});
    crate.SetLayer(Layers::ShootableObject);
    crate.SetTag(GameTag::SHOOTABLE_OBJ);
    crate.Add<BoxCollider>(Vec2{1, 1});
    ShootableObjectController& object = crate.Add<ShootableObjectController>();
    RunSeconds(1);
    const Ref<AOEDamFX> blast = Node::Create("Blast").Add<AOEDamFX>();
    blast->DoBoom(30, {0, 5}, DamEffect::Fire);
    blast->DoBoom(30, {0, 5}, DamEffect::Fire);
    RunSeconds(0.1f);
    EXPECT_EQ(near.m_HP, 100) << "the damage comes a moment after the flash";
    RunSeconds(0.1f);
    EXPECT_EQ(near.m_HP, 70);
    EXPECT_EQ(far.m_HP, 100);
    EXPECT_EQ(object.m_HP, 270) << "map objects that shots break take it too";
    RunSeconds(4);
    EXPECT_FALSE(blast) << "a blast that no pool holds is destroyed once it has faded";
    // Still 70 after four more seconds: neither the second boom nor any burning from the fire type
    // has taken more health.
    EXPECT_EQ(near.m_HP, 70);
}

TEST_F(CombatEffectsTest, ASoulCreepsOffThenSpeedsIntoTheHeroAtItsTime) {
    Node& node = Node::Create("Soul");
    node.SetPosition({10, 0});
    FXSoul& soul = node.Add<FXSoul>();
    RunFrames(1);
    soul.SetHero(m_Hero.Get());
    RunSeconds(1);
    // A seventh of 10 units is about 1.4, which leaves the soul near 8.6. Most of the way is
    // covered later, with arrival between 3.9 and 4.1 s.
    EXPECT_GT(soul.Position().x, 8.4f) << "a seventh of the way in the first second";
    RunSeconds(2.9f);
    EXPECT_LT(soul.Position().x, 1);
    EXPECT_TRUE(soul._IsActive);
    RunSeconds(0.2f);
    EXPECT_FALSE(soul._IsActive);
    EXPECT_EQ(soul.Position(), m_Hero->Position());
}

TEST_F(CombatEffectsTest, ABubbleShiversForAThirdOfASecondAfterEachSecondAtRest) {
    BubbleEffect& bubble = Node::Create("Bubble").Add<BubbleEffect>();
    const float start = Time::Now();
    float shiver = 0;
    std::optional<float> startedAt, endedAt;
    // The 3 s limit ends the loop even if the bubble never shivers; the times then stay empty and
    // the assertion below stops the test before they are read.
    while (!endedAt && Time::Now() - start < 3) {
        RunFrames(1);
        if (bubble._OnAnimation && !startedAt) startedAt = Time::Now() - start;
        if (startedAt && !bubble._OnAnimation) endedAt = Time::Now() - start;
        // Keeps the largest departure from normal size, since the scale at any single frame could
        // happen to be close to 1.
        shiver = std::max(shiver, std::abs(bubble.GetNode().LocalScale().x - 1));
    }
    ASSERT_TRUE(startedAt && endedAt);
    EXPECT_NEAR(*startedAt, 1, 0.05f);
    EXPECT_GT(*endedAt - *startedAt, 0.3f);
    EXPECT_LT(*endedAt - *startedAt, 0.45f);
    EXPECT_GT(shiver, 0.05f);
}

}  // namespace
