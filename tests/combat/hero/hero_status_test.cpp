/*
 * Puts timed statuses on the Knight and follows each from its start to its end: the flag or entry
 * it sets, the icon that shows it, and what happens on renewal, death or a change of hero. AddBuff
 * enters a status in the manager's m_ListBuff, which maps it to its icon, and the entry goes when
 * the time runs out or the status is cleared. Statuses also arrive by way of damage effects and of
 * PlayerHeroAlignment, which chooses the heroes to reach. Time moves only through RunSeconds and
 * RunFrames, so checks stand slightly before or after a due moment.
 */
#include "combat/hero/character_alignment_icon.h"
#include "combat/hero/character_alignment_manager.h"
#include "combat/hero/player_hero_alignment.h"
#include "engine/physics/body.h"
#include "engine/ui/ui_image.h"
#include "hero_test.h"

namespace {

// Marks the game as running for the length of a test. That flag is static and the game mode sits
// in a singleton, so both outlive the fixture; the destructor puts them back even if a test stops
// at a failed ASSERT.
class HeroStatusTest : public HeroTest {
protected:
    HeroStatusTest() { InGameManager::IS_ON_GAME = true; }
    ~HeroStatusTest() override {
        InGameManager::IS_ON_GAME = false;
        GameDataManager::getInstance().m_GameMode = GameMode::StoryMode;
    }

    // Goes through the spawned hero, so Spawn() must come before this, Icon() or Has().
    CharacterAlignmentManager& Statuses() { return *Hero().m_CharacterAlignmentManager; }
    // Gives null for a status that is not held. It looks up with find because operator[] would
    // insert an empty entry and spoil the checks on the size of the map.
    CharacterAlignmentIcon* Icon(AlignmentStatus status) {
        const auto found = Statuses().m_ListBuff.find(status);
        return found == Statuses().m_ListBuff.end() ? nullptr : found->second.Get();
    }
    bool Has(AlignmentStatus status) { return Statuses().m_ListBuff.contains(status); }
};

// Each status does its work from its start to its end, and shows an icon meanwhile.
TEST_F(HeroStatusTest, EachStatusStartsAndEndsItsEffect) {
    using Unit = HeroController;
    using Map = std::map<AlignmentStatus, Ref<CharacterAlignmentIcon>>;
    // The test for "in effect" differs by status: some set a flag on the hero, one sets a flag on
    // the run, and two are judged by their entry in the map. Each function therefore receives all
    // three places. The lambdas capture nothing, which lets them convert to plain function
    // pointers.
    struct Case {
        AlignmentStatus status;
        bool (*on)(const Unit&, const InGameBase&, const Map&);
    };
    const Case cases[] = {
        {AlignmentStatus::LockWeapon, [](const Unit& h, const InGameBase&, const Map&) { return h.LOCK_WEAPON; }},
        {AlignmentStatus::LockMovement,
         [](const Unit& h, const InGameBase&, const Map&) {
             // The lock shows in two places, the flag and a static body. The check after the loop
             // makes sure that the body is dynamic again.
             return h.LOCK_MOVEMENT && h.m_RigidBody->Type() == BodyType::Static;
         }},
        {AlignmentStatus::ReverseMovement,
         [](const Unit& h, const InGameBase&, const Map&) { return h.REVERSE_MOVEMENT; }},
        {AlignmentStatus::ScarecrowTrapPoison,
         [](const Unit&, const InGameBase& run, const Map&) { return run.IS_SCARECROW_POISON; }},
        {AlignmentStatus::IceSlow,
         [](const Unit&, const InGameBase&, const Map& m) { return m.contains(AlignmentStatus::IceSlow); }},
        {AlignmentStatus::Burn,
         [](const Unit&, const InGameBase&, const Map& m) { return m.contains(AlignmentStatus::Burn); }},
    };
    Spawn();
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}", each.status));
        Hero().AddBuff(each.status, 1);
        ASSERT_TRUE(Icon(each.status));
        EXPECT_TRUE(Icon(each.status)->GetNode().IsActive());
        EXPECT_TRUE(each.on(Hero(), *m_Run, Statuses().m_ListBuff));
        RunSeconds(0.5f);
        // Halfway through one second the fill is 0.5 whether it grows or shrinks, so this check
        // holds for either direction.
        EXPECT_NEAR(Icon(each.status)->m_ProgressImage->FillAmount(), 0.5f, 0.05f);
        RunSeconds(0.6f);
        EXPECT_FALSE(each.on(Hero(), *m_Run, Statuses().m_ListBuff));
        EXPECT_FALSE(Has(each.status));
    }
    EXPECT_EQ(Hero().m_RigidBody->Type(), BodyType::Dynamic);
}

// The second call comes at 4 s and sets the end to 9 s. At 8.8 s the lock still holds, well past
// the first end at 5 s, and at 9.1 s it is gone; added times would have kept it until 10 s.
TEST_F(HeroStatusTest, AStatusGivenAgainStartsOverAndNeverStacks) {
    Spawn();
    Hero().AddBuff(AlignmentStatus::LockWeapon, 5);
    RunSeconds(4);
    Hero().AddBuff(AlignmentStatus::LockWeapon, 5);
    EXPECT_EQ(Statuses().m_ListBuff.size(), 1u);
    RunSeconds(4.8f);
    EXPECT_TRUE(Hero().LOCK_WEAPON);
    RunSeconds(0.3f);
    EXPECT_FALSE(Hero().LOCK_WEAPON);

    // A shorter time cuts it short; no time ends it in the next frame.
    Hero().AddBuff(AlignmentStatus::ReverseMovement, 5);
    Hero().AddBuff(AlignmentStatus::ReverseMovement, 0);
    RunFrames(2);
    EXPECT_FALSE(Hero().REVERSE_MOVEMENT);
    EXPECT_TRUE(Statuses().m_ListBuff.empty());
}

TEST_F(HeroStatusTest, ADeadHeroLosesItsStatusesAndTakesNoNewOnes) {
    Spawn();
    Hero().AddBuff(AlignmentStatus::LockMovement, 5);
    Hero().AddBuff(AlignmentStatus::Burn, 5);
    // Takes its own reference to the icon first, because death empties the map and Icon() would
    // then return null.
    const Ref<CharacterAlignmentIcon> icon = *Icon(AlignmentStatus::Burn);
    Hero().DoDie();
    EXPECT_TRUE(Statuses().m_ListBuff.empty());
    // Clearing must also undo what a status did. Were only the entry removed, the hero would keep
    // the lock after a revive.
    EXPECT_FALSE(Hero().LOCK_MOVEMENT);
    EXPECT_FALSE(icon->GetNode().IsActiveSelf()) << "back in its pool";
    Hero().AddBuff(AlignmentStatus::LockWeapon, 5);
    EXPECT_FALSE(Hero().LOCK_WEAPON);
    Hero().AddBuff(AlignmentStatus::None, 5);
    EXPECT_TRUE(Statuses().m_ListBuff.empty());
}

// Fire enters Burn and Ice enters IceSlow, each with the effect's own time. They run side by side:
// at 2.1 s only the burn has ended, at 3.1 s both have.
TEST_F(HeroStatusTest, BurningAndChillsShowTheirIconsForTheEffectsTime) {
    Spawn();
    Hero().ApplyDmgEffect({.m_Type = DamEffect::Fire, .m_EffectTime = 2});
    Hero().ApplyDmgEffect({.m_Type = DamEffect::Ice, .m_EffectTime = 3});
    ASSERT_TRUE(Icon(AlignmentStatus::Burn));
    EXPECT_FLOAT_EQ(Icon(AlignmentStatus::Burn)->Duration(), 2);
    RunSeconds(2.1f);
    EXPECT_FALSE(Has(AlignmentStatus::Burn));
    EXPECT_TRUE(Has(AlignmentStatus::IceSlow));
    RunSeconds(1);
    EXPECT_FALSE(Has(AlignmentStatus::IceSlow));
}

// A hero that takes control again settles what it had by each icon's rules.
TEST_F(HeroStatusTest, RejoiningSettlesEachStatusByItsIcon) {
    // Each status lasts 4 s; away is how long the hero is out of control, and left is the time
    // that remains on return. A status that waits still has 4 after 3 s away, one that runs on has
    // 4 - 1 = 3, and one away for 5 s has run out.
    struct Case {
        const char* name;
        bool runWhenNotActive, deactivateOnRejoin;
        float away;
        bool kept;
        float left;
    };
    const Case cases[] = {
        {"ends on rejoin", false, true, 1, false, 0},
        {"waits for its hero", false, false, 3, true, 4},
        {"runs on meanwhile", true, false, 1, true, 3},
        {"ran out meanwhile", true, false, 5, false, 0},
    };
    Spawn();
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Hero().AddBuff(AlignmentStatus::LockWeapon, 4);
        CharacterAlignmentIcon& icon = *Icon(AlignmentStatus::LockWeapon);
        // Both rules are written in every round, so nothing depends on what the icon held before.
        icon.m_RunWhenNotActive = each.runWhenNotActive;
        icon.m_DeactivateOnRejoin = each.deactivateOnRejoin;
        Hero().IS_ACTIVE = false;
        RunSeconds(each.away);
        // Holds even for the status whose 4 s ran out during the 5 s away: its effect ends when
        // the hero is settled, not before.
        EXPECT_TRUE(Hero().LOCK_WEAPON) << "untouched while away";
        // The hero is made active before the settling call, the state in which a hero takes
        // control.
        Hero().IS_ACTIVE = true;
        Statuses().SetBuffOnTakingControl();
        EXPECT_EQ(Has(AlignmentStatus::LockWeapon), each.kept);
        EXPECT_EQ(Hero().LOCK_WEAPON, each.kept);
        if (each.kept) EXPECT_NEAR(Icon(AlignmentStatus::LockWeapon)->CurrentTime(), each.left, 0.05f);
        // A kept status would otherwise reach into the next round.
        Statuses().ClearAllBuff();
    }
}

// Traps reach the hero in play, and in the endless mode every hero of the party.
TEST_F(HeroStatusTest, TrapsReachTheHeroInPlayOrTheWholeEndlessParty) {
    HeroController& first = Spawn();
    HeroController& second = Spawn({2, 0});
    InGameManager& run = InGameManager::getInstance();
    run.m_ListHeroParty = {first, second};
    run.m_Hero = first;

    PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::ReverseMovement, 3);
    EXPECT_TRUE(first.REVERSE_MOVEMENT);
    EXPECT_FALSE(second.REVERSE_MOVEMENT);

    GameDataManager::getInstance().m_GameMode = GameMode::Endless;
    PlayerHeroAlignment::getInstance().Inflict(AlignmentStatus::LockWeapon, 3);
    EXPECT_TRUE(first.LOCK_WEAPON);
    EXPECT_TRUE(second.LOCK_WEAPON);
}

}  // namespace
