#include <map>
#include <set>
#include <typeindex>

#include "boss_fight_fixture.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/bosses/bat_bosses.h"
#include "enemies/bosses/ghost_behaviors.h"
#include "enemies/bosses/ghost_bosses.h"
#include "enemies/bosses/ice_bosses.h"
#include "enemies/bosses/ice_troll_boss.h"
#include "enemies/bosses/moving_behaviors.h"
#include "enemies/bosses/punch_toward_behaviors.h"
#include "enemies/bosses/shooting_behaviors.h"
#include "enemies/bosses/snail_boss.h"
#include "enemies/bosses/staged_behaviors.h"
#include "enemies/bosses/troll_shockwave_attack_behavior.h"
#include "enemies/bosses/witch_behaviors.h"
#include "enemies/bosses/witch_bosses.h"
#include "enemies/bosses/wolf_bosses.h"
#include "enemies/units/enemy_templates.h"
#include "engine/reflect/json.h"
#include "engine/scene/pool.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"

namespace {

// A spray of no bullets, a flower of no petals or of more petals than the gun has bullets, fires nothing; the attack
// still finishes, and the ghost's spray still ends, so that neither boss is left standing or marked as attacking.
TEST_F(BossFightTest, AVolleyThatFiresNothingStillEndsItsAttackAndItsSkill) {
    for (const char* tuning : {R"({"petalsShoot": 50})", R"({"petalsShoot": 0})"}) {
        SCOPED_TRACE(tuning);
        auto& witch = static_cast<Act11_Witch1&>(SpawnBoss(TunedBoss("act11_witch1", tuning)));
        ASSERT_TRUE(witch.m_PrefabBullet);
        ASSERT_TRUE(RunUntil([&] { return witch.m_CurrentSkill.Get() == witch.m_ShootingBehavior; }, 60));
        EXPECT_TRUE(RunUntil([&] { return !witch.m_Attacking; }, 0.5f)) << "the attack is finished at once";
        EXPECT_EQ(Pool::SpawnedCount(*witch.m_PrefabBullet.Source()), 0);
        EXPECT_TRUE(RunUntil([&] { return witch.m_CurrentSkill.Get() == witch.m_IdleBehavior; }, 2));
        EXPECT_TRUE(witch.DoHitted(Hit(1e7f, 41)));
        ASSERT_TRUE(RunUntil([&] { return !witch.IsActive(); }, 5));
    }

    auto& ghost =
        static_cast<Act2_Ghost3&>(SpawnBoss(TunedBoss("act2_ghost3", R"({"m_MinFreeShoot": 0, "m_MaxFreeShoot": 0})")));
    EXPECT_TRUE(RunUntil(
        [&] {
            return ghost.m_PreviousSkill.Get() == ghost.m_FreeShootBehavior &&
                   ghost.m_CurrentSkill.Get() == ghost.m_MovingBehavior && ghost.m_MovingBehavior->IS_ACTIVE;
        },
        20))
        << "the spray of nothing ends at once, and it roams again";
    EXPECT_FALSE(ghost.m_Attacking);
}

// The dashing ghost winds up with its marker on the hero every frame, but turns its way ahead only as often as its
// record re-aims it; and, floating, it dashes without the dust of the ground chargers.
TEST_F(BossFightTest, TheDashingGhostReAimsAsItsRecordSaysAndRaisesNoDust) {
    auto& ghost = static_cast<Act9_Ghost4&>(SpawnBoss("act9_ghost4"));
    GhostShootAndRun& dash = *ghost.m_DashAndShootBehavior;
    ASSERT_TRUE(RunUntil([&] { return ghost.m_CurrentSkill.Get() == &dash && dash.IS_ACTIVE; }, 12));
    ghost.m_ZombieData = ShareCopy(*ghost.m_ZombieData);
    ghost.m_ZombieData->m_TimeUpdate = 100;
    ghost.timeUpdateCount = 0;
    const Vec2 aimed = ghost.enemyDirection;
    m_Hero->SetPosition(ghost.Position() - aimed * 4.0f);
    RunSeconds(0.3f);
    ASSERT_EQ(dash.m_CurrentState, PunchBehaviorBase::State::Prepare);
    EXPECT_FLOAT_EQ(ghost.enemyDirection.x, aimed.x);
    EXPECT_FLOAT_EQ(ghost.enemyDirection.y, aimed.y);

    ASSERT_TRUE(RunUntil([&] { return dash.m_CurrentState == PunchBehaviorBase::State::Punch; }, 1));
    ASSERT_TRUE(ghost.m_DustBossPunchAnimation);
    EXPECT_FALSE(ghost.m_DustBossPunchAnimation->GetNode().IsActive());
}

}  // namespace
