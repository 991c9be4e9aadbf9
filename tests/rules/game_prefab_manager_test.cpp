/*
 * Checks how the prefab manager finds templates by name, remembers them in its tables and gives
 * them pools. The tables and the pools have separate lives: clearing the tables drops the
 * remembered prefabs but leaves the pools and their spawned copies. Templates are registered with
 * empty builders, since only lookup, caching and pooling matter here.
 */
#include "rules/pools/game_prefab_manager.h"

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/config/game_config_manager.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/damage_type.h"
#include "data/enums/enemy_name_code.h"
#include "support/data_test.h"

namespace {

class GamePrefabManagerTest : public DataTest {
protected:
    GamePrefabManagerTest() {
        // Spelled as the loaders do not spell them: lookup ignores case.
        Templates::Register("Prefabs/Gameplay/Characters/Enemy/act1_orc1", [](Node&) {});
        Templates::Register("Prefabs/Gameplay/Characters/Enemy/act1_orc1_red", [](Node&) {});
        Templates::Register("Prefabs/gameplay/characters/boss/act1_golem1", [](Node&) {});
        Templates::Register("Prefabs/Gameplay/Effect/PerkFX/FX_Fire", [](Node&) {});
        Templates::Register("Prefabs/Gameplay/Characters/Common/Blood", [](Node&) {});
        Templates::Register("Prefabs/Gameplay/Characters/Trap/SpikeTrap", [](Node&) {});
        GameConfigManager::getInstance().CF_MAX_ENEMY_TYPE = 2;
    }

    // Bound before the constructor body runs, so the manager exists before the templates are
    // registered and must look them up when asked.
    GamePrefabManager& m_Manager = GamePrefabManager::getInstance();
};

TEST_F(GamePrefabManagerTest, EnemiesAreCachedBySkinAndPooledUpToTheConfiguredLimit) {
    const Prefab<> plain = m_Manager.GetPrefabEnemy(EnemyNameCode::act1_orc1, BossNameCode::None);
    const Prefab<> red = m_Manager.GetPrefabEnemy(EnemyNameCode::act1_orc1, BossNameCode::None, "red");
    ASSERT_TRUE(plain && red);
    EXPECT_NE(plain, red);
    EXPECT_EQ(m_Manager.FindPrefabEnemy("act1_orc1"), plain);
    EXPECT_EQ(m_Manager.FindPrefabEnemy("act1_orc1", "red"), red);
    EXPECT_EQ(m_Manager.GetPrefabEnemy(EnemyNameCode::act1_orc1, BossNameCode::act1_golem1).Name(), "act1_golem1")
        << "a boss kind wins over the enemy kind";

    // The fixture sets the limit to 2, so two copies go out and the third request comes back
    // empty.
    EXPECT_TRUE(plain.Spawn({}));
    EXPECT_TRUE(plain.Spawn({}));
    EXPECT_FALSE(plain.Spawn({})) << "the hard limit is the enemy pool's size";

    // A cleared table loads the template again, and the pool that is still there is kept, with its copies out.
    m_Manager.ClearAllPrefabs();
    // Find only reads the table, while Get loads what is absent. That is why the first comes back
    // empty after the clearing and the second restores the prefab.
    EXPECT_FALSE(m_Manager.FindPrefabEnemy("act1_orc1"));
    EXPECT_EQ(m_Manager.GetPrefabEnemy(EnemyNameCode::act1_orc1, BossNameCode::None), plain);
    EXPECT_EQ(Pool::SpawnedCount(*plain.Source()), 2);
    EXPECT_FALSE(plain.Spawn({}));

    // A missing template is none, and is not remembered.
    EXPECT_FALSE(m_Manager.GetPrefabEnemy(EnemyNameCode::None, BossNameCode::None));
    // Only the plain orc was asked for again after the clearing; the red skin and the boss are not
    // back, and the failed lookup left no entry.
    EXPECT_EQ(m_Manager.listPrefabEnemy.size(), 1u);
}

TEST_F(GamePrefabManagerTest, EffectsAndTrapsAreReadOnceAndPooled) {
    const Prefab<> fire = m_Manager.GetPrefabDamFX(DamEffect::Fire);
    ASSERT_TRUE(fire);
    EXPECT_EQ(m_Manager.listPrefabSpecialEffect.count("FX_Fire"), 1u);
    EXPECT_TRUE(Pool::Exists(*fire.Source()));
    // None gives an empty result for effects and icons alike, and the icon table gains no entry
    // from it.
    EXPECT_FALSE(m_Manager.GetPrefabDamFX(DamEffect::None));
    EXPECT_FALSE(m_Manager.GetAlignmentDmgIcon(AlignmentStatus::None));
    EXPECT_TRUE(m_Manager.listCharacterBuffIcon.empty());

    m_Manager.LoadPrefabs();
    ASSERT_TRUE(m_Manager.m_SpikeTrap);
    EXPECT_TRUE(Pool::Exists(*m_Manager.m_SpikeTrap.Source()));
    ASSERT_TRUE(m_Manager.m_ThornvineEffect);
    EXPECT_TRUE(Pool::Exists(*m_Manager.m_ThornvineEffect.Source())) << "and the effects the traps leave";
    EXPECT_EQ(m_Manager.GetBloodEffect(), m_Manager.m_PrefBlood);
    EXPECT_EQ(m_Manager.m_GroundAOEBulletModel->m_BulletSpeed, 3);
}

}  // namespace
