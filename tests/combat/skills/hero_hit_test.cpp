/*
 * Checks how a hero's stats turn into a hit and how the damage boxes deliver that hit to enemies.
 * RollHeroHit is tested by itself first, on attack, critical chance, bonuses and effect value.
 * After that, boxes are moved over an enemy and away again, and the result is read from the
 * enemy's health or from the last hit it recorded. The fixture gives the hero three different
 * attack values, so the damage number shows which of them was used. Boxes that strike once per
 * attack need a new instance id or a Refresh before they can hurt the same enemy again.
 */
#include "combat/skills/hero_hit.h"

#include "combat/skills/hero_dam_boxes.h"
#include "combat/skills/melee_projectile.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"
#include "skill_fixture.h"

namespace {

// Keeps the last hit it was handed.
class RecordingEnemy : public EnemyController {
public:
    // The hit is copied before the base class handles it, so m_Last holds what the box sent,
    // whatever the enemy then makes of it.
    bool DoHitted(DamModel damData, Callback onDeath, Callback onDisappear) override {
        m_Last = damData;
        return EnemyController::DoHitted(damData, std::move(onDeath), std::move(onDisappear));
    }
    DamModel m_Last;
};

class HeroHitTest : public SkillTest {
protected:
    HeroHitTest() {
        Spawn({0, -8});
        // Weapon hits start from 100, skill hits from 300 and effects from 120, so no two sources
        // can be mistaken for each other in an expected value.
        Hero().m_DmgWithBuff = 100;
        Hero().m_DmgSkillWithBuff = 300;
        Hero().m_ATKCache = 120;
    }

    // The hero's skill of that perk, striking at the hero's attack with a knock-back of 3.
    CountingSkill& StrikingSkill(PerkType perk) {
        CountingSkill& skill = AddSkill(perk, true);
        // With a ratio of 1, the damage expected in the tests is the plain attack value.
        skill.m_CurrentSkillStat.dmgRatio = 1;
        skill.m_CurrentSkillStat.knockback = 3;
        return skill;
    }

    // An enemy that outlives every hit at the origin, recording the last one.
    RecordingEnemy& Dummy() {
        Node& node = Node::Create("Dummy");
        node.SetLayer(Layers::Enemy);
        node.Add<BoxCollider>(Vec2{0.6f, 0.6f}, Collider::Trigger);
        RecordingEnemy& enemy = node.Add<RecordingEnemy>();
        enemy.IS_ALIVE = enemy.CAN_FOCUS = enemy.CAN_GET_DAM = true;
        // Current health and the health in the enemy's data are raised together, so the dummy
        // survives repeated hits and keeps recording them.
        enemy.m_HP = enemy.m_ZombieData->m_HP = 100000;
        RunFrames(1);
        return enemy;
    }

    // A trigger box on the hero's hit layer, away from everything until a test moves it.
    template <class T>
    T& Box(Vec2 size = {0.6f, 0.6f}) {
        Node& node = Node::Create("Box");
        // Boxes wait here, far from the enemies near the origin, so the setup between creation and
        // the first touch cannot cause a hit.
        node.SetPosition({20, 20});
        node.SetLayer(Layers::HeroBullet);
        node.Add<BoxCollider>(size, Collider::Trigger);
        return node.Add<T>();
    }

    // Over the enemy's hit box, then well away, for one touch.
    void Touch(Component& box, const EnemyController& enemy) {
        // The target is the hit box and not the enemy's own position, as the two may differ.
        // Frames are run after both moves so that physics sees the overlap begin and then end,
        // which makes a second call a new touch.
        box.SetPosition(enemy.m_HitBox->Position());
        RunFrames(2);
        box.SetPosition({20, 20});
        RunFrames(2);
    }
};

TEST_F(HeroHitTest, RollsOnTheSkillOrWeaponAttackWithTheHerosCriticalChance) {
    struct Case {
        float chance, crit;
        bool isSkill;
        float dam;
        bool isCrit;
    };
    // With a ratio of 0.5 the weapon gives 100 x 0.5 = 50 and the skill 300 x 0.5 = 150. A
    // critical hit adds its bonus share: 50 x 1.5 = 75 and 150 x 2 = 300. A chance above 1 behaves
    // as certain.
    for (const Case& each : {Case{0, 1, false, 50, false}, Case{0, 1, true, 150, false}, Case{1, 0.5f, false, 75, true},
                             Case{1.2f, 1, true, 300, true}}) {
        Live().m_CritChance = each.chance;
        Live().m_Crit = each.crit;
        // The roll is random, so chances of 0 and 1 are drawn twenty times to show that the
        // outcome never varies.
        for (int draw = 0; draw < 20; ++draw) {
            const DamModel hit = RollHeroHit(Hero(), 0.5f, each.isSkill);
            EXPECT_FLOAT_EQ(hit.m_Dam, each.dam) << each.chance << " " << each.isSkill;
            EXPECT_EQ(hit.m_IsCrit, each.isCrit);
        }
    }
    Live().m_CritChance = 0.5f;
    int crits = 0;
    for (int draw = 0; draw < 400; ++draw) crits += RollHeroHit(Hero(), 1, false).m_IsCrit;
    // Half of 400 draws is 200, with a standard deviation of 10. The tolerance of 50 is five of
    // those, so a fair roll practically never fails.
    EXPECT_NEAR(crits, 200, 50) << "one draw of 0 to 99 a hit";
}

TEST_F(HeroHitTest, CarriesTheHerosBonusesAndValuesItsEffectAtTheHerosAttack) {
    Hero().m_MobDmgRatio = 0.1f;
    Hero().m_EliteDmgRatio = 0.2f;
    Hero().m_BossDmgRatio = 0.3f;
    Live().m_DmgOnHP = 0.4f;
    Hero().m_HeroData->m_InstaKillMob = 0.05f;
    const DamModel hit = RollHeroHit(Hero(), 1, false, {.m_Type = DamEffect::Fire, .m_EffectTime = 3});
    EXPECT_FLOAT_EQ(hit.m_BonusDmgMob, 0.1f);
    EXPECT_FLOAT_EQ(hit.m_BonusDmgElite, 0.2f);
    EXPECT_FLOAT_EQ(hit.m_BonusDmgBoss, 0.3f);
    EXPECT_FLOAT_EQ(hit.m_DmgOnHP, 0.4f);
    EXPECT_FLOAT_EQ(hit.m_InstaKill, 0.05f);
    EXPECT_EQ(hit.m_DamEffect.m_Type, DamEffect::Fire);
    // The effect is valued at the cached attack of 120, untouched by the weapon's 100 or the hit's
    // ratio.
    EXPECT_FLOAT_EQ(hit.m_DamEffect.m_Value, 120);
    EXPECT_EQ(RollHeroHit(Hero(), 1, false).m_DamEffect.m_Type, DamEffect::None);
}

TEST_F(HeroHitTest, ASlashHurtsEachEnemyOncePerSweepWithItsMultiplierAboveOne) {
    CountingSkill& sword = AddSkill(PerkType::OldSword, true);
    sword.m_CurrentSkillStat.dmgRatio = 1;
    // A multiplier of 0.5 still deals the full 100, while 2 doubles it to 200: values below one do
    // not weaken a slash.
    for (const auto& [multiplier, hurt] : {std::pair{0.5f, 100.0f}, std::pair{2.0f, 200.0f}}) {
        EnemyController& enemy = Enemy({0, 0});
        RunFrames(2);
        MeleeDamBox& box = Box<MeleeDamBox>();
        box.m_Hero = m_Hero;
        box.SetOwnerSkill(sword);
        box.m_MeleeDmgMultiplier = multiplier;
        int hits = 0;
        box.m_OnHit.Add(m_Hero.Get(), [&hits] { ++hits; });
        // A new damage instance id starts a sweep. Both touches below carry the same id, so the
        // second one is ignored.
        box.Damage(InGameManager::getInstance().GenDamInstanceID(), "", false);
        Touch(box, enemy);
        Touch(box, enemy);
        EXPECT_FLOAT_EQ(enemy.m_HP, 1000 - hurt) << "one sweep, one hit";
        EXPECT_EQ(hits, 1);
        box.Damage(InGameManager::getInstance().GenDamInstanceID(), "", false);
        Touch(box, enemy);
        EXPECT_FLOAT_EQ(enemy.m_HP, 1000 - 2 * hurt) << "the next sweep hurts again";
        box.DisableDmgBox();
        EXPECT_FALSE(box.GetNode().IsActiveSelf());
        // The enemy goes back to the pool, or the next pass would have two enemies at the origin
        // and count both.
        Pool::Despawn(enemy.GetNode());
    }
}

TEST_F(HeroHitTest, AMaceThatBleedsLeavesABleedValuedAtTheHerosAttack) {
    CountingSkill& mace = StrikingSkill(PerkType::IronMace);
    RecordingEnemy& enemy = Dummy();
    MeleeDamBox& box = Box<MeleeDamBox>();
    box.m_Hero = m_Hero;
    box.SetOwnerSkill(mace);
    box.m_IsDoubleKnockback = true;
    // The effect is always configured on the box; whether it is sent depends on the hero's
    // m_MaceBleed, which the loop switches.
    box.m_BleedDmgEffect = {.m_Type = DamEffect::Bleed, .m_EffectTime = 2, .m_EffectValue = 0.1f};
    for (const bool bleeds : {false, true}) {
        Hero().m_HeroData->m_MaceBleed = bleeds;
        box.Damage(InGameManager::getInstance().GenDamInstanceID(), "", false);
        // Half widths of 0.3 and 0.3 reach 0.6, so at a distance of 0.5 the boxes overlap while
        // the slash stays clearly left of the enemy. That fixes the sign of the impact direction.
        box.SetPosition({-0.5f, 0});
        RunFrames(2);
        box.SetPosition({20, 20});
        RunFrames(2);
        EXPECT_EQ(enemy.m_Last.m_DamType, DamType::Melee);
        // The skill's knock-back of 3, doubled by m_IsDoubleKnockback.
        EXPECT_FLOAT_EQ(enemy.m_Last.m_Knockback, 6);
        EXPECT_FLOAT_EQ(enemy.m_Last.m_ImpactDirect.x, 1) << "away from the slash";
        EXPECT_EQ(enemy.m_Last.m_DamEffect.m_Type, bleeds ? DamEffect::Bleed : DamEffect::None);
        EXPECT_FLOAT_EQ(enemy.m_Last.m_DamEffect.m_Value, bleeds ? 120 : 0);
    }
}

TEST_F(HeroHitTest, AWeaponBoxPullsWithItsSkillsKnockbackOncePerAttack) {
    CountingSkill& bats = StrikingSkill(PerkType::OldSword);
    RecordingEnemy& enemy = Dummy();
    WeaponDamBox& box = Box<WeaponDamBox>();
    box.m_Hero = m_Hero;
    box.m_OwnerSkill = bats;
    box.m_IsSkill = true;
    int hits = 0;
    box.m_OnHit.Add(m_Hero.Get(), [&hits] { ++hits; });
    // The box again comes from the left as in the mace test, but here the expected impact is -1, a
    // pull towards the box instead of a push.
    const auto touch = [&] {
        box.SetPosition({-0.5f, 0});
        RunFrames(2);
        box.SetPosition({20, 20});
        RunFrames(2);
    };
    // Refresh opens an attack; until the next one, the box will not strike the same enemy twice.
    box.Refresh();
    touch();
    touch();
    EXPECT_EQ(hits, 1) << "one attack, one hit";
    EXPECT_EQ(enemy.m_Last.m_DamType, DamType::Melee);
    EXPECT_TRUE(enemy.m_Last.m_DamBySkill);
    EXPECT_FLOAT_EQ(enemy.m_Last.m_Dam, 300);
    EXPECT_FLOAT_EQ(enemy.m_Last.m_Knockback, 3);
    EXPECT_FLOAT_EQ(enemy.m_Last.m_ImpactDirect.x, -1) << "towards the box";
    box.Refresh();
    touch();
    EXPECT_EQ(hits, 2) << "the next attack hits again";
}

TEST_F(HeroHitTest, ASummonHurtsAtEveryTouchAndABurningAreaAtEveryTick) {
    EnemyController& enemy = Enemy({0, 0});
    EnemyController& other = Enemy({0.5f, 0});
    RunFrames(2);
    PetDmgBox& bite = Box<PetDmgBox>({0.2f, 0.2f});
    bite.SetSkill(Hero(), 0.5f, 0);
    bite.m_DmgMultiplier = 2;
    Touch(bite, enemy);
    Touch(bite, enemy);
    // Each bite deals 100 x 0.5 x 2 = 100, and since nothing is refreshed in between, a new touch
    // is enough for a new hit.
    EXPECT_FLOAT_EQ(enemy.m_HP, 800) << "two touches, two hits";

    Live().m_Dmg = 100;
    Live().m_Stat_FlameThrowerDmg = 0.4f;
    GunDPS& area = Box<GunDPS>({3, 3});
    area.SetHero(Hero());
    // At 3 by 3 around this point the area covers both enemies at once, and they stay inside
    // without moving, so the damage comes from ticks and not from new touches.
    area.SetPosition({0.25f, 0.4f});
    RunSeconds(1.1f);
    // The rate is 100 x 0.4 = 40 a second. In 1.1 seconds two ticks of 20 land, taking this enemy
    // from 800 to 760 and the other from 1000 to 960.
    EXPECT_FLOAT_EQ(enemy.m_HP, 760) << "40 a second, in ticks of 20";
    EXPECT_FLOAT_EQ(other.m_HP, 960);
    area.DisableDam();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(other.m_HP, 960);
}

}  // namespace
