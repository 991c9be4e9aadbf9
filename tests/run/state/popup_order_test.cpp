/*
 * Checks the queue that lets perk popups open one at a time during a run. EnqueueOrder adds an
 * order, which opens at once if nothing holds it back; otherwise it waits for an open popup or an
 * endless round change to end. The fixture's listeners play the scene's part, so experience leads
 * to an announcement, then an order, then a counted popup. Several popups close after a delay, so
 * the tests advance time before looking at the counts.
 */
#include "data/catalogue/perks/db_level_in_game.h"
#include "run/core/in_game_manager.h"
#include "run/state/run_state_test.h"

namespace {

// A run on the go whose scene answers level-ups as the mode scenes do: the announcement queues a level-up order, and
// the order's turn opens a level-up popup that the test closes.
class PopupOrderTest : public RunStateTest {
protected:
    PopupOrderTest() {
        AddRows<DBLevelInGame>(R"([{"level": 2, "exp": 10}, {"level": 3, "exp": 20}])");
        Run().InitRoom(true);
        InGameManager::IS_ON_GAME = true;
        Run().m_OnLevelUp.Add(&m_Scene, [this](int) {
            ++m_Announced;
            Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
        });
        Run().m_DoLevelUp.Add(&m_Scene, [this] { ++m_LevelUpPopups; });
    }
    ~PopupOrderTest() override {
        // These flags are static and outlast the fixture; a round change left on would hold back a
        // later test's orders.
        InGameManager::IS_ON_GAME = false;
        InGameManager::IS_ENDLESS_TRANSITIONING = false;
    }

    void CloseLevelUpPopup() {
        // The flag drops first, because DequeueOrder opens nothing while a popup is showing.
        InGameManager::IS_SHOWING_POPUP_PERK = false;
        Run().DoLevelUp();
        Run().CheckLevelUp();
        Run().DequeueOrder();
    }

    Object m_Scene;
    int m_Announced = 0;
    int m_LevelUpPopups = 0;
};

TEST_F(PopupOrderTest, ALevelUpDueDuringAChestWaitsForTheWheelToClose) {
    Run().EnqueueOrder(PopupPerkType::PerkChest, {.is_from_boss = 1, .chest_number = 2});
    Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
    EXPECT_TRUE(InGameManager::IS_SHOWING_POPUP_PERK);
    // The level-up is still held back at 0.1 seconds and has opened by 0.3.
    RunSeconds(0.1f);
    EXPECT_EQ(m_LevelUpPopups, 0);
    RunSeconds(0.2f);
    EXPECT_EQ(m_LevelUpPopups, 1);
    EXPECT_TRUE(Run().m_PopupPerkOrder.empty());
}

TEST_F(PopupOrderTest, OwedInstantPerksOpenOneAfterAnother) {
    Run().m_InstantPerkTimes = 3;
    Run().EnqueueOrder(PopupPerkType::PerkInstant);
    std::vector<int> owed;
    // One owed perk is used up in each half second; the fourth pass shows that the count stops at
    // 0.
    for (int i = 0; i < 4; ++i) {
        RunSeconds(0.5f);
        owed.push_back(Run().m_InstantPerkTimes);
    }
    EXPECT_EQ(owed, (std::vector{2, 1, 0, 0}));
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
}

TEST_F(PopupOrderTest, OrdersWaitOutAnEndlessRoundChangeAndAreLostOutsideARun) {
    Run().m_GameMode = GameMode::Endless;
    InGameManager::IS_ENDLESS_TRANSITIONING = true;
    Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
    RunSeconds(0.5f);
    EXPECT_EQ(m_LevelUpPopups, 0);
    InGameManager::IS_ENDLESS_TRANSITIONING = false;
    Run().DequeueOrder();
    EXPECT_EQ(m_LevelUpPopups, 1);

    // With the popup flag down and the run back on, nothing holds the queue, so an unchanged count
    // means the order was dropped when it was enqueued.
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    InGameManager::IS_ON_GAME = false;
    Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
    InGameManager::IS_ON_GAME = true;
    Run().DequeueOrder();
    EXPECT_EQ(m_LevelUpPopups, 1);
}

TEST_F(PopupOrderTest, LeavingTheRunCancelsAWheelWaitingForItsDelay) {
    Run().EnqueueOrder(PopupPerkType::PerkGoldChest);
    Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
    Run().ClearAllPopupOrder();
    EXPECT_TRUE(Run().m_PopupPerkOrder.empty());
    // Lowered by hand, the flag would go up again if the wheel still opened after its delay.
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    RunSeconds(1);
    EXPECT_EQ(m_LevelUpPopups, 0);
    EXPECT_FALSE(InGameManager::IS_SHOWING_POPUP_PERK);
}

TEST_F(PopupOrderTest, AnOrderOfNoKindIsSkipped) {
    Run().EnqueueOrder(PopupPerkType::None);
    Run().EnqueueOrder(static_cast<PopupPerkType>(17));
    Run().EnqueueOrder(PopupPerkType::PerkLevelUp);
    // No time has passed, so neither order before it left the queue waiting.
    EXPECT_EQ(m_LevelUpPopups, 1);
}

TEST_F(PopupOrderTest, ClosingTheStartPerksDoesNotAnnounceALevelUpASecondTime) {
    Run().EnqueueOrder(PopupPerkType::PerkStart);
    // Twelve is enough for level 2, at 10, but not for level 3, at 20, so exactly one level-up is
    // due. The check made when the start perks close sees the same experience and must not
    // announce it again.
    Run().CollectInGameEXP(12);
    RunSeconds(1);
    EXPECT_EQ(std::tuple(m_Announced, m_LevelUpPopups), std::tuple(1, 1));
    CloseLevelUpPopup();
    RunSeconds(1);
    EXPECT_EQ(std::tuple(m_Announced, m_LevelUpPopups, Run().m_Level), std::tuple(1, 1, 2));
    EXPECT_FALSE(Run().isLevelingUp);
}

TEST_F(PopupOrderTest, ExperienceEnoughForALevelWithoutAnAnnouncementIsAnnouncedWhenTheStartPerksClose) {
    // Setting the field directly bypasses CollectInGameEXP, so nothing has announced the level
    // that 15 already pays for.
    Run().m_InGameEXP = 15;
    Run().EnqueueOrder(PopupPerkType::PerkStart);
    RunSeconds(0.5f);
    EXPECT_EQ(std::tuple(m_Announced, m_LevelUpPopups), std::tuple(1, 1));
}

TEST_F(PopupOrderTest, ADelayedPickupWaitsForAnOpenPerkPopup) {
    InGameManager::IS_SHOWING_POPUP_PERK = true;
    Run().CollectInGameEXP(4, 0.1f);
    RunSeconds(0.6f);
    // The pickup's own delay of 0.1 seconds is long over; only the open popup still holds it.
    EXPECT_EQ(Run().m_InGameEXP, 0);
    InGameManager::IS_SHOWING_POPUP_PERK = false;
    RunSeconds(0.3f);
    EXPECT_EQ(Run().m_InGameEXP, 4);
}

}  // namespace
