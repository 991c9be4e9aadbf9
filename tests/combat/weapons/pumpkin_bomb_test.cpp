/*
 * Checks which pumpkin bomb throws are big by making the throws directly and watching the count of
 * big bombs. The number of small throws before a big one comes from the perk's data, with the
 * skill's own value standing when the data gives none above 0.
 */
#include "combat/weapons/pumpkin_bomb_skill.h"

#include "data/catalogue/weapons/weapon_model.h"
#include "weapon_fixture.h"

namespace {

class PumpkinBombTest : public WeaponTest {
protected:
    PumpkinBombTest() {
        auto bomb = MakeShared<WeaponModel>();
        bomb->m_NameCode = "PumpkinBomb";
        bomb->m_Pose = WeaponPoseType::gun3;
        Hero().m_CurrentWeapon = bomb;
    }

    // Which volleys the next throws are, big or not, from the bombs each puts out.
    std::vector<bool> Throws(PumpkinBombSkill& skill, int count) {
        std::vector<bool> big;
        for (int i = 0; i < count; ++i) {
            // The count is compared across the throw itself, so a big bomb still out from an
            // earlier throw is not taken for a new one.
            const int before = Out(PumpkinBombSkill::kBigBombPath);
            skill.DoThrow();
            big.push_back(Out(PumpkinBombSkill::kBigBombPath) > before);
            RunSeconds(1);
        }
        return big;
    }
};

TEST_F(PumpkinBombTest, EveryFourthThrowIsBigUnlessThePerkSaysOtherwiseAndTheEvolutionThrowsOnlyBigOnes) {
    Enemy({8, 0}, 1e6f);
    RunFrames(2);
    struct Case {
        PerkType perk;
        std::optional<float> before;  // "throwBeforeBig"
        std::vector<bool> big;
    };
    // Three small throws come before a big one by default, so the fourth is big and the fifth
    // starts over. 1.9 is cut to 1, which makes every second throw big.
    const Case cases[] = {
        {PerkType::PumpkinBomb, std::nullopt, {false, false, false, true, false}},
        {PerkType::PumpkinBomb, 1.9f, {false, true, false, true, false}},  // its whole part
        {PerkType::PumpkinBomb, -2, {false, false, false, true, false}},   // only above 0 counts
        {PerkType::SuperHellPumpkinBomb, std::nullopt, {true, true, true, true, true}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(::testing::Message() << EnumName(each.perk) << " " << each.before.value_or(0));
        Shared<PerkModel> perk = Shipped(each.perk)->Clone();
        perk->m_Data = {};
        if (each.before) perk->m_Data = {{"throwBeforeBig", *each.before}};
        auto& skill = Weapon<PumpkinBombSkill>(each.perk);
        // Set before SetSkill reads the data, so that the 1 taken from 1.9 does not carry over
        // into the case of -2.
        skill.throwNum = 3;
        skill.SetSkill(perk);
        skill.throwCount = 0;
        EXPECT_EQ(Throws(skill, 5), each.big);
        skill.DeactivateSkill();
    }
}

}  // namespace
