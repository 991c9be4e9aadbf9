/*
 * Places traps through the run, moves the hero on and off them, and checks the status or damage he
 * receives, the number of end callbacks and the return to the pool. A trap is placed with the hero
 * standing elsewhere, so that the moment of first touch is chosen by the test. Touches are noticed
 * as frames run, which is why a few frames follow a move before anything is checked. Hold times
 * live in a shared configuration object that the fixture shortens and then sets back.
 */
#include <gtest/gtest.h>

#include "combat/hero/character_alignment_manager.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/config/game_config_manager.h"
#include "enemies/traps/animated_trap.h"
#include "enemies/traps/blackhole_trap.h"
#include "trap_fixture.h"

namespace {

class SpawnedTrapTest : public TrapTest {
protected:
    // All four holds are cut to one second so that a status can be watched until it runs out. The
    // configuration is a singleton that outlives the test, so the destructor has to put 5 back or
    // later tests would run with the short holds.
    SpawnedTrapTest() {
        GameConfigManager& config = GameConfigManager::getInstance();
        config.CF_TIME_EFFECT_TRAP_HYPNO_SHROOM = config.CF_TIME_EFFECT_TRAP_THORNVINES =
            config.CF_TIME_EFFECT_TRAP_SCARECROW = config.CF_TIME_EFFECT_TRAP_HANDCUFF = kHold;
    }
    ~SpawnedTrapTest() override {
        GameConfigManager& config = GameConfigManager::getInstance();
        config.CF_TIME_EFFECT_TRAP_HYPNO_SHROOM = config.CF_TIME_EFFECT_TRAP_THORNVINES =
            config.CF_TIME_EFFECT_TRAP_SCARECROW = config.CF_TIME_EFFECT_TRAP_HANDCUFF = 5;
    }

    bool Has(AlignmentStatus status) { return Hero().m_CharacterAlignmentManager->m_ListBuff.contains(status); }
    float HP() { return Live().m_HP; }

    static constexpr float kHold = 1;
};

// Each one-touch trap waits, binds the first hero to touch it with its status, ends once and goes back to its pool,
// and comes out of the pool again to do it all a second time.
TEST_F(SpawnedTrapTest, EachOneTouchTrapBindsTheHeroEndsAndLivesAgain) {
    struct Case {
        TrapType type;
        AlignmentStatus status;
        bool atTouch;  // rather than once its last animation is over
        // A pointer to member lets the table name a prefab field without reading it from the
        // manager. Null means the trap has no separate effect to count.
        Prefab<> GamePrefabManager::* leaves;
    };
    const Case cases[] = {
        {TrapType::HypnoShroom, AlignmentStatus::ReverseMovement, true, &GamePrefabManager::m_HypnoShroomEffect},
        {TrapType::ThornvineTrap, AlignmentStatus::LockMovement, true, &GamePrefabManager::m_ThornvineEffect},
        {TrapType::ScarecrowTrap, AlignmentStatus::ScarecrowTrapPoison, false, nullptr},
        {TrapType::HandcuffTrap, AlignmentStatus::LockWeapon, true, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{}", each.type));
        Ref<TrapController> first;
        // The second life uses the same object, so anything the first life left behind, such as a
        // touched flag or an old callback, would show up here.
        for (int life = 0; life < 2; ++life) {
            SCOPED_TRACE(life);
            // The hero is still on the trap's spot from the previous round. Without this move the
            // new trap would be touched as soon as it appeared.
            StepOff();
            int ends = 0;
            const Ref<TrapController> trap = Place(each.type, {2, 0}, &ends);
            ASSERT_TRUE(trap);
            if (life == 0) first = trap;
            EXPECT_EQ(trap.Get(), first.Get()) << "the pool gives the same trap back";
            // 7 and 8 are the ids that Place hands to SpawnTraps.
            EXPECT_EQ(trap->m_TrapID, 7);
            EXPECT_EQ(trap->m_GroupID, 8);
            RunFrames(5);
            EXPECT_TRUE(trap->IS_ACTIVE);
            EXPECT_FALSE(Has(each.status)) << "nothing before the touch";

            StepOn(*trap);
            // Counted after the move but before any frame runs, so the touch has not been handled
            // yet and the difference shows exactly what it spawned.
            const int effectsBefore = each.leaves ? Out(GamePrefabManager::getInstance().*each.leaves) : 0;
            RunFrames(4);
            const float touched = Time::Now();
            // For the scarecrow this expects no status yet, as its poison arrives when its last
            // animation is over.
            EXPECT_EQ(Has(each.status), each.atTouch);
            if (each.leaves)
                EXPECT_EQ(Out(GamePrefabManager::getInstance().*each.leaves), effectsBefore + 1)
                    << "its effect is at the hero";

            // Stepping off and on again while it goes catches the hero no second time.
            RunSeconds(0.2f);
            StepOff();
            RunFrames(2);
            StepOn(*trap);
            ASSERT_TRUE(RunUntil([&] { return !trap->IsActive(); }, 2));
            EXPECT_TRUE(Has(each.status));
            EXPECT_EQ(ends, 1);
            EXPECT_TRUE(m_Run->m_ListTraps.empty()) << "the run forgets an ended trap";
            ASSERT_TRUE(RunUntil([&] { return !Has(each.status); }, kHold + 0.2f));
            // The second step comes more than 0.2 s after the first. Had it renewed the one-second
            // hold, the status would have lasted past 1.2 s, beyond the 1.05 s allowed. The
            // scarecrow is left out because its hold begins later than the touch.
            if (each.atTouch) EXPECT_LT(Time::Now() - touched, kHold + 0.05f) << "a status given once";
            if (each.leaves) {
                EXPECT_TRUE(RunUntil([&] { return Out(GamePrefabManager::getInstance().*each.leaves) == 0; }, 1))
                    << "the effect goes back to its pool";
            }
        }
    }
}

TEST_F(SpawnedTrapTest, SpikesHitAHeroStandingOnThemTwiceASecondUntilTheRunClearsThem) {
    int ends = 0;
    StepOff();
    const Ref<TrapController> spikes = Place(TrapType::SpikeTrap, {2, 0}, &ends);
    ASSERT_TRUE(spikes);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(HP(), 1000) << "spikes reach no further than their plate";

    StepOn(*spikes);
    RunSeconds(2.1f);
    // Dividing the lost health by the damage of one hit gives the number of hits. In 2.1 s, hits
    // at 0, 0.5, 1, 1.5 and 2 s make five, and a slightly late start may leave four.
    const float hits = (1000 - HP()) / GameConfigManager::getInstance().CF_BASE_DMG_TRAP_SPIKE;
    EXPECT_GE(hits, 4);
    EXPECT_LE(hits, 5);

    const float before = HP();
    Live().m_ImmuneGroundPoison = true;
    RunSeconds(1.2f);
    EXPECT_FLOAT_EQ(HP(), before) << "immune to ground poison";
    Live().m_ImmuneGroundPoison = false;

    EXPECT_TRUE(spikes->IS_ACTIVE) << "spikes never end by themselves";
    m_Run->ForceDisableAllTrap();
    // The second call finds nothing left to end, so the callback count must stay at one.
    m_Run->ForceDisableAllTrap();
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(spikes->IsActive());
    EXPECT_TRUE(m_Run->m_ListTraps.empty());
    // The hero still stands where the spikes were, and a second without further loss shows that
    // the hits stopped with the trap.
    const float after = HP();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(HP(), after);
}

// Its time runs from the first touch: later touches neither delay nor repeat it, and it does nothing to the hero.
TEST_F(SpawnedTrapTest, ABlackHoleEndsItsTimeAfterTheFirstTouch) {
    int ends = 0;
    StepOff();
    const Ref<TrapController> hole = Place(TrapType::BlackHoleTrap, {2, 0}, &ends);
    ASSERT_TRUE(hole);
    RunSeconds(2);
    EXPECT_TRUE(hole->IsActive()) << "untouched, it waits";
    StepOn(*hole);
    RunFrames(3);
    // The first touch has already asked for the end, although the trap stays active for several
    // seconds more.
    EXPECT_TRUE(dynamic_cast<BlackholeTrap&>(*hole).m_RequestToDespawn);
    RunSeconds(1);
    StepOff();
    RunSeconds(1);
    StepOn(*hole);
    // About 4.65 s have passed since the first touch and the hole must still be there, then be
    // gone by about 5.25 s. If the second touch, some 2 s in, had restarted the time, the end
    // would fall after that window.
    RunSeconds(2.6f);
    EXPECT_TRUE(hole->IsActive());
    ASSERT_TRUE(RunUntil([&] { return !hole->IsActive(); }, 0.6f));
    EXPECT_EQ(ends, 1);
    EXPECT_FLOAT_EQ(HP(), 1000);
    EXPECT_TRUE(Hero().m_CharacterAlignmentManager->m_ListBuff.empty());
}

// The run's clearing ends a trap that is still waiting and one that is already on its way out alike, each once.
TEST_F(SpawnedTrapTest, TheRunEndsEveryLiveTrapOnce) {
    StepOff();
    int waiting = 0;
    int going = 0;
    const Ref<TrapController> scarecrow = Place(TrapType::ScarecrowTrap, {2, 0}, &waiting);
    const Ref<TrapController> handcuff = Place(TrapType::HandcuffTrap, {-2, 3}, &going);
    ASSERT_TRUE(scarecrow && handcuff);
    Hero().SetPosition(handcuff->Position());
    // Waiting for the status makes sure the handcuff has been touched and is on its way out when
    // the clearing comes, while the scarecrow is still untouched.
    ASSERT_TRUE(RunUntil([&] { return Has(AlignmentStatus::LockWeapon); }, 1));
    m_Run->ForceDisableAllTrap();
    EXPECT_EQ(waiting, 1);
    EXPECT_EQ(going, 1);
    EXPECT_FALSE(scarecrow->IsActive());
    EXPECT_FALSE(handcuff->IsActive());
    // Time for a leftover animation end to fire, which would raise the count to two.
    RunSeconds(1);
    EXPECT_EQ(going, 1) << "its animation ends nothing more";
}

// In the endless mode the whole party shares what a trap does to the hero in play.
TEST_F(SpawnedTrapTest, InTheEndlessModeATrapBindsTheWholeParty) {
    // The fixture's destructor puts the story mode back.
    GameDataManager::getInstance().m_GameMode = GameMode::Endless;
    HeroController& waiting = Prefab<HeroController>::Load(kKnight).Instantiate({.position = Vec2{-6, 0}});
    waiting.SetHeroData(m_Record, true);
    waiting.StartMission(true);
    // The waiting hero stands apart at (-6, 0) and never touches the trap, so a lock on him can
    // come only through this party list.
    InGameManager::getInstance().m_ListHeroParty = {m_Hero, Ref<HeroController>(waiting)};
    StepOff();
    const Ref<TrapController> handcuff = Place(TrapType::HandcuffTrap, {2, 0});
    ASSERT_TRUE(handcuff);
    RunFrames(2);
    StepOn(*handcuff);
    RunFrames(4);
    EXPECT_TRUE(Hero().LOCK_WEAPON);
    EXPECT_TRUE(waiting.LOCK_WEAPON);
    // The manager outlives the test, so the list must not keep references to this test's heroes.
    InGameManager::getInstance().m_ListHeroParty.clear();
}

}  // namespace
