#include "combat/unique/witch_eyelaser.h"
#include "combat/unique/witchcraft_laser_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "engine/time/time.h"

namespace {

class WitchcraftLaserTest : public WeaponTest {
protected:
    WitchcraftLaserTest() { Hero().m_DmgSkillWithBuff = 100; }
    ~WitchcraftLaserTest() override { Time::SetScale(1); }

    WitchcraftLaserSkill& Summon(int level) {
        Hero().m_HeroData->m_HeroSkills = {{PerkType::WitchcraftLaser, level}};
        Skills().ApplyHeroUniqueSkills();
        return Weapon<WitchcraftLaserSkill>(PerkType::WitchcraftLaser);
    }
};

// A sweep lasts its stated length in game time however the frames fall: in slow motion each wait of 1/60 s spans
// several frames, and counting one frame a wait would stretch the beam fourfold.
TEST_F(WitchcraftLaserTest, ASweepLastsItsLengthOfGameTimeInSlowMotion) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE(level);
        Enemy({2, 0}, 1e6f);
        RunFrames(2);
        Time::SetScale(0.25f);
        WitchcraftLaserSkill& laser = Summon(level);
        ASSERT_TRUE(laser.m_EyelaserInstance);
        const WitchEyelaser& eye = *laser.m_EyelaserInstance;
        ASSERT_TRUE(RunUntil([&] { return eye.m_IsShooting; }, 2));
        const float start = Time::Now();
        ASSERT_TRUE(RunUntil([&] { return eye.isInCooldown; }, 30));
        const float beam = WitchEyelaser::kSweepPause * 2 + laser.m_CurrentSkillStat.duration;
        EXPECT_NEAR(Time::Now() - start, beam, 0.05f);
        Time::SetScale(1);
        Skills().DeactiveAllSkill();
    }
}

// The level sets the pattern only when the perk has parameters; a zero count of circles still turns once.
TEST_F(WitchcraftLaserTest, TheLevelPicksThePatternOnlyWithParameters) {
    EXPECT_EQ(Summon(1).m_WitchShootType, WitchEyelaserShootType::Basic);
    Skills().DeactiveAllSkill();
    EXPECT_EQ(Summon(2).m_WitchShootType, WitchEyelaserShootType::Spread);
    Skills().DeactiveAllSkill();
    EXPECT_EQ(Summon(3).m_WitchShootType, WitchEyelaserShootType::Circular);
    Skills().DeactiveAllSkill();

    WitchcraftLaserSkill& laser = Weapon<WitchcraftLaserSkill>(PerkType::WitchcraftLaser);
    laser.m_WitchShootType = WitchEyelaserShootType::Basic;
    const Shared<PerkModel> bare = DBHelper::GetPerkModelByPerkNameType(PerkType::WitchcraftLaser)->Clone();
    bare->m_Data = {};
    laser.m_Hero = m_Hero;
    laser.SetSkill(bare, 3);
    EXPECT_EQ(laser.m_WitchShootType, WitchEyelaserShootType::Basic);
}

// After a stop the eye is gone; the next activation summons a new one at the follow point.
TEST_F(WitchcraftLaserTest, AStopSendsTheEyeBackAndAnActivationSummonsAnother) {
    RunFrames(2);
    WitchcraftLaserSkill& laser = Summon(1);
    ASSERT_TRUE(laser.m_EyelaserInstance);
    Skills().DeactiveSkill();
    EXPECT_FALSE(laser.m_EyelaserInstance);
    EXPECT_EQ(Out(WitchcraftLaserSkill::kEyePath), 0);
    Skills().ReActivateSkill();
    ASSERT_TRUE(laser.m_EyelaserInstance);
    EXPECT_EQ(Out(WitchcraftLaserSkill::kEyePath), 1);
}

}  // namespace
