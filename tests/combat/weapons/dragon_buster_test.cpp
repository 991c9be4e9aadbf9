#include "combat/weapons/dragon_buster_skill.h"

#include "combat/weapons/dragon_buster_flame.h"
#include "data/catalogue/heroes/hero_model.h"
#include "weapon_fixture.h"

namespace {

class DragonBusterTest : public WeaponTest {};

TEST_F(DragonBusterTest, AFlameBurnsItsTimeAndTakesALevelAtOnceAndTheSideFlamesFanOut) {
    Hero().m_HeroData->m_DragonBusterSide = true;
    RunFrames(2);
    const auto rows = Shipped(PerkType::DragonBuster)->m_ActivePerkStats;
    Skills().ApplyActivePerkSkill(Shipped(PerkType::DragonBuster));
    auto& buster = Weapon<DragonBusterSkill>(PerkType::DragonBuster);
    RunSeconds(0.2f);
    ASSERT_TRUE(buster.currentFlameInstance && buster.currentSideFlameInstance && buster.currentSideFlameInstance2);
    DragonBusterFlame& flame = *buster.currentFlameInstance;
    EXPECT_FLOAT_EQ(flame.m_DmgRatio, rows[0].dmgRatio);
    EXPECT_FLOAT_EQ(buster.currentSideFlameInstance->m_DmgRatio, rows[0].dmgRatio * buster.sideFlameDmgMultiplier);
    const float turn = buster.currentSideFlameInstance->GetNode().Rotation() - flame.GetNode().Rotation();
    EXPECT_NEAR(std::abs(turn), buster.sideAngle, 0.01f);

    Skills().ApplyActivePerkSkill(Shipped(PerkType::DragonBuster));  // a second pick levels it up
    EXPECT_FLOAT_EQ(flame.m_DmgRatio, rows[1].dmgRatio) << "the burning flame takes the new level";
    EXPECT_FLOAT_EQ(flame.GetNode().LocalScale().x, rows[1].size);

    RunSeconds(rows[0].duration);
    EXPECT_FALSE(buster.currentFlameInstance) << "the flame is out and the cooldown runs";
    EXPECT_FALSE(buster.m_IsUsingSkill);
}

// The breath of dragon's small flames light as the hero's radiation does: the first drops as the flame starts and
// brings the gear's attack boost on radiation with it.
TEST_F(DragonBusterTest, ASmallFlameBringsTheHerosRadiationBoost) {
    Hero().m_HeroData->m_ATKonRadiation = 0.2f;
    RunFrames(2);
    Skills().ApplyActivePerkSkill(Shipped(PerkType::BreathOfDragon));
    RunSeconds(0.1f);
    EXPECT_EQ(Out(BreathOfDragonSkill::kSmallFlamePath), 1);
    EXPECT_FLOAT_EQ(Hero().m_HeroDataCurrent->m_ATKBoostOnRadiation, 0.2f);
}

}  // namespace
