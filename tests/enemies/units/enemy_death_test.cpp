/*
 * Drives enemies through death, splitting, pooling and contact damage. Enemies are spawned from a
 * pool, so a second spawn after the first has gone inactive returns the same object, and several
 * tests rely on that to look for state left from an earlier life. Killing and disappearing are
 * separate moments: an enemy stops being alive at the fatal hit but stays active until its death
 * has played. Hits carry an identity number, and a test gives a new number whenever the blow must
 * count as a new one.
 */
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_hp_shield.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemy_fixture.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/render/painted_renderer.h"

namespace {

using DeathTest = EnemyTest;

// Filters on IS_ALIVE because a killed enemy stays in the scene while its death plays and would
// otherwise be counted with its children.
std::vector<Ref<EnemyController>> LivingEnemies() {
    std::vector<Ref<EnemyController>> living;
    for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>())
        if (enemy->IS_ALIVE) living.push_back(enemy);
    return living;
}

TEST_F(DeathTest, AKilledMobSplitsIntoSmallerCopiesThatDoNotSplitAgain) {
    // Kept as a reference so that it follows the live counter. A copy would stay at the value it
    // had before the kill.
    const int& died = Count("OnEnemyDie");
    EnemyController& parent = Spawn("act1_orc1", {4, 0}, {.hp = 100, .dmgShoot = 6, .dmgMelee = 10, .moveSpeed = 1},
                                    [](EnemyController& e) { e.m_MitosisCount = 3; });
    // 500 damage against 100 health kills in one blow, and the split happens within this call, so
    // the children can be gathered with no frame in between.
    EXPECT_TRUE(parent.DoHitted(Hit(500, 1)));
    EXPECT_EQ(died, 1);

    const std::vector<Ref<EnemyController>> children = LivingEnemies();
    ASSERT_EQ(children.size(), 3u);
    for (const Ref<EnemyController>& child : children) {
        const float away = Distance(child->Position(), {4, 0});
        // The children land within 2 units of the parent, and the extra 0.01 absorbs rounding.
        EXPECT_LE(away, 2.01f);
        // Health and both damages are halved, 100 to 50, 6 to 3 and 10 to 5, while speed rises by
        // half, from 1 to 1.5.
        EXPECT_FLOAT_EQ(child->m_HP, 50);
        EXPECT_FLOAT_EQ(child->m_DMGShoot, 3);
        EXPECT_FLOAT_EQ(child->m_DMGMelee, 5);
        EXPECT_FLOAT_EQ(child->m_MoveSpeed, 1.5f);
        EXPECT_EQ(child->GetNode().LocalScale(), Vec2(0.5f, 0.5f));
        EXPECT_TRUE(child->m_NotFromGroup) << "no drops for a split child";
        EXPECT_EQ(child->m_GroupID, parent.GetNode().InstanceId());
        // The attack timer starts already full, equal to the cooldown, so there is no first wait.
        EXPECT_FLOAT_EQ(child->deltaTimeAttack, child->m_ZombieData->m_CoolDownATK) << "it attacks at once";
        EXPECT_EQ(child->m_MitosisCount, 0);
    }
    children.front()->DoHitted(Hit(500, 2));
    // Three children less the one killed. A split that carried on would have added new ones here.
    EXPECT_EQ(LivingEnemies().size(), 2u);
}

// The killing hit's callbacks: one during the death, one where the body goes, and never again in a later life.
TEST_F(DeathTest, TheKillingHitHearsOfTheDeathAndOfTheDisappearanceOnce) {
    int deaths = 0, disappearances = 0;
    EnemyController& enemy = Spawn("act1_slime1", {3, 0});
    enemy.DoHitted(
        Hit(500, 1), [&deaths](EnemyController&) { ++deaths; },
        [&disappearances](EnemyController&) { ++disappearances; });
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(disappearances, 0);
    EXPECT_EQ(enemy.m_SpriteRenderer->GetSortingOrder(), 99);
    ASSERT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 2)) << "the frames of its death end in \"die\"";
    EXPECT_EQ(disappearances, 1);

    EnemyController& again = Spawn("act1_slime1", {3, 0});
    ASSERT_EQ(&again, &enemy) << "the pool gives the same one back";
    // This hit brings no callbacks. If the pooled enemy had kept those of its first life, the
    // count of disappearances would reach two.
    again.DoHitted(Hit(500, 2));
    ASSERT_TRUE(RunUntil([&] { return !again.IsActive(); }, 2));
    EXPECT_EQ(disappearances, 1);
}

// What a second life looks like, in the fields a spawn must set afresh.
struct LifeSnapshot {
    // The comparison below is generated from all members and compares floats exactly, so a field
    // added here is checked without further work once Snapshot fills it.
    ZombieState state;
    bool alive, canGetDam, canMove, focus, frozen, knocked, sleeping, shielded, immortal, hitBox, shadow, figure;
    float hp, melee, speed, attackTimer, scale;
    int split;
    std::string look;
    bool operator==(const LifeSnapshot&) const = default;
};

// What its look plays: the frame-animation controller's state, or the move of a figure that plays itself.
std::string LookState(const EnemyController& enemy) {
    if (enemy.m_CharacterAnimation) return enemy.m_CharacterAnimation->currentState;
    const TrackEntry* move = enemy.m_SpriteRenderer.As<Rig>()->Current(0);
    // A figure with no move playing gives an empty name instead of reading through a null pointer.
    return move ? move->Name() : "";
}

LifeSnapshot Snapshot(EnemyController& enemy) {
    // Values are matched to the struct by position. Many neighbours are bools, so two swapped
    // lines would still compile and merely mislabel the fields. Keep this order the same as the
    // declaration.
    return {enemy.m_CurrentState,
            enemy.IS_ALIVE,
            enemy.CAN_GET_DAM,
            enemy.CAN_MOVE,
            enemy.CAN_FOCUS,
            enemy.OnFreezing,
            enemy.IS_KNOCKING_BACK,
            enemy.IS_SLEEPING,
            enemy.m_HPShield->IS_ACTIVE,
            enemy.m_HaveImmortalShield,
            enemy.m_HitBox->IsActive(),
            enemy.m_Shadow->IsActive(),
            enemy.m_AnimationHolder->IsActive(),
            enemy.m_HP,
            enemy.m_DMGMelee,
            enemy.m_MoveSpeed,
            enemy.deltaTimeAttack,
            enemy.GetNode().LocalScale().x,
            enemy.m_MitosisCount,
            LookState(enemy)};
}

TEST_F(DeathTest, APooledEnemyStartsItsSecondLifeAsItStartedItsFirst) {
    for (const char* kind : {"act1_orc1", "act1_slime1"}) {
        SCOPED_TRACE(kind);
        EnemyController& first = Spawn(kind, {3, 0});
        // Taken straight after the spawn, before any frame can change timers or animation. The
        // second snapshot is taken at the same point, which is what makes exact equality fair.
        const LifeSnapshot fresh = Snapshot(first);

        // A hard life: shields, a slow, a freeze, a push, a sleep, an enraged speed and a split count.
        first.SetHPShield(30, 0.5f);
        first.m_SpeedShieldBoost = 1;
        first.m_MitosisCount = 2;
        first.m_HaveImmortalShield = true;
        first.SlowDown(5);
        first.StartFreezing(5);
        first.DoSleepStart(5);
        first.DoHitted(Hit(60, 1));
        first.DoHitted(Hit(60, 2));
        first.GetNode().SetLocalScale(0.5f);
        first.m_MitosisCount = 0;
        first.Expire(true);
        ASSERT_TRUE(RunUntil([&] { return !first.IsActive(); }, 3));

        EnemyController& second = Spawn(kind, {3, 0});
        // Both snapshots must come from one object, or equality would say nothing about the reset.
        ASSERT_EQ(&second, &first);
        EXPECT_TRUE(Snapshot(second) == fresh);
        // Identity 1 was already used against this object in its first life, so a remembered
        // identity would make it refuse the hit.
        EXPECT_TRUE(second.DoHitted(Hit(10, 1))) << "its old hit identities are forgotten";
        second.Expire(false);
        // Lets this life finish before the next kind is spawned.
        RunSeconds(2.1f);
    }
}

// A hero standing in an enemy is hurt at first contact and then again each time the box has re-armed.
TEST_F(DeathTest, ContactHurtsOnTouchAndAgainAfterEachReArm) {
    std::vector<DamModel> hits;
    std::vector<int64_t> frames;
    // The frame number is stored beside each hit so that the gap between blows can be checked
    // exactly, which a count per second cannot do.
    m_Hero->m_OnHitted.Add(m_Hero.Get(), [&hits, &frames](const DamModel& hit) {
        hits.push_back(hit);
        frames.push_back(Time::FrameCount());
    });
    EnemyController& enemy = Spawn("act1_orc1", {0.5f, 0}, {.hp = 100, .dmgMelee = 7, .moveSpeed = 1});
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 1));
    EXPECT_FLOAT_EQ(hits[0].m_Dam, 7);
    EXPECT_EQ(hits[0].m_DamType, DamType::Melee);

    RunSeconds(1);
    // One second at a blow each 0.2 s gives about five, with one either way for where the first
    // contact falls.
    EXPECT_GE(hits.size(), 4u);
    EXPECT_LE(hits.size(), 6u) << "about every 0.2 s";
    // Between two blows: twelve frames that count up the fifth of a second, and the frame that re-arms. The frame of
    // a blow counts for nothing.
    ASSERT_GE(frames.size(), 3u);
    // Twelve counting frames and the re-arming frame make 13, so the next blow comes on the 14th
    // at the earliest.
    EXPECT_GE(frames[2] - frames[1], 14);
    EXPECT_EQ(hits.back().m_InstanceID, hits.front().m_InstanceID) << "one attack, one identity";

    // An attack start renews the identity but keeps the hero in contact.
    enemy.m_ZombieDamBox->ResetData();
    const size_t before = hits.size();
    // Longer than one 0.2 s re-arm, so at least one blow falls after the reset without the hero
    // having to leave and enter again.
    RunSeconds(0.3f);
    ASSERT_GT(hits.size(), before);
    EXPECT_NE(hits.back().m_InstanceID, hits.front().m_InstanceID);

    enemy.m_ZombieDamBox->m_BeLaser = true;
    const size_t laser = hits.size();
    ASSERT_TRUE(RunUntil([&] { return hits.size() > laser; }, 0.5f));
    EXPECT_EQ(hits.back().m_DamType, DamType::Laser);

    InGameManager::IS_PAUSE = true;
    const size_t paused = hits.size();
    // Half a second would normally bring two or more blows, so an unchanged count shows that the
    // pause holds them back.
    RunSeconds(0.5f);
    EXPECT_EQ(hits.size(), paused);
    // Must be lifted before the kill. With the pause still on, the last check would pass whether
    // or not death stops the damage.
    InGameManager::IS_PAUSE = false;

    enemy.DoHitted(Hit(500, 1));
    const size_t dead = hits.size();
    RunSeconds(0.5f);
    EXPECT_EQ(hits.size(), dead) << "a dead enemy hurts nobody";
}

TEST_F(DeathTest, ALookPlaysEachStateOnceAndKeepsOneActionPerEvent) {
    EnemyController& enemy = Spawn("act1_slime1", {3, 0});
    CharacterAnimationController& look = *enemy.m_CharacterAnimation;
    EXPECT_EQ(look.currentState, "Normal");
    int first = 0, second = 0;
    look.AddAction("die", [&first] { ++first; });
    look.AddAction("die", [&second] { ++second; });
    // Event names are matched with their case, so "Die" reaches no action, and an unknown name is
    // simply ignored. Only the third call fires, and it runs the action added last, because that
    // one replaced the first.
    look.InvokeAction("Die");
    look.InvokeAction("nothing");
    look.InvokeAction("die");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    look.PlayAnim("Die");
    RunSeconds(0.2f);
    const float into = look.GetCurrentAnimatorStateInfo().normalizedTime;
    // State names, unlike event names, ignore case: "die" counts as the state already playing and
    // leaves its progress alone. ResetAnimationState is the way to start the same state over.
    look.PlayAnim("die");
    EXPECT_FLOAT_EQ(look.GetCurrentAnimatorStateInfo().normalizedTime, into) << "not restarted";
    look.ResetAnimationState("Die");
    EXPECT_FLOAT_EQ(look.GetCurrentAnimatorStateInfo().normalizedTime, 0);

    // An attack plays to its end once, and the routine that waits on it ends with it.
    look.PlayAnim("Normal");
    // The handle reads true while the routine runs and turns false when it finishes, so it serves
    // as the signal that the animation has ended.
    const RoutineHandle attack = look.StartRoutine(look.PlayAttackAnimationTillEnd("Die"));
    RunSeconds(0.3f);
    EXPECT_TRUE(attack);
    ASSERT_TRUE(RunUntil([&] { return !attack; }, 1));
    // A normalized time of exactly 1 means the animation stopped on its last frame instead of
    // looping.
    EXPECT_FLOAT_EQ(look.GetCurrentAnimatorStateInfo().normalizedTime, 1);
}

}  // namespace
