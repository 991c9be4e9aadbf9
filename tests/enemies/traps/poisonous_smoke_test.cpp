/*
 * Spawns poison clouds from their pooled prefabs beside a standing hero and checks what they do to
 * his health and how long they last. The hero begins at 1000 health and damage is read as what is
 * missing from that, so a test with several clouds compares readings instead of expecting a fresh
 * count. Because a cloud object goes back to its pool and is handed out again, two of the tests
 * end a cloud early in different ways and time the next life of the same object.
 */
#include <gtest/gtest.h>

#include "combat/damage/dam_fx.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/e_shooter.h"
#include "engine/animation/rig.h"
#include "engine/render/sprite_renderer.h"
#include "trap_fixture.h"

namespace {

class PoisonousSmokeTest : public TrapTest {
protected:
    // Damage is set before StartPoison, so the cloud already carries it when its time begins. The
    // object may be one that lived before, which is why both the damage and the time are given
    // afresh on each call.
    Ref<E_PoisonousSmoke> Cloud(bool big, Vec2 at, float dam, float time) {
        const GamePrefabManager& prefabs = GamePrefabManager::getInstance();
        const Ref<E_PoisonousSmoke> smoke =
            (big ? prefabs.e_PoisonousSmokeBigPrefab : prefabs.e_PoisonousSmokePrefab).As<E_PoisonousSmoke>().Spawn(at);
        EXPECT_TRUE(smoke);
        smoke->m_Dam = dam;
        smoke->StartPoison(time, 1);
        return smoke;
    }

    // Total loss since the hero began at 1000, not the loss to one cloud. Take a reading
    // beforehand and subtract it to get a single cloud's share.
    float Lost() { return 1000 - Live().m_HP; }
    bool Poisoned() {
        // The list can hold empty or finished entries, so a poison counts here only while its
        // effect is still active.
        for (const Ref<DamFX>& fx : Hero().m_ListAppliedDamFX) {
            if (fx && fx->IS_ACTIVE && fx->m_DamEffect == DamEffect::Poison) return true;
        }
        return false;
    }
};

TEST_F(PoisonousSmokeTest, ACloudHurtsTheHeroInsideItTwiceASecondForItsTime) {
    const Ref<E_PoisonousSmoke> smoke = Cloud(false, {0, 0}, 20, 1);
    // Two hits of 20 fit in 0.9 s, at about 0 and 0.5 s, giving 40. Stopping short of the full
    // second keeps the cloud's end for the wait below.
    RunSeconds(0.9f);
    EXPECT_FLOAT_EQ(Lost(), 40) << "on entry and half a second later";
    EXPECT_FALSE(Poisoned()) << "the normal cloud carries no side effect";
    ASSERT_TRUE(RunUntil([&] { return !smoke->IsActive(); }, 0.3f)) << "back in its pool after its time";
    const float lost = Lost();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Lost(), lost);

    // Set before the cloud appears, because the first hit lands on entry. The big cloud is used,
    // and the loss must stay at its earlier value.
    Live().m_ImmuneGroundPoison = true;
    Cloud(true, {0, 0}, 20, 1);
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(Lost(), lost) << "immune to ground poison";
}

// A cloud lies on the ground: a hero walking through it is drawn over it, and so is the hero's shadow.
TEST_F(PoisonousSmokeTest, BothCloudsLieUnderTheHero) {
    const int figure = Hero().m_SkeletonAnim->GetSortingOrder();
    const Ref<SpriteRenderer> shadow = Hero().GetNode().FindChild("Shadow")->Get<SpriteRenderer>();
    ASSERT_TRUE(shadow);
    for (const bool big : {false, true}) {
        const Ref<E_PoisonousSmoke> smoke = Cloud(big, {0, 0}, 20, 1);
        // Inactive children are included so that a renderer which is switched off at this moment
        // is still counted and checked.
        const std::vector<Ref<Renderer>> looks = smoke->GetNode().GetAllInChildren<Renderer>(Inactive::Include);
        ASSERT_EQ(looks.size(), 2u) << "the haze and its bubbles";
        for (const Ref<Renderer>& look : looks) {
            EXPECT_LT(look->GetSortingOrder(), figure) << (big ? "big" : "small");
            EXPECT_GT(look->GetSortingOrder(), shadow->GetSortingOrder()) << (big ? "big" : "small");
        }
    }
}

TEST_F(PoisonousSmokeTest, TheBigCloudPoisonsWithEachHit) {
    Cloud(true, {0.5f, 0}, 20, 1);
    // Four frames are enough for the contact to register and far too few for the second hit half a
    // second later, so the loss is exactly one hit of 20.
    RunFrames(4);
    EXPECT_FLOAT_EQ(Lost(), 20);
    EXPECT_TRUE(Poisoned());
}

// A cloud ended early takes its end with it, so the next cloud from the same pooled object lasts its own time.
TEST_F(PoisonousSmokeTest, ACloudEndedEarlyLeavesTheNextItsWholeTime) {
    const Ref<E_PoisonousSmoke> first = Cloud(false, {3, 0}, 20, 1);
    RunSeconds(0.3f);
    m_Run->ForceDisableAllPoison();
    EXPECT_FALSE(first->IsActive()) << "the run's clearing takes it back at once";
    const Ref<E_PoisonousSmoke> second = Cloud(false, {3, 0}, 20, 2);
    // The test means something only if the pool returns the very same object, since a leftover end
    // could not reach a different one.
    ASSERT_EQ(second.Get(), first.Get());
    // The first cloud had 0.7 s left when it was cleared. A leftover end would therefore strike
    // 0.7 s into this life, well before the 1.5 s checked here, while the real end at 2 s falls
    // inside the wait below.
    RunSeconds(1.5f);
    EXPECT_TRUE(second->IsActive());
    EXPECT_TRUE(second->IS_ACTIVE);
    ASSERT_TRUE(RunUntil([&] { return !second->IsActive(); }, 0.7f));
}

// A cloud the pool took back without its end (the run clearing every pooled object) lasts its whole time when reused.
TEST_F(PoisonousSmokeTest, ACloudTakenBackByItsPoolLeavesTheNextItsWholeTime) {
    const Ref<E_PoisonousSmoke> first = Cloud(false, {3, 0}, 20, 1);
    RunSeconds(0.3f);
    // This goes straight to the pool of the small cloud's prefab instead of through the run's
    // poison clearing, so the two ways of losing a cloud early are covered separately.
    Pool::DespawnAll(*GamePrefabManager::getInstance().e_PoisonousSmokePrefab.Source());
    ASSERT_FALSE(first->IsActive());
    const Ref<E_PoisonousSmoke> second = Cloud(false, {3, 0}, 20, 2);
    ASSERT_EQ(second.Get(), first.Get());
    RunSeconds(1.5f);
    EXPECT_TRUE(second->IsActive()) << "the first life's end is not this one's";
    ASSERT_TRUE(RunUntil([&] { return !second->IsActive(); }, 0.7f));
}

// A poison shooter leaves its cloud where it dies, hurting by its melee damage: the big one for an elite.
TEST_F(PoisonousSmokeTest, APoisonShooterLeavesItsCloudWhereItDies) {
    for (const EnemyRank rank : {EnemyRank::Mob, EnemyRank::Elite}) {
        SCOPED_TRACE(fmt::format("{}", rank));
        Node& node = Node::Create("Shooter");
        node.SetPosition({0.2f, 0});
        E_PoisonType& shooter = node.Add<E_PoisonType>();
        shooter.m_ZombieData->m_EnemyRank = rank;
        shooter.m_ZombieData->m_DamMelee = 30;
        const GamePrefabManager& prefabs = GamePrefabManager::getInstance();
        const Prefab<> cloud =
            rank == EnemyRank::Mob ? prefabs.e_PoisonousSmokePrefab : prefabs.e_PoisonousSmokeBigPrefab;
        // Health is not restored between the two ranks, so the second round measures from here.
        const float lost = Lost();
        shooter.FireOnDie();
        EXPECT_EQ(Out(cloud), 1);
        RunFrames(4);
        EXPECT_FLOAT_EQ(Lost() - lost, 30);
        // The count must fall back to 0, and clearing also keeps this cloud from hurting the hero
        // during the next round.
        m_Run->ForceDisableAllPoison();
        EXPECT_EQ(Out(cloud), 0);
        node.Destroy();
        RunSeconds(0.6f);
    }
}

}  // namespace
