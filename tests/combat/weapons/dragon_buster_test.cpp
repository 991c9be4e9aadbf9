#include "combat/weapons/dragon_buster_skill.h"

#include "combat/weapons/dragon_buster_flame.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/render/sprite_renderer.h"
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

// An ended flame is no longer held at the weapon's mouth: its cone goes out at once, so that no flame hangs in the
// air behind a hero walking on while its fire dies down; the next breath shows the cone whole again.
TEST_F(DragonBusterTest, AnEndedFlameLetsItsConeGoOutWhileItsFireDiesDown) {
    RunFrames(2);
    const ActivePerkStat row = Shipped(PerkType::DragonBuster)->m_ActivePerkStats[0];
    Skills().ApplyActivePerkSkill(Shipped(PerkType::DragonBuster));
    auto& buster = Weapon<DragonBusterSkill>(PerkType::DragonBuster);
    RunSeconds(0.1f);
    ASSERT_TRUE(buster.currentFlameInstance);
    const Ref<DragonBusterFlame> flame = buster.currentFlameInstance;
    ASSERT_TRUE(flame->m_FlameLook);
    EXPECT_FLOAT_EQ(flame->m_FlameLook->Alpha(), 1) << "a burning flame shows its cone";

    RunSeconds(row.duration + 0.3f);
    ASSERT_TRUE(flame && flame->GetNode().IsActive()) << "the ended flame's fire still dies down";
    EXPECT_FALSE(flame->IS_ACTIVE);
    EXPECT_FLOAT_EQ(flame->m_FlameLook->Alpha(), 0) << "but its cone is out";

    RunSeconds(row.cooldown + 0.1f);
    ASSERT_TRUE(buster.currentFlameInstance) << "the next breath";
    EXPECT_FLOAT_EQ(buster.currentFlameInstance->m_FlameLook->Alpha(), 1);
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
