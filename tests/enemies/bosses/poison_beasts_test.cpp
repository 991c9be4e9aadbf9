#include "enemies/bosses/poison_beasts.h"
#include "boss_fight_fixture.h"
#include "enemies/bosses/poison_trail.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/projectiles/bullet_kinds.h"
#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/time/time.h"
#include "run/core/in_game_manager.h"

namespace {

std::vector<E_PoisonousSmoke*> Clouds() {
    std::vector<E_PoisonousSmoke*> found;
    for (Node* node : InGameManager::GetEnemyFXParent().Children())
        if (const Ref<E_PoisonousSmoke> smoke = node->Get<E_PoisonousSmoke>(); smoke && node->IsActive())
            found.push_back(smoke.Get());
    return found;
}

// A cloud falls as the hog comes in and one a second while it walks, each hurting by the shot damage it had when laid;
// from its choice of a charge on they fall five times a second, once the pause then running is over.
TEST_F(BossFightTest, AHogLaysACloudEachSecondAsItWalksAndFiveASecondOnceItCharges) {
    auto& hog = static_cast<Act19_Pig2&>(SpawnBoss("act19_pig2"));
    ASSERT_EQ(hog.m_CurrentSkill.Get(), hog.m_MovingBehavior);
    EXPECT_EQ(Clouds().size(), 1u) << "the first as it comes in";
    const float laidWith = hog.m_DMGShoot;
    hog.m_DMGShoot = laidWith * 2;
    RunSeconds(1.05f);
    ASSERT_EQ(Clouds().size(), 2u);
    EXPECT_FLOAT_EQ(Clouds()[0]->m_Dam, laidWith);
    EXPECT_FLOAT_EQ(Clouds()[1]->m_Dam, laidWith * 2);

    ASSERT_TRUE(RunUntil([&] { return hog.m_CurrentSkill.Get() == hog.m_PunchTowardBehavior; }, 30));
    RunSeconds(1);
    const size_t before = Clouds().size();
    RunSeconds(1);
    EXPECT_NEAR(static_cast<float>(Clouds().size() - before), 5, 1);
    ASSERT_TRUE(RunUntil([&] { return hog.m_CurrentSkill.Get() == hog.m_IdleBehavior; }, 30));
    EXPECT_FLOAT_EQ(hog.m_Trail->m_Interval, 1);
}

// The mega shot is a great horizon bullet that drops pairs of "dragon3_split" to either side every 1.5 units; the
// beast pauses 0.3 s after it and walks on.
TEST_F(BossFightTest, TheMegaShotDropsSplitPairsAndTheBeastPausesAfterIt) {
    auto& gaur = static_cast<Act14_Gaur1&>(SpawnBoss("act14_gaur1"));
    ASSERT_TRUE(gaur.m_SplitBulletConfig && gaur.m_PrefabSplitBullet);
    ASSERT_TRUE(RunUntil([&] { return gaur.m_CurrentSkill.Get() == gaur.m_ShootingBehavior; }, 60));
    E_HorizonBullet* mega = nullptr;
    for (Node* node : InGameManager::GetEnemyBulletParent().Children())
        if (const Ref<E_HorizonBullet> found = node->Get<E_HorizonBullet>(); found && found->IS_ALIVE)
            mega = found.Get();
    ASSERT_TRUE(mega);
    EXPECT_EQ(mega->bulletSide, gaur.m_PrefabSplitBullet);
    EXPECT_EQ(mega->bulletSideConfig, gaur.m_SplitBulletConfig);
    EXPECT_FLOAT_EQ(mega->m_ShootIntervals, 1.5f);
    EXPECT_FALSE(gaur.m_Attacking);
    const float shot = Time::Now();
    ASSERT_TRUE(RunUntil([&] { return gaur.m_CurrentSkill.Get() == gaur.m_IdleBehavior; }, 1));
    EXPECT_NEAR(Time::Now() - shot, 0.3f, 0.05f);
    ASSERT_TRUE(RunUntil([&] { return gaur.m_CurrentSkill.Get() == gaur.m_MovingBehavior; }, 1));
    EXPECT_NEAR(Time::Now() - shot, 0.6f, 0.05f);
}

}  // namespace
