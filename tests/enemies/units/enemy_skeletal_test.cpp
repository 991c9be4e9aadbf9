#include "../projectiles/bullet_fixture.h"
#include "enemies/units/e_melee_dmg_box.h"
#include "enemies/units/e_melee_spine.h"
#include "enemies/units/e_shooter_spine.h"
#include "enemies/units/enemy_hp_shield.h"
#include "enemies/units/zombie_dam_box.h"
#include "support/screenshot.h"

namespace {

using SkeletalTest = BulletTest;

constexpr int kAttackTrack = 1;
constexpr int kHitTrack = 5;

// Holds still where it stands, with its touch switched off, striking every `cooldown` seconds.
template <class T>
T& Standing(EnemyController& enemy, float cooldown) {
    enemy.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
    enemy.m_ZombieData->m_CoolDownATK = cooldown;
    if (enemy.m_ZombieDamBox) enemy.m_ZombieDamBox->GetNode().SetActive(false);
    return static_cast<T&>(enemy);
}

// A walker lays its attack over its run at every cooldown, whatever the distance, and goes on running; one that may
// not attack never does; the perk popup holds its steps but not its cooldown.
TEST_F(SkeletalTest, AFigureLaysItsAttackOverItsRunAtEachCooldown) {
    auto& orc = static_cast<E_MeleeSpine&>(Spawn("act1_orc1", {-6, 0}));
    orc.m_ZombieData->m_CoolDownATK = 0.5f;
    ASSERT_TRUE(RunUntil([&] { return orc.IsPlayingAnim("atk", kAttackTrack); }, 1));
    EXPECT_TRUE(orc.IsPlayingAnim("run", 0));
    EXPECT_EQ(orc.m_CurrentState, ZombieState::Attack);
    EXPECT_GT(SqrLength(orc.m_RigidBody->Velocity()), 0.5f) << "it strikes on the run";
    ASSERT_TRUE(RunUntil([&] { return !orc.m_Attacking; }, 1));
    EXPECT_EQ(orc.m_SkeletonAnim->Current(kAttackTrack), nullptr);
    EXPECT_EQ(orc.m_CurrentState, ZombieState::None);

    InGameManager::IS_SHOWING_POPUP_PERK = true;
    orc.m_RigidBody->Stop();
    const Vec2 at = orc.Position();
    EXPECT_TRUE(RunUntil([&] { return orc.m_Attacking; }, 1)) << "the cooldown runs on";
    EXPECT_LT(Distance(orc.Position(), at), 0.01f);
    InGameManager::IS_SHOWING_POPUP_PERK = false;

    orc.m_CanAttack = false;
    RunSeconds(1.5f);
    EXPECT_FALSE(orc.m_Attacking);
    orc.m_CanAttack = true;

    // An attack the figure cannot play ends at once, and each cooldown still renews the touch's hit.
    ASSERT_TRUE(RunUntil([&] { return !orc.m_Attacking; }, 1));
    orc.m_AttackAnimName = "no_such_attack";
    const int hitBefore = orc.m_ZombieDamBox->m_InstanceID;
    RunSeconds(0.6f);
    const int hitAfterOne = orc.m_ZombieDamBox->m_InstanceID;
    EXPECT_NE(hitAfterOne, hitBefore);
    EXPECT_FALSE(orc.m_Attacking);
    EXPECT_NE(orc.m_CurrentState, ZombieState::Attack);
    RunSeconds(0.6f);
    EXPECT_NE(orc.m_ZombieDamBox->m_InstanceID, hitAfterOne);
}

// The slash leaves at the attack's event, not when the attack starts; an attack without that event never slashes.
TEST_F(SkeletalTest, ASkeletonSlashesOnTheEventOfItsAttack) {
    auto& skeleton =
        Standing<E_MeleeExAttack>(Spawn("act3_skeleton2", {-0.9f, -0.45f}, {.hp = 100, .dmgMelee = 6}), 0.6f);
    Node& box = skeleton.m_MeleeDmgBox->GetNode();
    const float event = *skeleton.m_SkeletonAnim->FindAnimation("atk")->EventTime("attack");
    ASSERT_TRUE(RunUntil([&] { return skeleton.m_Attacking; }, 1));
    const float started = Time::Now();
    EXPECT_FALSE(box.IsActive());
    const float before = HeroHP();
    ASSERT_TRUE(RunUntil([&] { return box.IsActive(); }, 1));
    EXPECT_NEAR(Time::Now() - started, event, 0.02f);
    EXPECT_TRUE(skeleton.m_MeleeDmgBox->m_Effect->IsCurrent(0, "attack"));
    ASSERT_TRUE(RunUntil([&] { return !box.IsActive(); }, 1));
    EXPECT_LT(HeroHP(), before);

    skeleton.m_EventAttack = "none";
    const float after = HeroHP();
    RunSeconds(2);
    EXPECT_FLOAT_EQ(HeroHP(), after);
    EXPECT_FALSE(box.IsActive());
}

// The archer draws, and looses at the event from the tip of its bow, aimed at the hero; the attack lasts as long as
// the volley. A shoot animation without the event holds the attack for good.
TEST_F(SkeletalTest, AShooterFiresFromItsFirePointOnTheEvent) {
    auto& archer = static_cast<E_ShooterSpine&>(Archer({-5, 0}));
    archer.m_BulletSpawnWhenAlive = true;
    archer.m_ZombieData->m_CoolDownATK = 0.1f;
    std::optional<Vec2> firedFrom;
    size_t bulletsAtEvent = 99;
    archer.m_SkeletonAnim->m_OnEvent.Add(m_Hero.Get(), [&](const TrackEntry&, std::string_view name) {
        if (name != "attack") return;
        firedFrom = archer.GetFirePoint();
        bulletsAtEvent = m_Run->m_ListEnemyBullet.size();
    });
    ASSERT_TRUE(RunUntil([&] { return archer.m_Attacking; }, 1));
    ASSERT_TRUE(RunUntil([&] { return firedFrom.has_value(); }, 1));
    EXPECT_TRUE(archer.IsPlayingAnim("attack", kAttackTrack));
    ASSERT_EQ(bulletsAtEvent, 1u) << "the bullet leaves at the event, and only then";
    const Ref<E_BulletController> arrow = m_Run->m_ListEnemyBullet.front();
    EXPECT_LT(Distance(arrow->m_StartPos, *firedFrom), 0.001f);
    EXPECT_GT(Distance(*firedFrom, archer.m_HitBox->Position()), 0.2f) << "from the bow, not the body";
    const Vec2 toHero = m_Hero->m_ZombieTargetAttack->Position() - *firedFrom;
    EXPECT_NEAR(SignedAngle(toHero, arrow->m_MoveDirect), 0, 0.5f);
    EXPECT_FALSE(archer.m_Attacking) << "a volley of one is over at once";

    archer.m_ShootAnimEventName = "none";
    m_Run->ClearEnemyBullets();
    RunSeconds(2);
    EXPECT_TRUE(archer.m_Attacking);
    EXPECT_TRUE(m_Run->m_ListEnemyBullet.empty());
    archer.m_ShootAnimEventName = "attack";
}

// One hit reaction at a time: a second hit while it plays does not restart it, one after it does; a hit that the HP
// shield takes shows none.
TEST_F(SkeletalTest, AHitReactsOnceAtATimeAndNeverThroughAShield) {
    auto& orc = Standing<E_MeleeSpine>(Spawn("act1_orc1", {3, 0}, {.hp = 1000, .dmgMelee = 1}), 0);
    const Rig& rig = *orc.m_SkeletonAnim;
    orc.DoHitted(Hit(1, 1));
    ASSERT_TRUE(rig.IsCurrent(kHitTrack, "hitted"));
    RunSeconds(orc.m_HittedDuration / 2);
    const float elapsed = rig.Current(kHitTrack)->Elapsed();
    orc.DoHitted(Hit(1, 2));
    EXPECT_FLOAT_EQ(rig.Current(kHitTrack)->Elapsed(), elapsed);
    RunSeconds(orc.m_HittedDuration);
    orc.DoHitted(Hit(1, 3));
    EXPECT_LT(rig.Current(kHitTrack)->Elapsed(), elapsed);

    RunSeconds(orc.m_HittedDuration * 2);
    orc.m_SkeletonAnim->ClearTrack(kHitTrack);
    orc.SetHPShield(50, 0.5f);
    orc.DoHitted(Hit(1, 4));
    EXPECT_EQ(rig.Current(kHitTrack), nullptr);
}

// Death plays the figure's own and takes the enemy into its pool when it completes; the next life starts from the
// setup pose with nothing of the last one: no attack in progress, and its first shot as long after its appearance.
TEST_F(SkeletalTest, APooledFigureStartsItsSecondLifeAsItsFirst) {
    std::vector<float> firstShot;
    Ref<EnemyController> first;
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        auto& archer = static_cast<E_ShooterSpine&>(Archer({-5, 0}));
        if (life == 0) first = archer;
        EXPECT_EQ(first.Get(), &archer) << "the pool gives the same archer back";
        archer.m_BulletSpawnWhenAlive = true;
        archer.m_ZombieData->m_CoolDownATK = 0.3f;
        EXPECT_FALSE(archer.m_Attacking);
        EXPECT_TRUE(archer.IsPlayingAnim("run", 0));
        EXPECT_EQ(archer.m_SkeletonAnim->Current(kAttackTrack), nullptr);
        const float appeared = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return !m_Run->m_ListEnemyBullet.empty(); }, 2));
        firstShot.push_back(Time::Now() - appeared);
        m_Run->ClearEnemyBullets();
        // Killed in the middle of its next draw.
        ASSERT_TRUE(RunUntil([&] { return archer.m_Attacking; }, 1));
        archer.DoHitted(Hit(1000, 1));
        EXPECT_TRUE(archer.IsPlayingAnim("die", 0));
        EXPECT_EQ(archer.m_SkeletonAnim->Current(kAttackTrack), nullptr);
        ASSERT_TRUE(RunUntil([&] { return !archer.IsActive(); }, 2));
    }
    EXPECT_NEAR(firstShot[1], firstShot[0], 0.02f);
}

// Every shooter of the first worlds, and a skeleton, round the hero at once: each draws and fires, and
// bullets of every look fly among them.
TEST_F(SkeletalTest, EveryShooterOfTheFirstWorldsFiresAtTheHero) {
    const char* kinds[] = {"act1_archer1", "act2_shaman1", "act3_archer2",
                           "act3_eyebat2", "act3_bug2",    "act2_skeleton1"};
    int placed = 0;
    for (const char* kind : kinds) {
        EnemyController& enemy = Spawn(kind, FromAngle(20.0f + 60.0f * static_cast<float>(placed++)) * 2.8f,
                                       {.hp = 1000, .dmgShoot = 1, .dmgMelee = 1, .moveSpeed = 0.2f});
        enemy.SetAttackImmediately();
        if (auto* shooter = dynamic_cast<E_Shooter*>(&enemy)) shooter->m_BulletSpawnWhenAlive = true;
    }
    std::set<std::string> looks;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const Ref<E_BulletController>& bullet : m_Run->m_ListEnemyBullet)
                looks.insert(std::string(bullet->GetNode().Name()));
            return looks.size() >= 3;
        },
        3))
        << looks.size();
    ASSERT_TRUE(RunUntil([&] { return m_Run->m_ListEnemyBullet.size() >= 3; }, 3));
    Screenshot("shooters_of_the_first_worlds");
}

}  // namespace
