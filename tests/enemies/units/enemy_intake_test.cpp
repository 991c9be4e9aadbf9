/*
 * Spawns enemies through the EnemyTest fixture and checks what a hit or a heal leaves behind: HP,
 * shield, boosts, speed and pooled effects. Hits go straight into DoHitted as a DamModel from
 * Hit(damage, id), so no weapon or collider is involved. The id matters, because an enemy takes a
 * given id once; a test that wants several hits to count gives each its own.
 */
#include "enemies/units/enemy_hp_shield.h"
#include "enemy_fixture.h"
#include "engine/render/particle_system.h"
#include "engine/scene/scene_graph.h"
#include "foundation/events/notification_key.h"

namespace {

using IntakeTest = EnemyTest;

// One hit on a fresh enemy of 100 HP, after the case has set things up.
struct IntakeCase {
    const char* name;
    Action<EnemyController&> setup;
    Action<DamModel&> hit;
    // What DoHitted returns. It is true even when a shield keeps the HP at 100, and false only for
    // a hit that is refused.
    bool taken;
    float hpAfter;
    // Checked apart from hpAfter, because an insta-kill leaves the HP as it was: that case ends
    // dying with 100 HP.
    bool dies = false;
};

// A hit goes through the rank bonus, then the health-scaled bonus, then the HP shield, in that order.
TEST_F(IntakeTest, TakesAHitInItsStatedOrder) {
    // The base hit is 10. A mob bonus of 1.5 makes it 15. A health bonus of 1 adds the current HP
    // share: 20 at full health, 15 at half, so 50 HP falls to 35.
    const IntakeCase cases[] = {
        {"plain", {}, {}, true, 90},
        {"a mob bonus of 1.5", {}, [](DamModel& hit) { hit.m_BonusDmgMob = 1.5f; }, true, 85},
        {"an elite bonus on a mob", {}, [](DamModel& hit) { hit.m_BonusDmgElite = 3; }, true, 90},
        {"an elite bonus on an elite", [](EnemyController& e) { e.m_ZombieData->m_EnemyRank = EnemyRank::Elite; },
         [](DamModel& hit) { hit.m_BonusDmgElite = 0.5f; }, true, 95},
        {"health-scaled at full health", {}, [](DamModel& hit) { hit.m_DmgOnHP = 1; }, true, 80},
        {"health-scaled at half health", [](EnemyController& e) { e.m_HP = 50; },
         [](DamModel& hit) { hit.m_DmgOnHP = 1; }, true, 35},
        {"bonus before health scaling",
         {},
         [](DamModel& hit) {
             // 10 doubles to 20 for the rank and to 40 at full health, which leaves 60.
             hit.m_BonusDmgMob = 2;
             hit.m_DmgOnHP = 1;
         },
         true,
         60},
        {"an HP shield takes it", [](EnemyController& e) { e.SetHPShield(50, 0.5f); }, {}, true, 100},
        {"an immortal shield blocks it",
         [](EnemyController& e) { e.m_HaveImmortalShield = e.m_ActiveImmortalShield = true; },
         {},
         true,
         100},
        {"a mob is insta-killed through its shield", [](EnemyController& e) { e.SetHPShield(50, 0.99f); },
         [](DamModel& hit) { hit.m_InstaKill = 1; }, true, 100, true},
        {"an elite is never insta-killed", [](EnemyController& e) { e.m_ZombieData->m_EnemyRank = EnemyRank::Elite; },
         [](DamModel& hit) { hit.m_InstaKill = 1; }, true, 90},
        {"refused while it cannot be damaged", [](EnemyController& e) { e.CAN_GET_DAM = false; }, {}, false, 100},
        {"refused once its hero is dead", [this](EnemyController&) { m_Hero->IS_ALIVE = false; }, {}, false, 100},
    };
    for (const IntakeCase& each : cases) {
        SCOPED_TRACE(each.name);
        // The hero is shared by the cases and the last one marks it dead, so a case added after
        // that one still starts with a live hero.
        m_Hero->IS_ALIVE = true;
        EnemyController& enemy = Spawn("act1_orc1", {3, 0});
        // Set before the setup runs, so that the elite cases can override it and no rank from an
        // earlier case carries over.
        enemy.m_ZombieData->m_EnemyRank = EnemyRank::Mob;
        CallIfSet(each.setup, enemy);
        DamModel hit = Hit(10, 1);
        CallIfSet(each.hit, hit);
        EXPECT_EQ(enemy.DoHitted(hit), each.taken);
        EXPECT_FLOAT_EQ(enemy.m_HP, each.hpAfter);
        EXPECT_EQ(enemy.IsDying(), each.dies);
        enemy.Expire(false);
        RunSeconds(2.1f);
    }
}

TEST_F(IntakeTest, TakesEachHitIdentityOnceEvenWhenShielded) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    EXPECT_TRUE(enemy.DoHitted(Hit(10, 7)));
    EXPECT_FALSE(enemy.DoHitted(Hit(10, 7)));
    EXPECT_FLOAT_EQ(enemy.m_HP, 90);

    enemy.m_HaveImmortalShield = enemy.m_ActiveImmortalShield = true;
    // The hit carries knockback and ice so that the test can see the shield stop the side effects
    // along with the damage.
    DamModel frost = Hit(10, 8);
    frost.m_Knockback = 500;
    frost.m_DamEffect = {.m_Type = DamEffect::Ice, .m_EffectTime = 2};
    EXPECT_TRUE(enemy.DoHitted(frost));
    EXPECT_FALSE(enemy.OnFreezing);
    EXPECT_FALSE(enemy.IS_KNOCKING_BACK);
    enemy.m_ActiveImmortalShield = false;
    EXPECT_FALSE(enemy.DoHitted(frost)) << "the blocked hit used up its identity";
}

TEST_F(IntakeTest, AShieldThatBreaksEnragesItsOwnerFromTheSpawnValues) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0}, {.hp = 100, .dmgShoot = 4, .dmgMelee = 10, .moveSpeed = 2});
    enemy.m_DmgShootShieldBoost = 0.5f;
    enemy.m_DmgMeleeShieldBoost = 1;
    enemy.m_SpeedShieldBoost = 0.25f;
    // The shield lets 1% of a hit wear it down, so 100 damage costs it 1: the first hit leaves 0.5
    // and the second breaks it.
    enemy.SetHPShield(1.5f, 0.99f);

    EXPECT_TRUE(enemy.DoHitted(Hit(100, 1)));
    EXPECT_TRUE(enemy.m_HPShield->IS_ACTIVE);
    EXPECT_NEAR(enemy.m_HPShield->m_HP, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(enemy.m_HP, 100);
    EXPECT_TRUE(enemy.DoHitted(Hit(100, 2)));
    EXPECT_FALSE(enemy.m_HPShield->IS_ACTIVE);
    EXPECT_FLOAT_EQ(enemy.m_HP, 100) << "what the shield could not hold is lost";
    // Each boost is a share added to the spawn value: 4 × 1.5 = 6, 10 × 2 = 20 and 2 × 1.25 = 2.5.
    EXPECT_FLOAT_EQ(enemy.m_DMGShoot, 6);
    EXPECT_FLOAT_EQ(enemy.m_DMGMelee, 20);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 2.5f);

    enemy.SlowDown(0.5f);
    RunSeconds(0.6f);
    EXPECT_FLOAT_EQ(enemy.m_MoveSpeed, 2.5f) << "the end of a slow keeps the rage";
}

// The blood of a melee blow and the burst of a kill outright play in full, and their copies go back to their pools
// soon after, never while a particle of theirs still shows.
TEST_F(IntakeTest, HitEffectsGoBackToTheirPoolsOnceTheyHavePlayedOut) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    DamModel hit = Hit(10, 1);
    hit.m_DamType = DamType::Melee;
    hit.m_InstaKill = 1;
    ASSERT_TRUE(enemy.DoHitted(hit));

    struct Watched {
        Ref<Node> copy;
        bool played = false;
        bool showing = false;
    };
    std::vector<Watched> effects;
    for (Node* root : SceneGraph::Get().Roots()) {
        // Inactive copies are skipped, as they are not playing for this hit.
        if (root->IsActive() && (root->Name() == "Blood" || root->Name() == "InstaKill")) effects.push_back({*root});
    }
    ASSERT_EQ(effects.size(), 2);
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames(1);
        for (Watched& effect : effects) {
            // Once a copy is switched off, showing keeps its value from the last active frame, so
            // true at the end means that it left too early.
            if (!effect.copy->IsActive()) continue;
            effect.showing = effect.copy->Get<ParticleSystem>()->IsAlive();
            effect.played |= effect.showing;
        }
    }
    for (const Watched& effect : effects) {
        SCOPED_TRACE(effect.copy->Name());
        EXPECT_TRUE(effect.played);
        EXPECT_FALSE(effect.copy->IsActive()) << "back in its pool within a second";
        EXPECT_FALSE(effect.showing) << "it went back while it still showed";
    }
}

TEST_F(IntakeTest, HealingStopsAtTheSpawnHealth) {
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    int updates = 0;
    enemy.m_OnHPUpdated.Add(m_Hero.Get(), [&updates](EnemyController&) { ++updates; });
    enemy.DoHitted(Hit(30, 1));
    enemy.HealEnemy(20, false);
    EXPECT_FLOAT_EQ(enemy.m_HP, 90);
    enemy.HealEnemy(50, false);
    EXPECT_FLOAT_EQ(enemy.m_HP, 100);
    // One update for the hit and one for each heal, even the heal that is cut from 140 to 100.
    EXPECT_EQ(updates, 3);
    EXPECT_FLOAT_EQ(enemy.GetHPRatio(), 1);
}

}  // namespace
