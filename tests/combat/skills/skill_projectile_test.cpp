/*
 * Sends bolts built from a small code-made template at standing enemies, then reads the result
 * from the enemies' health and from the number of bolts still out of the pool. Fire takes a bolt
 * from the pool and fills in its numbers, and StartMove launches it afterwards. The three tests
 * cover straight flight with piercing, range and burst, homing, and the recall of live shots when
 * the run stops the hero's skills.
 */
#include "combat/skills/skill_projectile.h"

#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "skill_fixture.h"

namespace {

constexpr const char* kBolt = "Tests/Skills/Bolt";

// The collider is a trigger, so a bolt can touch an enemy and fly on, which piercing needs.
void BuildBolt(SkillProjectile& bolt) {
    Node& node = bolt.GetNode();
    node.SetLayer(Layers::HeroBullet);
    bolt.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    bolt.m_Collider = node.Add<CircleCollider>(0.15f, Collider::Trigger);
}
GV_TEMPLATE(kBolt, BuildBolt);

class SkillProjectileTest : public SkillTest {
protected:
    SkillProjectileTest() {
        Spawn({0, -6});
        Hero().m_DmgSkillWithBuff = 100;
    }

    // A hit takes m_DmgRatio of the hero's skill damage: 0.5 of 100 is 50, so an enemy of 1000 HP
    // struck once is left with 950.
    SkillProjectile& Fire(Vec2 from, int pierce, float range, float burst = 0) {
        SkillProjectile& bolt = *Prefab<SkillProjectile>::Load(kBolt).Spawn(from);
        bolt.m_Hero = m_Hero;
        bolt.m_DmgRatio = 0.5f;
        bolt.m_Pierce = pierce;
        bolt.m_Range = range;
        bolt.m_BurstRadius = burst;
        return bolt;
    }

    static int Out() { return Pool::SpawnedCount(*Templates::Find(kBolt)); }
};

TEST_F(SkillProjectileTest, StrikesEachEnemyOfItsWayOnceUntilItsPierceOrRangeIsSpent) {
    struct Case {
        const char* name;
        int pierce;
        float range, burst;
        std::vector<bool> hurt;  // enemies at x = 2, 4, 6 on its line, and one below it by the first
    };
    // In the last row the burst ends the bolt at its first enemy, although its pierce of 9 would
    // carry it on.
    const Case cases[] = {
        {"a plain bolt stops at the first", 1, 10, 0, {true, false, false, false}},
        {"a piercing bolt strikes its number", 2, 10, 0, {true, true, false, false}},
        {"a bolt that outpierces its way strikes each once", 9, 10, 0, {true, true, true, false}},
        {"a short bolt ends before the far ones", 9, 3, 0, {true, false, false, false}},
        {"a bursting bolt hurts all around its first", 9, 10, 1.2f, {true, false, false, true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Ref<EnemyController>> enemies;
        for (const Vec2 at : {Vec2{2, 0}, Vec2{4, 0}, Vec2{6, 0}, Vec2{2.5f, -1.5f}}) {
            enemies.emplace_back(Enemy(at));
        }
        RunFrames(2);
        Fire({0, 0}, each.pierce, each.range, each.burst).StartMove({1, 0}, 10);
        // At speed 10 the longest range, 10, is flown in 1 s, so each bolt has ended by now.
        RunSeconds(1.5f);
        for (size_t i = 0; i < enemies.size(); ++i) {
            EXPECT_FLOAT_EQ(enemies[i]->m_HP, each.hurt[i] ? 950 : 1000) << "enemy " << i;
        }
        EXPECT_EQ(Out(), 0) << "the bolt is back in its pool";
        // The next case places its enemies on the same spots, so these must be gone first.
        for (const Ref<EnemyController>& enemy : enemies) Pool::Despawn(enemy->GetNode());
    }
}

TEST_F(SkillProjectileTest, AHomingBoltTurnsOntoItsTarget) {
    EnemyController& target = Enemy({3, 3});
    RunFrames(2);
    SkillProjectile& bolt = Fire({0, 0}, 1, 20);
    bolt.m_TurnSpeed = 360;
    // Flying straight along x, the bolt would miss a target at y = 3. In 2 s at speed 6 it covers
    // at most 12 of its range of 20, so it comes back through the hit and not through its range.
    bolt.StartMove({1, 0}, 6, *target.m_HitBox);
    RunSeconds(2);
    EXPECT_FLOAT_EQ(target.m_HP, 950);
    EXPECT_EQ(Out(), 0);
}

TEST_F(SkillProjectileTest, AStoppedRunSendsEveryLiveShotBack) {
    for (int i = 0; i < 3; ++i) Fire({0, static_cast<float>(i)}, 1, 30).StartMove({-1, 0}, 2);
    Fire({0, 5}, 1, 30, 2).StartMove({-1, 0}, 2);
    RunFrames(3);
    EXPECT_EQ(Out(), 4);
    // After three frames at speed 2 the bolts are far from their range of 30, so only the stop can
    // recall them. It does so within the call, as no frame runs before the next count.
    m_Run->StopHeroSkill();
    EXPECT_EQ(Out(), 0);
}

}  // namespace
