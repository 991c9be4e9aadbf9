/*
 * Shows the speed-up offer over a paused run and accepts it with rubies or an advert. Both ways
 * raise the same unlock count in the player's progress, and that count decides whether the
 * unlimited pack is offered on top, so each test sets it before opening the offer.
 */
#include "run/popups/popup_speed_up.h"
#include "engine/ui/ui_label.h"
#include "run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

class PopupSpeedUpTest : public RunPopupsTest {
protected:
    // Unlocks so far that are not a multiple of three bring no pack offer.
    PopupSpeedUpTest() { Progress().count_buy_speed_up = 1; }

    void Offer() {
        InGameManager::PauseGame();
        // The second callback is left empty, as no test here counts it.
        PopupSpeedUp::getInstance().Show([this] { ++m_Unlocked; }, {}, [this] { ++m_Skipped; });
        RunSeconds(0.5f);
    }
    int m_Unlocked = 0, m_Skipped = 0;
};

TEST_F(PopupSpeedUpTest, RubiesUnlockAtThePriceShownAndTooFewSpendNothing) {
    SetRubies(150);
    Offer();
    // The label reads rubies held over price, so this unlock leaves 50.
    EXPECT_EQ(TextOf("PopupSpeedUp/BtnSpeedUpRuby"), "150/100");
    Tap("PopupSpeedUp/BtnSpeedUpRuby");
    EXPECT_EQ(m_Unlocked, 1);
    EXPECT_EQ(Game()->ruby, 50);
    EXPECT_EQ(Progress().count_buy_speed_up, 2);
    RunSeconds(0.5f);

    Offer();
    // 50 rubies do not cover 100: nothing is spent, no callback fires and the offer stays.
    Tap("PopupSpeedUp/BtnSpeedUpRuby");
    EXPECT_EQ(m_Unlocked, 1);
    EXPECT_EQ(Game()->ruby, 50);
    EXPECT_TRUE(IsShown("PopupSpeedUp"));
}

// An advert that does not reward leaves the offer up, and the run paused behind it.
TEST_F(PopupSpeedUpTest, AnAdvertUnlocksWhenWatchedAndAnUnfinishedOneKeepsTheRunPaused) {
    Offer();
    StartAd("PopupSpeedUp/BtnSpeedUpAd");
    CloseAdEarly();
    EXPECT_EQ(m_Unlocked, 0);
    EXPECT_TRUE(IsShown("PopupSpeedUp"));
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(Progress().count_speed_up_ad, 0);
    RunSeconds(3);  // the closed advert hands back the screen
    Screenshot("speed_up");

    StartAd("PopupSpeedUp/BtnSpeedUpAd");
    FinishAd();
    EXPECT_EQ(m_Unlocked, 1);
    EXPECT_EQ(Progress().count_speed_up_ad, 1);
    // An unlock by advert counts towards the pack offer just like a paid one: 1 becomes 2.
    EXPECT_EQ(Progress().count_buy_speed_up, 2);
    EXPECT_FALSE(IsShown("PopupSpeedUp"));
}

TEST_F(PopupSpeedUpTest, TheUnlimitedPackIsOfferedEveryThirdUnlockToThoseWithoutIt) {
    // The pack is due when unlocks divide evenly by the step, zero included. A step of 0 cannot
    // divide, so there it is due at zero unlocks and not at 2.
    for (const auto& [unlocks, step, offered] : std::vector<std::tuple<int, int, bool>>{
             {0, 3, true}, {3, 3, true}, {4, 3, false}, {0, 0, true}, {2, 0, false}})
        EXPECT_EQ(PopupBuySpeedUp::IsOfferStep(unlocks, step), offered) << unlocks << " of " << step;

    Progress().count_buy_speed_up = 3;
    Offer();
    EXPECT_TRUE(IsShown("PopupBuySpeedUp"));
    PopupSpeedUp::getInstance().OnSpeedUpSkip();
    PopupBuySpeedUp::getInstance().Hide();
    RunSeconds(0.5f);

    // The unlock count is still 3, so owning the pack is all that holds the offer back.
    Progress().unlimited_speed_up = 1;
    Offer();
    EXPECT_FALSE(IsShown("PopupBuySpeedUp"));
}

}  // namespace
