#include "bullet_fixture.h"
#include "enemies/boss_attacks/troll_ground_shockwave.h"
#include "enemies/projectiles/eyebat_poison_bullet.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "enemies/units/e_scorpion.h"
#include "engine/animation/rig.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

class PoisonBulletTest : public BulletTest {
protected:
    // The clouds and the ground wave, as a run loads them.
    PoisonBulletTest() { GamePrefabManager::getInstance().LoadPrefabs(); }

    // The poison clouds on the field, wherever they came from.
    static std::vector<Ref<E_PoisonousSmoke>> Clouds() {
        std::vector<Ref<E_PoisonousSmoke>> clouds;
        for (const Node* parent : {&InGameManager::GetEnemyFXParent(), &InGameManager::GetEnemyBulletParent()})
            for (Node* child : parent->Children())
                if (const Ref<E_PoisonousSmoke> cloud = child->Get<E_PoisonousSmoke>(); cloud && child->IsActive())
                    clouds.push_back(cloud);
        return clouds;
    }

    Ref<EyebatPoisonBullet> Blob(const char* path, Vec2 at) {
        const Ref<EyebatPoisonBullet> blob = Prefab<EyebatPoisonBullet>::Load(path).Spawn(at);
        blob->m_Owner = *m_Archer;
        blob->m_BulletPoison = Prefab<E_PoisonousSmoke>::Load(EyebatPoisonBullet::kRemainsPath);
        return blob;
    }

    Ref<EnemyController> m_Archer = Archer({-4, 20});
};

// A blob flies its time and bursts into a five-second cloud where it is; one that touches the hero hurts once by its
// shooter's shot damage, then bursts or is simply taken away, as its template says. Either way it goes back to its
// pool, and its next flight starts as its first did.
TEST_F(PoisonBulletTest, ABlobBurstsIntoACloudOrIsTakenAwayOnTouch) {
    struct Case {
        const char* name;
        const char* path;
        Vec2 from, direction;
        float damage;
        bool cloud;
    };
    const Case cases[] = {
        {"flies its time and bursts", EyebatPoisonBullet::kScorpio2Path, {-4, 6}, {1, 0}, 0, true},
        {"bursts on the hero", EyebatPoisonBullet::kScorpio2Path, {-2, 0}, {1, 0}, 7, true},
        {"is taken away on the hero", EyebatPoisonBullet::kEyebat4Path, {-2, 0}, {1, 0}, 7, false},
    };
    for (const Case& each : cases) {
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(fmt::format("{}, life {}", each.name, life));
            const float before = HeroHP();
            const Ref<EyebatPoisonBullet> blob = Blob(each.path, each.from);
            blob->StartMove(each.direction, 4);
            EXPECT_TRUE(blob->canHitHero);
            const Vec2 expectedBurst = each.from + each.direction * (4 * blob->m_LifeTime);
            ASSERT_TRUE(RunUntil([&] { return !blob->GetNode().IsActive(); }, 3)) << "back in its pool";
            EXPECT_FLOAT_EQ(before - HeroHP(), each.damage);
            const std::vector<Ref<E_PoisonousSmoke>> clouds = Clouds();
            ASSERT_EQ(clouds.size(), each.cloud ? 1u : 0u);
            if (each.cloud && each.damage == 0) EXPECT_LT(Distance(clouds[0]->Position(), expectedBurst), 0.1f);
            if (each.cloud) {
                EXPECT_FLOAT_EQ(clouds[0]->m_Dam, 7) << "the cloud hurts by the shot damage";
                RunSeconds(EyebatPoisonBullet::kCloudTime - 0.1f);
                EXPECT_EQ(Clouds().size(), 1u);
                RunSeconds(0.2f);
                EXPECT_TRUE(Clouds().empty()) << "five seconds";
            }
        }
    }
}

// The scorpion spits one blob at its target from its sting at each shot, at a speed drawn anew each time; dying, it
// leaves a cloud for five seconds, the big one for an elite.
TEST_F(PoisonBulletTest, TheScorpionSpitsABlobAtEachShotAndLeavesACloudWhereItDies) {
    auto& scorpion =
        static_cast<Act20_Scorpio2&>(Spawn("act3_bug2", {-4, 0}, {.hp = 100, .dmgShoot = 5, .dmgMelee = 3}));
    scorpion.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
    scorpion.m_ZombieData->m_CoolDownATK = 0.1f;
    std::set<float> speeds;
    for (int shot = 0; shot < 3; ++shot) {
        std::optional<Vec2> sting;
        scorpion.m_SkeletonAnim->m_OnEvent.Set(m_Hero.Get(), [&](const TrackEntry&, std::string_view name) {
            if (name == "attack") sting = scorpion.GetFirePoint();
        });
        Ref<EyebatPoisonBullet> blob;
        ASSERT_TRUE(RunUntil([&] { return sting.has_value(); }, 2));
        for (Node* child : InGameManager::GetEnemyBulletParent().Children())
            if (const Ref<EyebatPoisonBullet> found = child->Get<EyebatPoisonBullet>(); found && found->canHitHero)
                blob = found;
        ASSERT_TRUE(blob);
        EXPECT_LT(Distance(blob->Position(), *sting), 0.2f);
        EXPECT_NEAR(SignedAngle(blob->m_MoveDirection, m_Hero->m_ZombieTargetAttack->Position() - *sting), 0, 0.5f);
        EXPECT_GE(blob->m_Speed, 3);
        EXPECT_LE(blob->m_Speed, 9);
        speeds.insert(blob->m_Speed);
        EXPECT_FALSE(scorpion.m_Attacking) << "one blob is the whole shot";
        blob->End();
    }
    EXPECT_EQ(speeds.size(), 3u);
    scorpion.m_BulletSpawnOnDie = false;
    scorpion.ForceDie();
    scorpion.m_BulletSpawnOnDie = true;
    RunSeconds(EyebatPoisonBullet::kCloudTime + 1.5f);
    ASSERT_TRUE(Clouds().empty()) << "its blobs' clouds are gone";

    for (const EnemyRank rank : {EnemyRank::Mob, EnemyRank::Elite}) {
        SCOPED_TRACE(EnumName(rank));
        auto& dying = static_cast<Act20_Scorpio2&>(Spawn("act3_bug2", {4, 6}, {.hp = 10, .dmgMelee = 3}));
        dying.m_ZombieData->m_EnemyRank = rank;
        dying.DoHitted(Hit(100, 1));
        const std::vector<Ref<E_PoisonousSmoke>> clouds = Clouds();
        ASSERT_EQ(clouds.size(), 1u);
        EXPECT_EQ(clouds[0]->GetNode().Name().starts_with("Big"), rank == EnemyRank::Elite);
        EXPECT_FLOAT_EQ(clouds[0]->m_Dam, 3);
        RunSeconds(5.1f);
        EXPECT_TRUE(Clouds().empty());
        dying.m_ZombieData->m_EnemyRank = EnemyRank::Mob;
    }
}

// A mob that dies with ground waves sends them round it evenly from its heading, each laying a band of poison a patch
// every 0.2 units of its way, hurting by its shot damage.
TEST_F(PoisonBulletTest, GroundWavesFanOutFromADeathLayingPoison) {
    EnemyController& troll = Spawn("act1_orc1", {-3, 8}, {.hp = 10, .dmgShoot = 4, .dmgMelee = 2});
    troll.enemyDirection = {1, 0};
    troll.m_GroundBulletCount = 3;
    troll.DoHitted(Hit(100, 1));
    std::vector<float> angles;
    for (const Ref<E_BulletController>& bullet : m_Run->m_ListEnemyBullet) {
        ASSERT_TRUE(bullet.As<TrollGroundShockwave>());
        angles.push_back(std::round(AngleOf(bullet->m_MoveDirect)));
        EXPECT_FLOAT_EQ(bullet->m_BulletData.m_Dam, 4);
    }
    std::ranges::sort(angles);
    EXPECT_EQ(angles, (std::vector<float>{-120, 0, 120}));
    const float speed = GamePrefabManager::getInstance().m_GroundAOEBulletModel->m_BulletSpeed;
    RunSeconds(0.5f);
    const size_t expected = 3 * (static_cast<size_t>(0.5f * speed / TrollGroundShockwave::kSegmentSpacing) + 1);
    EXPECT_NEAR(static_cast<float>(Clouds().size()), static_cast<float>(expected), 3);
    for (const Ref<E_PoisonousSmoke>& patch : Clouds()) EXPECT_FLOAT_EQ(patch->m_Dam, 4);
    m_Run->ClearEnemyBullets();
}

}  // namespace
