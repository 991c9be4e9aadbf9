// The mushroom decoys: how many may stand, whom they draw, how they take hits, and that one ended while it winced comes
// back from the pool as a decoy that can be hurt and attacked.

#include <cmath>

#include "combat/active/shroom.h"
#include "combat/active/shroom_skill.h"
#include "combat/active/thunderbolt_shroom.h"
#include "combat/active/torch.h"
#include "combat/weapons/crossbow_projectile.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"

namespace {

class ShroomTest : public WeaponTest {
protected:
    ShroomTest() { Hero().m_DmgSkillWithBuff = 100; }

    // Applying the perk already plants a mushroom, so callers may ask for the standing one without
    // running a frame. The 60 s duration keeps it from running out of time in the middle of a
    // test.
    ShroomSkill& Planted(PerkType type, int count) {
        Shared<PerkModel> perk = Shipped(type)->Clone();
        perk->m_ActivePerkStats[0].projectileCount = count;
        perk->m_ActivePerkStats[0].duration = 60;
        Skills().ApplyActivePerkSkill(perk);
        return Weapon<ShroomSkill>(type);
    }

    // Ended mushrooms can still turn up in the search, so only an active one counts. The result is
    // empty when none stands, which callers check before use.
    static Ref<Shroom> Standing() {
        for (const Ref<Shroom>& shroom : FindAllOfType<Shroom>())
            if (shroom->IS_ACTIVE) return shroom;
        return {};
    }

    static void Hit(Shroom& shroom, float damage) {
        DamModel hit;
        hit.m_Dam = damage;
        shroom.DoHittedByEnemies(hit, nullptr);
    }
};

TEST_F(ShroomTest, TwiceTheCountMayStandAndEachEndedMushroomFreesAPlace) {
    ShroomSkill& skill = Planted(PerkType::Shroom, 2);
    EXPECT_EQ(skill.m_MaxShroom, 4);
    // Six calls exceed the limit of 2 * 2 = 4. The surplus ones must neither plant a mushroom nor
    // raise the counter, so the counter and the pool agree on 4.
    for (int i = 0; i < 6; ++i) skill.SpawnShroom(0);
    EXPECT_EQ(skill.currentShroom, 4);
    EXPECT_EQ(Out(ShroomSkill::kShroomPath), 4);
    // No frame runs between the end and the check, so the place must be freed at once, within the
    // call itself.
    Standing()->End();
    EXPECT_EQ(skill.currentShroom, 3);
    skill.SpawnShroom(0);
    EXPECT_EQ(skill.currentShroom, 4);
}

TEST_F(ShroomTest, HitsCountInWholePointsAndASecondHitWithinAFifthOfASecondIsIgnored) {
    Planted(PerkType::Shroom, 1);
    Ref<Shroom> shroom = Standing();
    ASSERT_TRUE(shroom);
    shroom->SetHP(100);
    // The fraction of the damage is dropped: 99.7 takes 99 and leaves 1, and the 0.5 further down
    // takes nothing.
    Hit(*shroom, 99.7f);
    EXPECT_FLOAT_EQ(shroom->currentHP, 1);
    Hit(*shroom, 50);
    EXPECT_FLOAT_EQ(shroom->currentHP, 1) << "still out of reach";
    RunSeconds(0.25f);
    Hit(*shroom, 0.5f);
    EXPECT_FLOAT_EQ(shroom->currentHP, 1);
    EXPECT_FALSE(shroom->IS_DETONATING);

    // This wait outlasts any immunity left by the last hit, so the next one lands. It leaves 100.5
    // - 100 = 0.5, which must become 0 and set off the detonation instead of keeping the mushroom
    // alive on a fraction.
    RunSeconds(0.25f);
    shroom->SetHP(100.5f);
    Hit(*shroom, 100);
    EXPECT_FLOAT_EQ(shroom->currentHP, 0) << "half a point counts as none";
    EXPECT_TRUE(shroom->IS_DETONATING);
}

// A mushroom that ends within a fifth of a second of a hit must not come back from the pool out of reach.
TEST_F(ShroomTest, AMushroomEndedWhileItWincedComesBackHurtableAndAttackable) {
    ShroomSkill& skill = Planted(PerkType::Shroom, 1);
    const Ref<Shroom> shroom = Standing();
    ASSERT_TRUE(shroom);
    Hit(*shroom, 1);
    ASSERT_TRUE(shroom->IS_IMMORTAL);
    // The mushroom ends and is planted again without a frame between, so its immunity has no time
    // to run out by itself. Ending or planting has to clear it.
    shroom->End();
    skill.SpawnShroom(0);
    ASSERT_EQ(Standing(), shroom) << "the pool hands the same one back";
    EXPECT_FALSE(shroom->IS_IMMORTAL);
    EXPECT_TRUE(shroom->m_ZombieTargetAttack->CAN_ATTACK);
    // The health is read after the respawn, so the check holds whatever health the skill gives a
    // new mushroom.
    const float before = shroom->currentHP;
    Hit(*shroom, 3);
    EXPECT_FLOAT_EQ(shroom->currentHP, before - 3);
}

// Only mobs answer the decoy, and one that walks out while still after it looks for a target afresh.
TEST_F(ShroomTest, MobsWalkingIntoTheProvokingAreaGoForTheMushroomAndLookAgainOnceOut) {
    Planted(PerkType::Shroom, 1);
    const Ref<Shroom> shroom = Standing();
    ASSERT_TRUE(shroom);
    // Both enemies stand 1.5 units from the origin on opposite sides and differ in rank, so rank
    // is what decides who is drawn.
    EnemyController& mob = Enemy({1.5f, 0});
    EnemyController& elite = Enemy({-1.5f, 0});
    elite.m_ZombieData->m_EnemyRank = EnemyRank::Elite;
    RunFrames(3);
    EXPECT_EQ(mob.m_TargetAttack, shroom->m_ZombieTargetAttack);
    EXPECT_NE(elite.m_TargetAttack, shroom->m_ZombieTargetAttack);

    // Moving the mob far outside must drop the mushroom as its target and also give it another
    // one; an empty target would leave it idle.
    mob.GetNode().SetPosition({8, 0});
    RunFrames(3);
    EXPECT_TRUE(mob.m_TargetAttack);
    EXPECT_NE(mob.m_TargetAttack, shroom->m_ZombieTargetAttack);
}

TEST_F(ShroomTest, TheThunderboltShroomsBlastFiresItsBoltsInWholeDegreeSteps) {
    struct Case {
        float given;
        int bolts;
        int step;
    };
    // 0.5 holds no whole bolt, so the count falls back to 6, at 360 / 6 = 60 degrees. For 7, 360 /
    // 7 = 51.4 is cut to 51, so the bolts stand at 0, 51 and so on up to 306, and the last gap is
    // 54.
    for (const Case c : {Case{0.5f, 6, 60}, Case{7, 7, 51}}) {
        SCOPED_TRACE(c.given);
        Shared<PerkModel> perk = Shipped(PerkType::ThunderboltShroom)->Clone();
        perk->m_Data["thunder_spawn_count"] = c.given;
        Skills().ApplyActivePerkSkill(perk);
        auto& skill = Weapon<ThunderboltShroomSkill>(PerkType::ThunderboltShroom);
        EXPECT_EQ(skill.m_ThunderSpawn, c.bolts);
        const Ref<Shroom> shroom = Standing();
        ASSERT_TRUE(shroom);
        shroom->Burst();
        std::vector<float> headings;
        for (const Ref<CrossbowProjectile>& bolt : FindAllOfType<CrossbowProjectile>()) {
            // The search finds every projectile of this type, so the thunder damage ratio picks
            // out the blast's own bolts.
            if (bolt->m_DmgRatio != skill.m_ThunderDmgRatio) continue;
            // Taking off 90 degrees makes straight up 0, and the wrap keeps each heading between 0
            // and 360. Sorting afterwards makes the check independent of the order in which the
            // bolts are found.
            headings.push_back(std::round(Repeat(AngleOf(bolt->m_MoveDirection) - 90, 360)));
        }
        std::ranges::sort(headings);
        ASSERT_EQ(headings.size(), static_cast<size_t>(c.bolts));
        for (int i = 0; i < c.bolts; ++i) EXPECT_FLOAT_EQ(headings[i], static_cast<float>(c.step * i)) << i;
        // The perk is applied afresh in the next round, so the old skill must stop and leave the
        // active list, and its mushroom must be gone before another is looked up.
        m_Run->StopHeroSkill();
        skill.DeactivateSkill();
        Skills().m_ListActiveSkill.clear();
        RunFrames(1);
    }
}

// Its torches leave from the mushroom's target point, the first straight up and then clockwise, with the perk's flight,
// fire and size; a count of 0 or less is 6.
TEST_F(ShroomTest, TheInfernoShroomsBlastThrowsItsTorchesClockwiseFromStraightUp) {
    for (const float given : {0.0f, 4.0f}) {
        SCOPED_TRACE(given);
        Shared<PerkModel> perk = Shipped(PerkType::InfernoShroom)->Clone();
        perk->m_Data["torch_spawn_count"] = given;
        Skills().ApplyActivePerkSkill(perk);
        auto& skill = Weapon<InfernoShroomSkill>(PerkType::InfernoShroom);
        const int count = given > 0 ? 4 : 6;
        EXPECT_EQ(skill.m_TorchSpawn, count);
        const Ref<Shroom> shroom = Standing();
        ASSERT_TRUE(shroom);
        // The point is taken before the burst, so the comparison does not depend on what the burst
        // does to the mushroom.
        const Vec2 from = shroom->m_ZombieTargetAttack->Position();
        shroom->Burst();
        std::vector<float> clockwise;  // from straight up
        for (const Ref<TorchOBJ>& torch : FindAllOfType<TorchOBJ>()) {
            if (!torch->IS_ACTIVE) continue;
            // The half degree added before the wrap and taken off after it keeps a torch flying
            // almost straight up at 0. Without it, -0.001 would wrap to 359.999, round to 360 and
            // sort last.
            clockwise.push_back(std::round(Repeat(90 - AngleOf(torch->m_MoveDirection) + 0.5f, 360) - 0.5f));
            EXPECT_NEAR(Distance(torch->Position(), from), 0, 1e-3f);
            EXPECT_FLOAT_EQ(torch->m_Range, skill.m_TorchRange);
            EXPECT_FLOAT_EQ(torch->m_BurningTime, skill.m_TorchDuration);
            EXPECT_FLOAT_EQ(torch->m_DmgRatio, skill.m_TorchDmgRatio);
            EXPECT_FLOAT_EQ(torch->GetNode().LocalScale().x, skill.m_SizeScale);
            EXPECT_FLOAT_EQ(torch->m_Speed, skill.m_SpeedScale);
        }
        std::ranges::sort(clockwise);
        ASSERT_EQ(clockwise.size(), static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) EXPECT_FLOAT_EQ(clockwise[i], std::round(360.0f * i / count)) << i;
        m_Run->StopHeroSkill();
        skill.DeactivateSkill();
        Skills().m_ListActiveSkill.clear();
        RunFrames(1);
        EXPECT_EQ(Out(InfernoShroomSkill::kTorchPath), 0);
    }
}

}  // namespace
