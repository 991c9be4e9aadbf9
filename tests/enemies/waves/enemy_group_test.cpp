/*
 * Builds enemy groups from an EnemyGroupModel and checks the members they make. The setters fix
 * the stats first, then StartSpawn makes one member per batch for each formation place and hands
 * each to m_OnSpawnEnemy, which collects them in m_Made. Deaths come back through m_OnEnemyDie,
 * which the tests count in m_Died. Stats are therefore set before StartSpawn.
 */
#include "enemies/units/enemy_hp_shield.h"
#include "waves_fixture.h"

namespace {

class EnemyGroupTest : public WavesTest {
protected:
    // The group gets a clone, so the caller's model stays free to be compared with the result. The
    // data has to be in place before LoadEnemyGroup reads it, and both callbacks before
    // StartSpawn.
    EnemyGroupController& MakeGroup(const EnemyGroupModel& data, Vec2 at) {
        EnemyGroupController& group = Prefab<EnemyGroupController>::Load(EnemyGroupController::kPath).Instantiate();
        group.m_EnemyGroupData = data.Clone();
        group.LoadEnemyGroup();
        group.SetPosition(at);
        group.m_OnSpawnEnemy = [this](EnemyController& enemy) { m_Made.emplace_back(enemy); };
        group.m_OnEnemyDie.Add(&*m_Hero, [this](EnemyController&) { ++m_Died; });
        return group;
    }

    std::vector<Ref<EnemyController>> m_Made;
    int m_Died = 0;
};

TEST_F(EnemyGroupTest, EachBatchStandsOneMemberOnEveryPlaceOfTheFormation) {
    EnemyGroupModel data;
    data.m_EnemyClass = EnemyNameCode::act1_slime1;
    data.m_NumberEnemy = 2;
    data.m_DelayTime = 0;
    data.m_DeltaTime = 0.5f;
    data.m_FormationPos = {{0, 0}, {1, 0}, {0, 1}};
    data.m_HasHPShield = true;
    data.m_HPShieldScale = 2;
    data.m_MitosisCount = 2;
    data.m_DmgEffectOnDeath = {.m_Type = DamEffect::Ice, .m_EffectTime = 1, .m_EffectValue = 1};
    EnemyGroupController& group = MakeGroup(data, {5, 5});
    // HP is set twice on purpose. The members take the latest value, 90, while the shield keeps to
    // the first: 40 times the scale of 2 is 80.
    group.SetHPSpawn(40);
    group.SetDmgShootSpawn(0);
    group.SetDmgMeleeSpawn(7);
    group.SetMoveSpeedSpawn(1.5f);
    group.SetHPSpawn(90);
    group.StartSpawn(false);

    ASSERT_EQ(m_Made.size(), 6u) << "every batch is made at once; only its appearance waits";
    for (size_t i = 0; i < m_Made.size(); ++i) {
        const EnemyController& enemy = *m_Made[i];
        // Members are made batch by batch in formation order, so i % 3 is the place. Member 4
        // belongs to the second batch and stands on place 1, at (6, 5).
        EXPECT_EQ(enemy.Position(), Vec2(5, 5) + data.m_FormationPos[i % 3]);
        EXPECT_EQ(enemy.m_GroupID, group.GetNode().InstanceId());
        EXPECT_FLOAT_EQ(enemy.m_HP, 90);
        EXPECT_FLOAT_EQ(enemy.m_DMGShoot, 0.1f) << "no stat below a tenth";
        EXPECT_FLOAT_EQ(enemy.m_DMGMelee, 7);
        EXPECT_EQ(enemy.m_MitosisCount, 2);
        EXPECT_TRUE(enemy.m_HPShield->IS_ACTIVE);
        EXPECT_TRUE(enemy.m_IsAOEOnDeath);
        EXPECT_EQ(enemy.m_AOEOnDeath.m_Type, DamEffect::Ice);
    }
    EXPECT_FLOAT_EQ(group.shieldHP, 80) << "the shield is fixed by the first HP the group was given";

    // Members of this group reach it when they die; a split child or another group's member does not.
    RunSeconds(1.5f);
    Kill(*m_Made[0]);
    EXPECT_EQ(m_Died, 1);
    // Either mark is enough to keep a death from the group: the flag with a matching id here, or a
    // foreign id without the flag on the next member. The count stays at 1 through both.
    m_Made[1]->m_NotFromGroup = true;
    Kill(*m_Made[1]);
    m_Made[2]->m_GroupID = -1;
    Kill(*m_Made[2]);
    EXPECT_EQ(m_Died, 1);
}

TEST_F(EnemyGroupTest, BossGroupsGoOnTheBossBarAndAGroupWithoutAFormationBringsNobody) {
    EnemyGroupModel data;
    data.m_EnemyClass = EnemyNameCode::act1_orc3;
    data.m_FormationPos = {{0, 0}, {2, 0}};
    EnemyGroupController& group = MakeGroup(data, {0, 3});
    group.StartSpawn(true);
    ASSERT_EQ(m_Made.size(), 2u);
    EXPECT_EQ(m_Scene->m_Bosses.size(), 2u);
    for (const Ref<EnemyController>& boss : m_Made) EXPECT_TRUE(boss->IS_BOSS_WAVE);

    // This group reports to the same m_Made, so a count still at 2 shows that an empty formation
    // makes no member.
    EnemyGroupModel none;
    none.m_EnemyClass = EnemyNameCode::act1_slime1;
    MakeGroup(none, {0, 0}).StartSpawn(false);
    EXPECT_EQ(m_Made.size(), 2u);
}

TEST_F(EnemyGroupTest, DefendersFaceSlowerEnemies) {
    EnemyGroupController& group = MakeGroup(EnemyGroupModel{}, {0, 0});
    // The play type is set before the speeds because the setter itself applies the multiplier: 3
    // becomes 1.5. A speed of 0 is first raised to 0.1 and then halved, so a defender can meet a
    // speed below the usual floor.
    Run().m_GameplayType = PlayType::Defense;
    group.SetMoveSpeedSpawn(3);
    EXPECT_FLOAT_EQ(group.MoveSpeed, 1.5f);
    group.SetMoveSpeedSpawn(0);
    EXPECT_FLOAT_EQ(group.MoveSpeed, 0.05f) << "the floor of a tenth comes before the multiplier";
}

}  // namespace
