/*
 * Drives the party bar with simulated taps and checks which hero is in play and what state the
 * buttons show. The fixture loads the control layer and raises the global in-game flag; BringParty
 * then gives the same party to the game manager and to the bar's controller. Taps use button names
 * counted from 1, while Button and m_Party count from 0, so BtnHero3 is Button(2).
 */
#include "combat/hero/hero_test.h"
#include "combat/input/btn_hero_in_game.h"
#include "combat/input/hero_team_controller.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "support/ui_test.h"

namespace {

using BtnHeroState = BtnHeroInGame::BtnHeroState;

// A party of Knights on the control layer's party bar, switched by real taps.
class HeroTeamTest : public WithUi<HeroTest> {
protected:
    HeroTeamTest() {
        m_Input = Prefab<HeroControlEventHandler>::Load(HeroControlEventHandler::kTemplate).Instantiate();
        InGameManager::IS_ON_GAME = true;
    }
    // Both flags are static and outlive the fixture, so they are lowered here or the next test
    // would start in a running or paused game.
    ~HeroTeamTest() override { InGameManager::IS_ON_GAME = InGameManager::IS_PAUSE = false; }

    HeroTeamController& Team() { return *m_Input->heroTeamController; }
    BtnHeroInGame& Button(int i) { return *Team().m_ListBtnHero[i]; }

    // The first is put in play.
    void BringParty(int size) {
        // The heroes stand one unit apart. The rest are switched off only after all have been
        // spawned, which leaves m_Party[0] as the active one.
        for (int i = 0; i < size; ++i) m_Party.push_back(Spawn({static_cast<float>(i), 0}));
        for (int i = 1; i < size; ++i) m_Party[i]->SetActive(false);
        InGameManager::getInstance().m_ListHeroParty = m_Party;
        InGameManager::getInstance().m_Hero = m_Party[0];
        Team().SetHeroes(m_Party);
        // Selecting comes after SetHeroes, since the bar has to know the party before one of its
        // heroes can be marked as in use.
        Team().SelectHero(*m_Party[0]);
        RunFrames();
    }

    std::vector<Ref<HeroController>> m_Party;
};

TEST_F(HeroTeamTest, TappingAWaitingHeroSwitchesItInAndTheOthersCountDownBeforeTheyMayBeChosen) {
    BringParty(3);
    Tap("BtnHero1");
    EXPECT_EQ(InGameManager::getInstance().m_Hero, m_Party[0]) << "the hero in play";
    EXPECT_EQ(Button(1).currentState, BtnHeroState::CAN_SELECT);

    Tap("BtnHero3");
    ASSERT_EQ(InGameManager::getInstance().m_Hero, m_Party[2]);
    EXPECT_EQ(Button(2).currentState, BtnHeroState::USING);
    EXPECT_EQ(Button(0).currentState, BtnHeroState::ON_COOLDOWN);
    EXPECT_EQ(Button(1).currentState, BtnHeroState::ON_COOLDOWN);
    EXPECT_EQ(TextOf("BtnHero1/LbCooldown"), "20");

    Tap("BtnHero2");
    EXPECT_EQ(InGameManager::getInstance().m_Hero, m_Party[2]) << "a hero on cooldown";

    // Little time has passed since the switch, so this lies between 19.5 and 20. The later waits
    // are computed from it, not from 20.
    const float left = Button(0).m_CurrentCooldown;
    EXPECT_GT(left, 19.5f);
    InGameManager::IS_PAUSE = true;
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Button(0).m_CurrentCooldown, left) << "the count holds while paused";
    InGameManager::IS_PAUSE = false;
    // Waiting all but 0.4 of what is left makes the label read 0.4; the 0.5 seconds after that
    // carry the count past zero.
    RunSeconds(left - 0.4f);
    EXPECT_EQ(TextOf("BtnHero1/LbCooldown"), "0.4") << "tenths below a second";
    RunSeconds(0.5f);
    EXPECT_EQ(Button(0).currentState, BtnHeroState::CAN_SELECT);
    Tap("BtnHero1");
    EXPECT_EQ(InGameManager::getInstance().m_Hero, m_Party[0]);
}

TEST_F(HeroTeamTest, AFifthHeroGetsNoButtonAndADeadHeroGreysOutAndCannotBeChosen) {
    BringParty(5);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Button(i).IsActive()) << i;
    EXPECT_EQ(Team().m_ListBtnHero.size(), 4u);

    m_Party[1]->IS_ALIVE = false;
    // The flag alone tells nobody, so the death callback is raised by hand for the button to
    // react.
    m_Party[1]->m_OnDie();
    EXPECT_EQ(Button(1).currentState, BtnHeroState::DEAD);
    EXPECT_TRUE(Button(1).heroImg->IsGrey());
    Tap("BtnHero2");
    EXPECT_EQ(InGameManager::getInstance().m_Hero, m_Party[0]);

    // An automatic replacement leaves no cooldowns.
    ASSERT_TRUE(InGameManager::getInstance().SwitchHero(*m_Party[3]));
    // The bar is told separately after the manager's switch, and this path leaves hero 0
    // selectable, where a tap would have started its cooldown.
    Team().SelectHero(*m_Party[3]);
    EXPECT_EQ(Button(0).currentState, BtnHeroState::CAN_SELECT);
    EXPECT_EQ(Button(1).currentState, BtnHeroState::DEAD);
    EXPECT_EQ(Button(3).currentState, BtnHeroState::USING);
}

TEST_F(HeroTeamTest, AHeroRevivedInTheEndlessModeTakesTheBarBackWithoutCooldowns) {
    GameMode& mode = GameDataManager::getInstance().m_GameMode;
    const GameMode before = std::exchange(mode, GameMode::Endless);
    m_Run->m_HeroControlEventHandler = m_Input;
    BringParty(2);
    Tap("BtnHero2");
    ASSERT_EQ(Button(0).currentState, BtnHeroState::ON_COOLDOWN);

    HeroController& revived = *m_Party[1];
    revived.DoDie();
    // Health is refilled between death and respawn, so the hero comes back with full health.
    revived.m_HeroDataCurrent->m_HP = revived.m_HeroData->m_HP;
    revived.DoRespawn(0, true, false);
    RunFrames(2);
    EXPECT_EQ(Button(1).currentState, BtnHeroState::USING);
    EXPECT_EQ(Button(0).currentState, BtnHeroState::CAN_SELECT);
    mode = before;
}

TEST(BtnHeroInGame, TheCooldownShowsWholeSecondsAndTenthsBelowOne) {
    for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{
             {20, "20"}, {2.6f, "3"}, {1, "1"}, {0.95f, "1"}, {0.5f, "0.5"}, {0.04f, "0"}, {0, "0"}}) {
        EXPECT_EQ(BtnHeroInGame::FormatCooldown(seconds), text) << seconds;
    }
}

}  // namespace
