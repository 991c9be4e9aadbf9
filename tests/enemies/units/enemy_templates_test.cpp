#include "data/catalogue/enemies/db_enemy.h"
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemy_fixture.h"
#include "engine/animation/rig.h"

namespace {

using EnemyTemplatesTest = EnemyTest;

// Every kind in the catalogue has a template that builds, with its look and every part an enemy is wired to, and each
// look plays the two states that the enemy asks for.
TEST_F(EnemyTemplatesTest, EveryKindInTheCatalogueBuildsAndPlaysItsLook) {
    const Rows<DBEnemy> kinds = DBHelper::GetList<DBEnemy>();
    ASSERT_GE(kinds.size(), 21u);
    for (const Shared<DBEnemy>& kind : kinds) {
        if (kind->type == "Boss") continue;  // bosses are fought in their own test
        SCOPED_TRACE(kind->name_code);
        const Prefab<EnemyController> prefab =
            Prefab<EnemyController>::Load(fmt::format("Prefabs/GamePlay/Characters/Enemy/{}", kind->name_code));
        ASSERT_TRUE(prefab);
        EnemyController& enemy = *PlaceEnemy(prefab, {5, 0}, {.hp = 10, .dmgMelee = 1, .moveSpeed = 1});
        RunFrames(1);
        EXPECT_EQ(EnumName(enemy.m_ZombieData->m_EnemyNameCode), kind->name_code) << "its catalogue record";
        EXPECT_TRUE(enemy.m_RigidBody && enemy.m_Collider && enemy.m_HitBox && enemy.m_ZombieDamBox &&
                    enemy.m_AnimationHolder && enemy.m_HPShield);
        // A figure that the enemy plays itself, or a look that the frame-animation controller plays.
        if (const Ref<Rig> rig = enemy.m_SpriteRenderer.As<Rig>(); rig && !enemy.m_CharacterAnimation) {
            EXPECT_TRUE(rig->IsCurrent(0, "run"));
        } else {
            ASSERT_TRUE(enemy.m_CharacterAnimation);
            EXPECT_EQ(enemy.m_CharacterAnimation->currentState, "Normal");
        }
        enemy.DoHitted(Hit(100, 1));
        EXPECT_TRUE(RunUntil([&] { return !enemy.IsActive(); }, 3)) << "its death look ends in \"die\"";
    }
}

}  // namespace
