#include "bullet_fixture.h"
#include "combat/hero/hero_controller.h"
#include "enemies/projectiles/enemy_ex_aoe.h"
#include "enemies/units/zombie_dam_box.h"

namespace {

// An enemy that bursts as it dies hurts the hero once, by its ranged damage, when the hero stands in the blast at its
// moment; the hit carries the blast's effect, valued at the larger of the enemy's two damages.
TEST_F(BulletTest, ADeathBlastHurtsWhoeverStandsInItOnce) {
    struct Case {
        const char* name;
        Vec2 at;
        DamEffect effect;
        float damage;
    };
    for (const Case& each : std::vector<Case>{{"fire beside the hero", {0.8f, 0}, DamEffect::Fire, 9},
                                              {"ice beside the hero", {0, 0.9f}, DamEffect::Ice, 9},
                                              {"fire too far", {2, 0}, DamEffect::Fire, 0},
                                              {"poison makes no blast", {0.8f, 0}, DamEffect::Poison, 0}}) {
        SCOPED_TRACE(each.name);
        EnemyController& enemy = Spawn("act1_orc1", each.at, {.hp = 100, .dmgShoot = 9, .dmgMelee = 14});
        enemy.m_ZombieData->m_EnemyMoveType = EnemyMoveType::Stable;
        enemy.m_ZombieDamBox->GetNode().SetActive(false);
        enemy.m_IsAOEOnDeath = true;
        enemy.m_AOEOnDeath = {.m_Type = each.effect, .m_EffectTime = 2, .m_EffectValue = 0.5f};
        std::vector<DamModel> hits;
        float lost = 0;
        const float before = HeroHP();
        // The effect's own ticks follow as hits without an effect.
        m_Hero->m_OnHitted.Add(m_Hero.Get(), [&](const DamModel& hit) {
            if (hit.m_DamEffect.m_Type == DamEffect::None) return;
            hits.push_back(hit);
            lost = before - HeroHP();
        });
        enemy.ForceDie();
        RunSeconds(1);
        EXPECT_FLOAT_EQ(lost, each.damage);
        if (each.damage > 0) {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].m_DamEffect.m_Type, each.effect);
            EXPECT_FLOAT_EQ(hits[0].m_DamEffect.m_Value, 14);
        }
        m_Hero->m_OnHitted.Clear();
    }
    // Every blast has gone back to its pool.
    EXPECT_EQ(Pool::SpawnedCount(*Prefab<>::Load(EnemyExAOE::kFirePath).Source()), 0);
}

}  // namespace
