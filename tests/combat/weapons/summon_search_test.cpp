#include "combat/weapons/candy_frenzy_skill.h"
#include "combat/weapons/demon_scythe_skill.h"
#include "combat/weapons/gingerman.h"
#include "combat/weapons/scarecrow.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "weapon_fixture.h"

namespace {

// The gingerman and the scarecrow look for their enemy with their own eyes: the bodies that touch their circle on the
// walking enemies' layer, not the run's list of enemies.
class SummonSearchTest : public WeaponTest {
protected:
    // A nearer enemy that flies, a farther one that walks, on the scarecrow's left (it faces right when it appears).
    SummonSearchTest() : m_Flying(Enemy({3, 4})), m_Walking(Enemy({1, 6})) {
        for (const Ref<Collider>& collider : m_Flying.GetNode().GetAllInChildren<Collider>())
            collider->GetNode().SetLayer(Layers::FlyEnemy);
        RunFrames(2);
    }

    template <class Summon>
    Summon& Spawned(const char* path) {
        const Template* source = Templates::Find(path);
        EXPECT_TRUE(source) << path;
        if (!Pool::Exists(*source)) Pool::Create(*source, {});
        Ref<Node> node = Pool::Spawn(*source, {3, 6});
        return *node->Get<Summon>();
    }

    EnemyController& m_Flying;
    EnemyController& m_Walking;
};

TEST_F(SummonSearchTest, TheGingermanChasesTheWalkingEnemyThatTouchesItsCircle) {
    Gingerman& gingerman = Spawned<Gingerman>(SugarRushSkill::kGingermanPath);
    EXPECT_EQ(gingerman.DoFindTargetAttack(), &m_Walking);
    m_Walking.GetNode().SetPosition({3, 6 + Gingerman::kSearch + 0.5f});
    RunFrames(2);
    EXPECT_EQ(gingerman.DoFindTargetAttack(), nullptr) << "its body is out of reach";
}

TEST_F(SummonSearchTest, TheScarecrowTurnsToTheWalkingEnemyThatTouchesItsCircle) {
    Scarecrow& scarecrow = Spawned<Scarecrow>(DemonScytheSkill::kScarecrowPath);
    scarecrow.m_Duration = 5;
    scarecrow.SetHP(100);
    scarecrow.Deploy();
    RunSeconds(2);
    EXPECT_LT(scarecrow.attackDirection.x, 0) << "it slashes the walking enemy on its left";
}

}  // namespace
