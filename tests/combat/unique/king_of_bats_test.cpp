#include "combat/unique/dracula_dmg_boxes.h"
#include "combat/unique/king_of_bats_skill.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"

namespace {

class KingOfBatsTest : public WeaponTest {
protected:
    KingOfBatsTest() { Hero().m_DmgSkillWithBuff = 100; }

    KingOfBatsSkill& Cast(int level) {
        Hero().m_HeroData->m_HeroSkills = {{PerkType::KingOfBats, level}};
        Skills().ApplyHeroUniqueSkills();
        return Weapon<KingOfBatsSkill>(PerkType::KingOfBats);
    }

    static Shared<PerkModel> Record() { return DBHelper::GetPerkModelByPerkNameType(PerkType::KingOfBats); }

    bool Hurts() {
        const float before = Live().m_HP;
        Hero().DoHittedByEnemies({.m_Dam = 50, .m_InstanceID = ++m_HitId}, nullptr);
        return Live().m_HP < before;
    }

    int m_HitId = 1000;
};

// The cast promises no harm for its whole length: five seconds at level 3, past the three-second cap on immortality,
// and a hit's short immortality running as it begins does not end it early.
TEST_F(KingOfBatsTest, TheHeroCannotBeHurtForTheWholeCastEvenPastTheCapAndAfterAHit) {
    RunFrames(2);
    ASSERT_TRUE(Hurts()) << "a hit first, whose 0.2 s of immortality is still running at the cast";
    KingOfBatsSkill& bats = Cast(3);
    ASSERT_TRUE(bats.m_IsUsingSkill);
    EXPECT_EQ(bats.m_AnimName, "skill_5s");
    for (float second = 0.5f; second < 5; second += 0.5f) {
        RunSeconds(0.5f);
        EXPECT_TRUE(Hero().IS_IMMORTAL) << second << " s into the cast";
        EXPECT_FALSE(Hurts()) << second << " s into the cast";
    }
    RunSeconds(0.8f);
    EXPECT_FALSE(bats.m_IsUsingSkill) << "the ring has ended";
    EXPECT_FALSE(Hero().IS_IMMORTAL);
    EXPECT_TRUE(Hurts());
}

// A stop cuts the cast short: the hero can be hurt again at once, and the next cast waits out a whole cooldown.
TEST_F(KingOfBatsTest, AStopEndsTheCastAndItsImmortalityAtOnce) {
    RunFrames(2);
    KingOfBatsSkill& bats = Cast(2);
    RunSeconds(1);
    Skills().DeactiveSkill();
    EXPECT_FALSE(bats.m_IsUsingSkill);
    EXPECT_FALSE(Hero().IS_IMMORTAL);
    EXPECT_FALSE(bats.m_MainDmgBox->IS_ACTIVE);
    EXPECT_TRUE(Hurts());
}

// Every hit of the cast heals the hero by a share of it. A perk with no parameters at all gives a ring that pulses
// once a second and heals nothing; with some, a missing interval pulses every frame.
TEST_F(KingOfBatsTest, TheCastsHitsHealTheHeroByTheLevelsShares) {
    Enemy({1, 0}, 1e6f);
    RunFrames(2);
    Live().m_HP = 500;
    KingOfBatsSkill& bats = Cast(1);
    EXPECT_FLOAT_EQ(bats.m_MainDmgBox->m_AbsorbRate, 0.03f);
    EXPECT_FLOAT_EQ(bats.m_MainDmgBox->m_DmgIntervals, 0.5f);
    RunSeconds(1.2f);
    EXPECT_GT(Live().m_HP, 500);

    Skills().DeactiveAllSkill();
    const Shared<PerkModel> bare = Record()->Clone();
    bare->m_Data = {};
    bats.SetSkill(bare, 2);
    EXPECT_FLOAT_EQ(bats.m_MainDmgBox->m_DmgIntervals, 1);
    EXPECT_FLOAT_EQ(bats.m_MainDmgBox->m_AbsorbRate, 0);
    Skills().DeactiveAllSkill();
    const Shared<PerkModel> record = Record();
    const Shared<PerkModel> partial = record->Clone();
    partial->m_Data = {};
    for (const auto& [key, value] : record->m_Data)
        if (key != "dmgInterval") partial->m_Data[key] = value;
    bats.SetSkill(partial, 2);
    EXPECT_FLOAT_EQ(bats.m_MainDmgBox->m_DmgIntervals, 0);
}

}  // namespace
