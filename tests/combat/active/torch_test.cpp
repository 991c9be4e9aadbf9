// The torches: where a ring of them flies, how far a torch flies before it bursts, how long its fire burns and how
// often it hurts who stands in it, and what the torch gear adds to each burn.

#include <cmath>

#include "combat/active/torch.h"
#include "combat/active/torch_skill.h"
#include "combat/damage/dam_fx.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/weapons/weapon_fixture.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/body.h"

namespace {

class TorchTest : public WeaponTest {
protected:
    TorchTest() { Hero().m_DmgSkillWithBuff = 100; }

    TorchSkill& Throw(PerkType type, int count, float duration = 3, float speed = 6) {
        Shared<PerkModel> perk = Shipped(type)->Clone();
        ActivePerkStat& row = perk->m_ActivePerkStats[0];
        row.projectileCount = count;
        row.duration = duration;
        row.speed = speed;
        row.cooldown = 60;  // one ring
        Skills().ApplyActivePerkSkill(perk);
        return Weapon<TorchSkill>(type);
    }

    // The flying torches' headings, in the order thrown, as whole degrees from 0 to 359.
    static std::vector<int> Headings() {
        std::vector<Ref<TorchOBJ>> flying;
        for (const Ref<TorchOBJ>& torch : FindAllOfType<TorchOBJ>())
            if (torch->IS_ACTIVE && !torch->m_IsBurning) flying.push_back(torch);
        std::ranges::sort(flying, {}, [](const Ref<TorchOBJ>& torch) { return torch->m_StartTime; });
        std::vector<int> headings;
        for (const Ref<TorchOBJ>& torch : flying) {
            const Vec2 velocity = torch->m_Rigidbody->Velocity();
            const int degrees = static_cast<int>(std::lround(std::atan2(velocity.y, velocity.x) * 180 / 3.14159265f));
            headings.push_back((degrees + 360) % 360);
        }
        return headings;
    }
};

TEST_F(TorchTest, TheTorchRingStartsAtTheNearestEnemyAndTheCauldronsStraightUpGoingClockwise) {
    // Its hit box level with the hero's.
    EnemyController& enemy = Enemy(Hero().m_HitBox->Position() + Vec2{6, 0}, 1e6f);
    enemy.SetPosition(enemy.Position() - Vec2{0, enemy.m_HitBox->Position().y - Hero().m_HitBox->Position().y});
    RunFrames(2);
    Throw(PerkType::Torch, 4);
    RunSeconds(0.35f);
    EXPECT_EQ(Headings(), (std::vector<int>{0, 90, 180, 270}));
    m_Run->StopHeroSkill();

    Throw(PerkType::CauldronOfDeath, 4);
    RunSeconds(0.35f);
    EXPECT_EQ(Headings(), (std::vector<int>{90, 0, 270, 180}));
}

TEST_F(TorchTest, WithNoEnemyNearTheFirstTorchFliesTowardsTheWorldPointAboveTheOrigin) {
    Hero().SetPosition({-4, 1});
    RunFrames(2);
    const Vec2 from = Hero().m_HitBox->Position();
    Throw(PerkType::Torch, 1);
    RunFrames(1);
    const std::vector<int> headings = Headings();
    ASSERT_EQ(headings.size(), 1u);
    const Vec2 toward = Vec2{0, 1} - from;
    EXPECT_NEAR(headings[0], std::atan2(toward.y, toward.x) * 180 / 3.14159265f, 1);
}

// At speed 6 it flies half a second, 3 units, hurting nobody on its way; its fire then burns 3 s stretched by half.
TEST_F(TorchTest, ATorchBurstsThreeUnitsOutAndItsFireHurtsOnEntryAndEveryTwoSecondsForItsWholeTime) {
    Hero().m_HeroDataCurrent->m_Stat_ExtendedDuration = 0.5f;
    const Vec2 from = Hero().m_HitBox->Position();
    EnemyController& passed = Enemy(from + Vec2{1.5f, 0}, 1e6f);
    EnemyController& standing = Enemy(from + Vec2{3, 0}, 1e6f);
    RunFrames(2);
    const float hit = Throw(PerkType::Torch, 1).m_CurrentSkillStat.dmgRatio * 100;
    const Ref<TorchOBJ> torch = FindAllOfType<TorchOBJ>().front();
    RunSeconds(0.45f);
    EXPECT_FALSE(torch->m_IsBurning);
    RunSeconds(0.1f);
    ASSERT_TRUE(torch->m_IsBurning);
    EXPECT_NEAR(Distance(torch->Position(), from), 3, 0.1f);
    EXPECT_EQ(passed.m_HP, 1e6f) << "not hurt in flight";

    for (const auto& [after, hits] : {std::pair{0.2f, 1}, {2.0f, 2}, {2.0f, 3}}) {
        RunSeconds(after);
        EXPECT_NEAR(1e6f - standing.m_HP, hits * hit, 1e-2f) << hits;
    }
    EXPECT_TRUE(torch->IS_ACTIVE) << "burns 4.5 s";
    RunSeconds(0.3f);
    EXPECT_FALSE(torch->IS_ACTIVE);
}

TEST_F(TorchTest, TheGearSlowsMobsAndSetsEachMobsBurnToAShareOfItsFullHP) {
    HeroModel& gear = *Hero().m_HeroData;
    gear.m_Stat_Torch_Slow = 1.5f;
    gear.m_Stat_Torch_Burn = 0.02f;
    EnemyController& mob = Enemy(Hero().m_HitBox->Position() + Vec2{3, 0}, 5000);
    mob.m_ZombieData = ShareCopy(ZombieModel(*mob.m_ZombieData));
    mob.m_ZombieData->m_MoveSpeed = mob.m_MoveSpeed = 2;
    RunFrames(2);
    Throw(PerkType::Torch, 1);
    RunSeconds(0.7f);
    EXPECT_FLOAT_EQ(mob.m_MoveSpeed, 1) << "slowed to half";
    ASSERT_EQ(mob.m_ListAppliedDamFX.size(), 1u);
    const DamEffectModel& fire = Weapon<TorchSkill>(PerkType::Torch).m_TorchProjectile->m_DmgEffect;
    EXPECT_FLOAT_EQ(mob.m_ListAppliedDamFX[0]->m_Dmg, fire.m_EffectValue * 0.02f * mob.m_HP_Original);
}

// The inferno shroom throws torches of the same pool with a flight of its own; the torch skill's are 3 units again.
TEST_F(TorchTest, ATorchThatTheInfernoShroomThrewFliesTheTorchesOwnDistanceWhenTheTorchSkillThrowsItNext) {
    Throw(PerkType::Torch, 1);
    const Ref<TorchOBJ> torch = FindAllOfType<TorchOBJ>().front();
    torch->m_Range = 1;
    torch->End();
    RunSeconds(TorchSkill::kThrowGap);
    Weapon<TorchSkill>(PerkType::Torch).SpawnTorch({1, 0});
    EXPECT_FLOAT_EQ(FindAllOfType<TorchOBJ>().front()->m_Range, TorchOBJ::kRange);
}

}  // namespace
