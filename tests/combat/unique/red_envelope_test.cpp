#include "combat/skills/skill_template.h"
#include "combat/unique/fortune_envelope.h"
#include "combat/unique/red_envelope_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "run/state/game_data_manager.h"

namespace {

class RedEnvelopeTest : public WeaponTest {
protected:
    RedEnvelopeTest() { Hero().m_DmgSkillWithBuff = 100; }

    static Shared<PerkModel> Record() { return DBHelper::GetPerkModelByPerkNameType(PerkType::RedEnvelope); }
};

// An envelope that has burst and is touched again only ends again, and its pool still holds it once: the next two
// envelopes out of the pool are two.
TEST_F(RedEnvelopeTest, AnEnvelopeTouchedAfterItsEndGoesBackToItsPoolOnlyOnce) {
    Prefab<FortuneEnvelope> prefab;
    LoadSkillTemplate(prefab, RedEnvelopeSkill::kEnvelopePath, 1);
    EnemyController& enemy = Enemy({3, 0}, 1e6f);
    RunFrames(2);
    const Ref<FortuneEnvelope> envelope = prefab.Spawn({0, 0});
    envelope->m_Hero = m_Hero;
    envelope->m_DmgRatio = 1;
    envelope->m_Speed = 8;
    envelope->StartEnvelope(1);
    envelope->Fire({1, 0});
    RunSeconds(1);
    ASSERT_LT(enemy.m_HP, 1e6f) << "it burst on the enemy";
    ASSERT_FALSE(envelope->IS_ACTIVE);

    envelope->OnTriggerEnter(*enemy.GetNode().Get<Collider>());
    envelope->End();
    const Ref<FortuneEnvelope> first = prefab.Spawn({0, 0});
    const Ref<FortuneEnvelope> second = prefab.Spawn({0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_NE(first.Get(), second.Get());
    EXPECT_EQ(Out(RedEnvelopeSkill::kEnvelopePath), 2);
}

// A launched envelope's burst counts as the red envelope's damage in the run, as its brushes while spinning do.
TEST_F(RedEnvelopeTest, ABurstCountsAsTheRedEnvelopesDamage) {
    Prefab<FortuneEnvelope> prefab;
    LoadSkillTemplate(prefab, RedEnvelopeSkill::kEnvelopePath, 1);
    EnemyController& enemy = Enemy({3, 0}, 1e6f);
    RunFrames(2);
    GameDataManager& run = GameDataManager::getInstance();
    run.m_DmgBySource = {};
    const Ref<FortuneEnvelope> envelope = prefab.Spawn({0, 0});
    envelope->m_Hero = m_Hero;
    envelope->m_Source = PerkType::RedEnvelope;
    envelope->m_DmgRatio = 1;
    envelope->m_Speed = 8;
    envelope->StartEnvelope(1);
    envelope->Fire({1, 0});
    RunSeconds(1);
    ASSERT_LT(enemy.m_HP, 1e6f) << "it burst on the enemy";
    EXPECT_FLOAT_EQ(run.m_DmgBySource.GetOr(PerkType::RedEnvelope), 1e6f - enemy.m_HP);
}

// The spin's parameters: none at all keep the skill's own, one missing delay sends every envelope off at once, and a
// radius or a speed of 0 or less keeps its own.
TEST_F(RedEnvelopeTest, TheSpinsParametersFallBackAsTheyShould) {
    struct Case {
        std::vector<std::pair<std::string, float>> data;
        float radius, spin, delay;
    };
    for (const Case& each :
         {Case{{}, 3, 3, 0.5f}, Case{{{"envelope_radius", 2}, {"spin_speed", 1}}, 2, 1, 0},
          Case{{{"envelope_radius", 0}, {"spin_speed", -1}, {"bullet_delta_time", 0.2f}}, 3, 3, 0.2f}}) {
        auto& skill = Weapon<RedEnvelopeSkill>(PerkType::RedEnvelope);
        skill.m_Radius = skill.m_SpinSpeed = 3;
        skill.m_BulletDeltaTime = 0.5f;
        const Shared<PerkModel> perk = Record()->Clone();
        perk->m_Data = {};
        for (const auto& [key, value] : each.data) perk->m_Data[key] = value;
        skill.m_Hero = m_Hero;
        skill.SetSkill(perk, 1);
        EXPECT_FLOAT_EQ(skill.m_Radius, each.radius);
        EXPECT_FLOAT_EQ(skill.m_SpinSpeed, each.spin);
        EXPECT_FLOAT_EQ(skill.m_BulletDeltaTime, each.delay);
        skill.DeactivateSkill();
    }
}

// The cooldown does not run while the envelopes spin, and they leave for the nearest enemies, the first for the
// nearest.
TEST_F(RedEnvelopeTest, TheCooldownWaitsWhileTheEnvelopesSpin) {
    EnemyController& near = Enemy({2.5f, 0}, 1e6f);
    RunFrames(2);
    Hero().m_HeroData->m_HeroSkills = {{PerkType::RedEnvelope, 1}};
    Skills().ApplyHeroUniqueSkills();
    auto& skill = Weapon<RedEnvelopeSkill>(PerkType::RedEnvelope);
    ASSERT_TRUE(skill.m_IsUsingSkill);
    ASSERT_EQ(skill.m_SpinningEnvelope.size(), 5u);
    const float spin = skill.m_CurrentSkillStat.duration;
    RunSeconds(spin - 0.2f);
    EXPECT_TRUE(skill.m_IsUsingSkill);
    EXPECT_FLOAT_EQ(skill.CurrentCooldown(), 0) << "nothing counted while spinning";
    RunSeconds(0.4f);
    EXPECT_FALSE(skill.m_IsUsingSkill);
    EXPECT_GT(skill.CurrentCooldown(), 0);
    ASSERT_FALSE(skill.m_PossibleTargets.empty());
    EXPECT_EQ(skill.m_PossibleTargets[0].Get(), &near);
}

}  // namespace
