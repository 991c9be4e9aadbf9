#include "enemies/defense/defense_target.h"
#include "../projectiles/bullet_fixture.h"
#include "support/screenshot.h"

namespace {

// The crystal of a defence run, standing 4 units right of the hero, telling each accepted hit to a stand-in pool.
class DefenseTargetTest : public BulletTest {
protected:
    DefenseTargetTest() {
        m_Target = Prefab<DefenseTarget>::Load(DefenseTarget::kTemplate).Instantiate();
        m_Target->SetPosition({4, 0});
        m_Target->OnDefenseTargetHit = [this](float damage) {
            m_Reported.push_back(damage);
            return 1.0f;
        };
        m_Target->Deploy();
    }

    Ref<DefenseTarget> m_Target;
    std::vector<float> m_Reported;
};

TEST_F(DefenseTargetTest, AnEnemyArrowHitsTheTargetAndSparesTheHero) {
    EnemyController& archer = Archer({8, 1});
    archer.m_DMGShoot = 9.9f;
    RunSeconds(0.3f);
    Screenshot("defense_target");
    Fire(archer, Gun(), {8, 1}, {-1, 0});
    RunSeconds(1);
    ASSERT_EQ(m_Reported.size(), 1);
    EXPECT_FLOAT_EQ(m_Reported[0], 9.9f) << "the run truncates, the target tells it as it came";
    EXPECT_EQ(HeroHP(), m_Hero->m_HeroData->m_HP);

    // Two arrows 0.1 s apart: the second finds it untouchable.
    Fire(archer, Gun(), {8, 1}, {-1, 0});
    RunSeconds(0.1f);
    Fire(archer, Gun(), {8, 1}, {-1, 0});
    RunSeconds(1);
    EXPECT_EQ(m_Reported.size(), 2);
}

TEST_F(DefenseTargetTest, AFallenTargetTakesNoMoreHits) {
    m_Target->Die();
    EnemyController& archer = Archer({8, 1});
    Fire(archer, Gun(), {8, 1}, {-1, 0});
    RunSeconds(1);
    EXPECT_TRUE(m_Reported.empty());
    Screenshot("defense_target_fallen");
}

}  // namespace
