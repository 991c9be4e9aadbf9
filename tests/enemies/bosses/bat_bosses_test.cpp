// The great bat's two special guns, each fired as its own burst: whole when its bullet is there, nothing but a switch
// of that gun to the boss's default bullet when it is not, and a frozen boss spends a single frame on each batch and
// skips its bullets. The boss's regular gun keeps its bullet throughout. A new case adds a row.

#include "enemies/bosses/bat_bosses.h"
#include "boss_fight_fixture.h"
#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/pool.h"

namespace {

enum class Gun { Round, Tele };

struct SpecialBurst {
    const char* name;
    Gun gun;
    bool withoutBullet;
    bool frozen;
    int fired;  // bullets of the gun's own template
};

void PrintTo(const SpecialBurst& row, std::ostream* out) {
    *out << row.name;
}

// The rows' guns: "bat3_round" rings 16 bullets in 2 batches, "bat3_tele" 10 in one.
const SpecialBurst kSpecialBursts[] = {
    {"round", Gun::Round, false, false, 32},
    {"tele", Gun::Tele, false, false, 10},
    {"round without its bullet", Gun::Round, true, false, 0},
    {"tele without its bullet", Gun::Tele, true, false, 0},
    {"round while frozen", Gun::Round, false, true, 0},
    {"tele while frozen", Gun::Tele, false, true, 0},
};

class BatBurstTest : public BossFightTest, public ::testing::WithParamInterface<SpecialBurst> {};

TEST_P(BatBurstTest, FiresItsOwnGunAndLeavesTheRegularBulletAlone) {
    const SpecialBurst& row = GetParam();
    m_Hero->GetNode().SetPosition({0, -12});  // beyond the bullets' reach, so that every one is still out
    auto& bat = static_cast<Act34_Bat3&>(SpawnBoss("act34_bat3"));
    bat.m_CurrentSkill->IS_ACTIVE = false;
    bat.SwitchBehavior(*bat.m_IdleBehavior, false, 0);  // it hangs still and fires nothing of its own
    ASSERT_TRUE(RunUntil([&] { return bat.m_TargetAttack != nullptr && !bat.m_Attacking; }, 2));
    const bool round = row.gun == Gun::Round;
    Prefab<E_BulletController>& own = round ? bat.m_RoundBulletPrefab : bat.m_TeleBulletPrefab;
    const Prefab<E_BulletController> other = round ? bat.m_TeleBulletPrefab : bat.m_RoundBulletPrefab;
    ASSERT_TRUE(own && other && bat.m_PrefabBullet);
    const Prefab<E_BulletController> regular = bat.m_PrefabBullet;
    bat.DefaultBulletPrefab = other;
    const Prefab<E_BulletController> ownBullet = own;
    if (row.withoutBullet) own = {};
    bat.OnFreezing = row.frozen;
    const auto fire = [&] { round ? bat.DoAttackRound() : bat.DoAttackTele(); };

    fire();
    if (bat.m_Attacking) fire();  // dropped while the first runs
    ASSERT_TRUE(RunUntil([&] { return !bat.m_Attacking; }, 2)) << "the burst ends, frozen or not";
    const auto out = [](const Prefab<E_BulletController>& bullet) { return Pool::SpawnedCount(*bullet.Source()); };
    EXPECT_EQ(out(ownBullet), row.fired);
    EXPECT_EQ(bat.m_PrefabBullet, regular) << "the regular gun's bullet is untouched";
    if (!row.withoutBullet) return;
    EXPECT_EQ(own, other) << "the gun switched to the default bullet";
    fire();
    ASSERT_TRUE(RunUntil([&] { return !bat.m_Attacking; }, 2));
    const int whole = round ? 32 : 10;
    EXPECT_EQ(out(other), whole) << "the next burst fires the default bullet";
}

INSTANTIATE_TEST_SUITE_P(EveryCase, BatBurstTest, ::testing::ValuesIn(kSpecialBursts));

using BatChargeTest = BossFightTest;

// The great bat rushes on its flight with the charge's loop over it, and the dust under it loops on track 5.
TEST_F(BatChargeTest, RushesOverItsFlightWithItsDustOnItsOwnTrack) {
    auto& bat = static_cast<Act34_Bat3&>(SpawnBoss("act34_bat3"));
    bat.m_CurrentSkill->IS_ACTIVE = false;
    const Bat3PunchTowardBehavior& charge = *bat.m_PunchBehavior;
    bat.SwitchBehavior(*bat.m_PunchBehavior, false, 0);
    ASSERT_TRUE(RunUntil([&] { return charge.m_CurrentState == PunchBehaviorBase::State::Punch; }, 3));
    EXPECT_TRUE(bat.m_SkeletonAnim->IsCurrent(0, bat.GetAnimMove()));
    EXPECT_TRUE(bat.m_SkeletonAnim->IsCurrent(1, "skill_1_loop"));
    const Rig& dust = *bat.m_DustBossPunchAnimation;
    EXPECT_TRUE(dust.GetNode().IsActive());
    EXPECT_TRUE(dust.IsCurrent(5, "Dust_Boss"));
    EXPECT_EQ(dust.Current(0), nullptr);
}

}  // namespace
