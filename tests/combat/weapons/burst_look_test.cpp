// A pumpkin bomb's or a firecracker's burst shows its flash only while the player lets impact effects show; the
// burst hurts either way.

#include "combat/weapons/firecracker_bullet.h"
#include "combat/weapons/firecracker_skill.h"
#include "combat/weapons/pumpkin_bomb.h"
#include "combat/weapons/pumpkin_bomb_skill.h"
#include "enemies/units/enemy_controller.h"
#include "engine/render/particle_system.h"
#include "foundation/text/game_setting.h"
#include "weapon_fixture.h"

namespace {

struct BurstRow {
    const char* path;
    bool impacts;  // the player's setting
};

// GoogleTest finds this by argument-dependent lookup and prints a failing row as its path and
// setting; without it the row would show as raw bytes.
void PrintTo(const BurstRow& row, std::ostream* out) {
    *out << row.path << (row.impacts ? " with impacts" : " without impacts");
}

const BurstRow kBursts[] = {
    {PumpkinBombSkill::kBombPath, true},
    {PumpkinBombSkill::kBombPath, false},
    {FirecrackerSkill::kBulletPaths[0], true},
    {FirecrackerSkill::kBulletPaths[0], false},
};

class BurstLookTest : public WeaponTest, public ::testing::WithParamInterface<BurstRow> {
protected:
    // The settings object is a singleton that outlives the test, so a row that turned the effects
    // off has to put them back, even when an ASSERT ends the body early.
    ~BurstLookTest() override { GameSetting::getInstance().SHOW_IMPACT_EFFECT = true; }
};

TEST_P(BurstLookTest, FlashesOnlyWithImpactEffectsOnAndHurtsEitherWay) {
    const BurstRow& row = GetParam();
    GameSetting::getInstance().SHOW_IMPACT_EFFECT = row.impacts;
    EnemyController& enemy = Enemy({2, 0}, 1e6f);
    RunFrames(2);

    const Ref<SkillProjectile> shot = Prefab<SkillProjectile>::Load(row.path).Spawn({0, 0}, 0);
    ASSERT_TRUE(shot && shot->m_BurstEffect);
    shot->m_Hero = Hero();
    shot->m_DmgRatio = 1;
    // The firecracker starts with a target enemy and a point on its body, while the pumpkin bomb
    // takes only a direction and a speed.
    if (auto* cracker = dynamic_cast<FirecrackerBullet*>(shot.Get())) {
        cracker->m_TrueTarget = enemy;
        cracker->m_SmallBulletNum = 0;  // the burst alone
        cracker->StartMove({1, 0}, BodyMiddle(enemy), 6);
    } else {
        shot->StartMove({1, 0}, 6);
    }
    bool flashed = false;
    // Looks after every frame, since a flash may be over by the sixtieth. With the effects off all
    // 60 frames run; with them on the loop ends at the first flash, so the damage checked below
    // must have landed by that frame.
    for (int frame = 0; frame < 60 && !flashed; ++frame) {
        RunFrames(1);
        flashed = shot->m_BurstEffect->IsEmitting() || shot->m_BurstEffect->ParticleCount() > 0;
    }
    EXPECT_EQ(flashed, row.impacts);
    EXPECT_LT(enemy.m_HP, 1e6f) << "the burst hurts all the same";
}

INSTANTIATE_TEST_SUITE_P(PumpkinAndFirecracker, BurstLookTest, ::testing::ValuesIn(kBursts));

}  // namespace
