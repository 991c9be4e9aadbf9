/*
 * Checks what the hero shows and how its parts are wired: animation names by weapon pose, weapon
 * pictures by skin, the layers of body and hit box, the separate track for skills, the decoy's hit
 * event and the win state. Tests that need a hero get one from Spawn and then run frames or
 * seconds, because callbacks and state changes come with the updates. Animation track 0 holds the
 * body's state, such as "idle" or "die", while track 6 holds a skill's animation.
 */
#include "combat/hero/hero_anim_utils.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hero/hero_test.h"
#include "data/catalogue/weapons/weapon_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/physics/collider.h"
#include "foundation/world/layers.h"

namespace {

using HeroAnimTest = HeroTest;

// The table has one irregular row: melee_3 has its own attack and pose but dances as melee_1. The
// cast values 0 and 7 stand for poses without names of their own, which must give the gun1 set
// instead of null.
TEST(HeroAnimUtilsTest, EachPoseNamesItsAnimationsAndOthersFallBackOnTheFirstGun) {
    struct Row {
        WeaponPoseType pose;
        const char *attack, *pose_, *dance;
    };
    for (const Row& row : {Row{WeaponPoseType::gun1, "attack_gun1", "pose_gun1", "dance_gun1"},
                           Row{WeaponPoseType::gun3, "attack_gun3", "pose_gun3", "dance_gun3"},
                           Row{WeaponPoseType::melee_2, "attack_melee_2", "pose_melee_2", "dance_melee_2"},
                           Row{WeaponPoseType::melee_3, "attack_melee_3", "pose_melee_3", "dance_melee_1"},
                           Row{static_cast<WeaponPoseType>(0), "attack_gun1", "pose_gun1", "dance_gun1"},
                           Row{static_cast<WeaponPoseType>(7), "attack_gun1", "pose_gun1", "dance_gun1"}}) {
        EXPECT_STREQ(HeroAnimUtils::GetAttackAnim(row.pose), row.attack);
        EXPECT_STREQ(HeroAnimUtils::GetPoseAnim(row.pose), row.pose_);
        EXPECT_STREQ(HeroAnimUtils::GetDanceAnim(row.pose), row.dance);
    }
}

TEST_F(HeroAnimTest, TheBodyAndTheHitBoxAreDifferentNodesOnTheirOwnLayers) {
    HeroController& hero = Spawn();
    EXPECT_EQ(hero.GetNode().Layer(), Layers::Hero);
    EXPECT_TRUE(hero.GetNode().HasTag("Hero"));
    ASSERT_TRUE(hero.m_HitBox);
    EXPECT_NE(&hero.m_HitBox->GetNode(), &hero.GetNode());
    EXPECT_EQ(hero.m_HitBox->GetNode().Layer(), Layers::HeroHitBox);
    EXPECT_TRUE(hero.m_HitBox->GetNode().HasTag("HeroHitBox"));
    EXPECT_EQ(hero.m_HitBox->m_Hero.Get(), &hero);
    // The hit box is a trigger, which reports overlaps without blocking, while the body's collider
    // is solid. Mixing them up would make the hero pass through things or be pushed by its own hit
    // area.
    EXPECT_TRUE(hero.m_HitBox->GetNode().Get<Collider>()->IsTrigger());
    EXPECT_FALSE(hero.GetNode().Get<Collider>()->IsTrigger());
    EXPECT_EQ(hero.m_RigidBody->Type(), BodyType::Dynamic);
    EXPECT_EQ(hero.m_PlayTeam, PlayTeam::Team_A);
    RunFrames(2);
    EXPECT_TRUE(hero.m_HeroReviveFX) << "made at the first frame, under the hit box";
}

TEST_F(HeroAnimTest, AWeaponWithoutANameShowsAsTheCrossbowAndSkinsNameThePicture) {
    auto weapon = ShareCopy(WeaponModel{});
    weapon->m_NameCode = "";
    // The melee pose is there to be lost: "pose_gun1" afterwards shows that the nameless weapon
    // got the Crossbow's pose as well as its name.
    weapon->m_Pose = WeaponPoseType::melee_1;
    HeroController& hero = Spawn();
    hero.m_CurrentWeapon = weapon;
    hero.UpdateWeapon();
    EXPECT_EQ(hero.m_CurrentWeapon->m_NameCode, "Crossbow");
    EXPECT_EQ(hero.GetPoseAnim(), "pose_gun1");

    WeaponModel sword;
    sword.m_NameCode = "OldSword";
    // "default", an empty skin and a blank one give the bare weapon name; another skin is appended
    // after an underscore, so "frost" gives "OldSword_frost". The skin name itself is kept as
    // given, blanks included.
    for (const auto& [skin, picture] : std::vector<std::pair<std::string, std::string>>{
             {"default", "OldSword"}, {"", "OldSword"}, {"  ", "OldSword"}, {"frost", "OldSword_frost"}}) {
        hero.ReplaceWeaponImage(sword, skin);
        EXPECT_EQ(hero.m_WeaponSpriteName, picture) << "skin '" << skin << "'";
        EXPECT_EQ(hero.m_WeaponSkinName, skin);
    }
}

TEST_F(HeroAnimTest, SkillAnimationsPlayOnTheirOwnTrackButNeverOnADeadHero) {
    HeroController& hero = Spawn();
    int done = 0;
    hero.DoSkillAttack("attack", [&] { ++done; }, 2);
    ASSERT_NE(hero.m_SkeletonAnim->Current(6), nullptr);
    EXPECT_EQ(hero.m_SkeletonAnim->Current(6)->Name(), "attack");
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    // Ending the skill must empty track 6, or its last pose would stay laid over the body's
    // animation.
    hero.EndSkillAttack();
    EXPECT_EQ(hero.m_SkeletonAnim->Current(6), nullptr);

    // On a dead hero the request is dropped along with its callback: `done` stays at 1 and track 0
    // goes on with "die".
    hero.DoDie();
    hero.DoSkillAttack("attack", [&] { ++done; }, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hero.m_SkeletonAnim->IsCurrent(0, "die"));
}

TEST_F(HeroAnimTest, ADecoyPassesHitsOnOnlyWhileItMayBeHitAndSomeoneListens) {
    Node& node = Node::Create("Decoy");
    HeroIllusionHitboxController& decoy = node.Add<HeroIllusionHitboxController>();
    EXPECT_TRUE(node.HasTag("HeroIllusion"));
    decoy.DoHittedByEnemies(Hit(10), nullptr);  // nobody listens

    float taken = 0;
    // Of the three hits, this listener hears just the second: the first came before it was added
    // and the third while the decoy could not be hit. So the sum is 10.
    decoy.m_OnHitByEnemies.Add(&decoy, [&](DamModel hit, EnemyController*) { taken += hit.m_Dam; });
    decoy.DoHittedByEnemies(Hit(10), nullptr);
    decoy.m_CanBeHit = false;
    decoy.DoHittedByEnemies(Hit(10), nullptr);
    EXPECT_FLOAT_EQ(taken, 10);
}

TEST_F(HeroAnimTest, AWinStopsControlAtTheNextFrameAndHoldsTheIdle) {
    HeroController& hero = Spawn();
    int won = 0;
    hero.m_OnWin.Add(&hero, [&] { ++won; });
    hero.DoWin();
    // A repeated win must not raise the event again, so the count stays at 1.
    hero.DoWin();
    RunFrames(2);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(hero.m_CurrentState, HeroState::Win);
    EXPECT_FALSE(hero.m_CanControl);
    EXPECT_TRUE(hero.m_SkeletonAnim->IsCurrent(0, "idle"));
    EXPECT_FALSE(hero.DoHittedByEnemies(Hit(10), nullptr));
}

}  // namespace
