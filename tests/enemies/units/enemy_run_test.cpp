#include "combat/damage/dam_fx.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/units/zombie_dam_box.h"
#include "enemy_run_fixture.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// Left more than twice its spawn radius behind, a mover comes back at that radius from the hero, unless it is a boss
// or the run defends a target.
TEST_F(EnemyRunTest, AMoverLeftFarBehindComesBackNearTheHero) {
    EnemyController& straggler = Spawn("act1_orc1", {30, 0});
    EnemyController& boss = Spawn("act1_orc2", {0, 30});
    boss.m_ZombieData->m_BossNameCode = BossNameCode::act1_golem1;
    RunSeconds(0.5f);
    EXPECT_NEAR(Distance(straggler.Position(), m_Hero->Position()), straggler.m_ZombieData->m_SpawnRadius, 0.5f);
    EXPECT_GT(boss.Position().y, 29);
    boss.m_ZombieData->m_BossNameCode = BossNameCode::None;

    GameDataManager::getInstance().m_GameplayType = PlayType::Defense;
    straggler.SetPosition({-30, 0});
    RunSeconds(0.5f);
    EXPECT_LT(straggler.Position().x, -29);
    GameDataManager::getInstance().m_GameplayType = PlayType::Standard;
}

// A decoy in contact takes the same blows as the hero would, until it is switched off.
TEST_F(EnemyRunTest, ContactHurtsADecoyUntilItGoes) {
    m_Hero->SetPosition({0, -30});
    Node& decoy = Node::Create("Decoy");
    decoy.SetLayer(Layers::Hero);
    decoy.Add<Body>(BodyType::Dynamic);
    decoy.Add<CircleCollider>(0.3f);
    int blows = 0;
    decoy.Add<HeroIllusionHitboxController>().m_OnHitByEnemies.Add(m_Hero.Get(),
                                                                   [&blows](DamModel hit, EnemyController*) {
                                                                       EXPECT_EQ(hit.m_DamType, DamType::Melee);
                                                                       ++blows;
                                                                   });
    Spawn("act1_orc1", {0.5f, 0}, {.hp = 100, .dmgMelee = 5});
    ASSERT_TRUE(RunUntil([&] { return blows >= 2; }, 1));
    decoy.SetActive(false);
    RunFrames(2);
    const int before = blows;
    RunSeconds(0.5f);
    EXPECT_EQ(blows, before);
}

// One visual per kind of effect on an enemy, restarted by a second effect of its kind, and gone with the life.
TEST_F(EnemyRunTest, AnEffectOfAKindAlreadyOnAnEnemyRestartsIt) {
    Templates::Register("Prefabs/Gameplay/Effect/PerkFX/FX_Fire",
                        [](Node& root) { root.Add<DamFX>().m_DamEffect = DamEffect::Fire; });
    EnemyController& enemy = Spawn("act1_orc1", {3, 0});
    DamModel burn = Hit(1, 1);
    burn.m_DamEffect = {.m_Type = DamEffect::Fire, .m_EffectTime = 3, .m_EffectValue = 0.2f};
    enemy.DoHitted(burn);
    burn.m_InstanceID = 2;
    enemy.DoHitted(burn);
    ASSERT_EQ(enemy.m_ListAppliedDamFX.size(), 1u);
    const Ref<DamFX> visual = enemy.m_ListAppliedDamFX.front();
    EXPECT_EQ(visual->GetNode().Parent(), &enemy.GetNode());

    enemy.ResetData();
    EXPECT_TRUE(enemy.m_ListAppliedDamFX.empty());
    EXPECT_FALSE(visual->IsActive()) << "back in its pool";
}

}  // namespace
