/*
 * Puts the revive offer over a paused run and ends it in each of its ways: the countdown, an
 * advert, a ticket or rubies. The three callbacks handed to the offer do nothing but count, so a
 * test can tell both which outcome came and that it came once. Prices are read from config rows,
 * which the tests write before they show an offer or ask for a price.
 */
#include "run/popups/popup_revive.h"
#include "data/config/db_game_config.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

class PopupReviveTest : public RunPopupsTest {
protected:
    // Opens a ten-second offer. With paidRevives at 1 or more the ruby button takes the ticket's
    // place, even while tickets are held.
    void Offer(int paidRevives = 0) {
        InGameManager::PauseGame();
        PopupRevive::getInstance().Show(
            "StoryMode_2", [this] { ++m_Success; }, [this] { ++m_Fail; }, [this] { ++m_Skip; }, 10, paidRevives);
        RunFrames();
    }
    static float Dial() { return PopupRevive::getInstance().m_CountDownRing->FillAmount(); }
    static void SetConfig(const std::string& name, const std::string& value) {
        DBHelper::AddNewItem(ShareCopy(DBGameConfig{.name = name, .value = value}));
    }

    int m_Success = 0, m_Fail = 0, m_Skip = 0;
};

// The label shows the whole seconds left after the current one, so ten seconds start at 9 and the
// last one reads 0. The skip comes when that last second is over, not when the 0 appears.
TEST_F(PopupReviveTest, TheCountdownShowsNineAtOnceAndSkipsOnceAfterTenSeconds) {
    Offer();
    EXPECT_EQ(TextOf("PopupRevive/CountDown"), "9");
    EXPECT_GT(Dial(), 0.95f);
    // 4.5 of 10 s gone leaves 0.55 of the dial.
    RunSeconds(4.5f);
    EXPECT_NEAR(Dial(), 0.55f, 0.06f) << "the dial drains with the seconds";
    RunSeconds(5);
    EXPECT_EQ(TextOf("PopupRevive/CountDown"), "0");
    EXPECT_LT(Dial(), 0.1f);
    EXPECT_EQ(m_Skip, 0);
    RunSeconds(1);
    EXPECT_EQ(m_Skip, 1);
    EXPECT_FALSE(IsShown("PopupRevive"));
    // An ended countdown must not fire again.
    RunSeconds(3);
    EXPECT_EQ(m_Skip, 1);
    EXPECT_EQ(m_Success + m_Fail, 0);
}

// An advert started as the count shows 0 holds the offer: the run is not lost behind the advert.
TEST_F(PopupReviveTest, AnAdvertStartedAtZeroHoldsTheCountdownAndRevivesOnce) {
    Offer();
    // Half a second is left here, far less than the advert takes, so an unheld countdown would
    // skip the run during it.
    RunSeconds(9.5f);
    StartAd("PopupRevive/BtnReviveAds");
    EXPECT_TRUE(InGameManager::IS_SHOWING_AD);
    FinishAd();
    EXPECT_EQ(m_Skip, 0);
    EXPECT_EQ(m_Success, 1);
    EXPECT_EQ(Run().m_CountSaveByAd, 1);
    EXPECT_FALSE(InGameManager::IS_SHOWING_AD);
    EXPECT_FALSE(IsShown("PopupRevive"));
}

// An advert closed early fails the try; the offer stays, counting on from where it was held, and the run stays paused
// behind it until it ends.
TEST_F(PopupReviveTest, AnAdvertClosedEarlyKeepsTheOfferAndTheRunPaused) {
    Offer();
    RunSeconds(5.5f);
    Screenshot("revive");
    StartAd("PopupRevive/BtnReviveAds");
    // 4.5 s were left when the advert started, and the label must still read 4 after this second
    // has passed under it.
    RunSeconds(1);
    EXPECT_EQ(TextOf("PopupRevive/CountDown"), "4");
    CloseAdEarly();
    EXPECT_EQ(m_Fail, 1);
    EXPECT_TRUE(IsShown("PopupRevive"));
    EXPECT_TRUE(InGameManager::IS_PAUSE);
    EXPECT_EQ(m_Skip, 0);
    // With 4.5 s left on the held countdown, six seconds are enough to reach the skip.
    RunSeconds(6);
    EXPECT_EQ(m_Skip, 1);
    EXPECT_EQ(m_Success, 0);
}

TEST_F(PopupReviveTest, ATicketRevivesAtOnceAndIsSpent) {
    Game()->revive = 3;
    Offer();
    // The label is tickets held over the price of one revive.
    EXPECT_EQ(PopupRevive::getInstance().m_LbReviveTicket->Text(), "<color='#00ff00'>3</color>/1");
    EXPECT_FALSE(IsShown("PopupRevive/BtnRuby"));
    Tap("PopupRevive/BtnRevive");
    RunFrames(3);
    EXPECT_EQ(m_Success, 1);
    EXPECT_EQ(Game()->revive, 2);
    EXPECT_EQ(Run().m_CountSaveByTicket, 1);
    EXPECT_EQ(Run().m_ReviveCount, 1);
    EXPECT_FALSE(IsShown("PopupRevive"));
}

TEST_F(PopupReviveTest, TheOfferFollowsTicketsPaidRevivesAndRubies) {
    SetConfig("revive_ruby", "150");
    struct Case {
        int tickets, paid, adRevives;
        int64_t rubies;
        bool ticket, ad;
        std::string rubyLabel;
    };
    // Tickets with nothing paid yet give the ticket button. One paid revive hides it although
    // three tickets are held, and one advert revive already used hides the advert; 99 rubies
    // against 150 read in red. With no tickets, exactly 150 is enough and reads plain.
    for (const Case& c :
         {Case{3, 0, 0, 0, true, true, ""}, Case{3, 1, 1, 99, false, false, "<color=red>99</color>/150"},
          Case{0, 0, 0, 150, false, true, "150 / 150"}}) {
        SCOPED_TRACE(c.rubyLabel);
        Game()->revive = c.tickets;
        Run().m_CountSaveByAd = c.adRevives;
        SetRubies(c.rubies);
        Offer(c.paid);
        EXPECT_EQ(IsShown("PopupRevive/BtnRevive"), c.ticket);
        EXPECT_EQ(IsShown("PopupRevive/BtnRuby"), !c.ticket);
        EXPECT_EQ(IsShown("PopupRevive/BtnReviveAds"), c.ad);
        if (!c.ticket) EXPECT_EQ(PopupRevive::getInstance().m_txtRuby->Text(), c.rubyLabel);
        // The offer is taken down so that the next case is judged on a popup filled from its own
        // numbers.
        PopupRevive::getInstance().RemovePopup();
        RunFrames();
    }
}

TEST_F(PopupReviveTest, TheStoryPriceIsRoundedDownAndRisesForSpendersFromTheThirdPaidRevive) {
    SetConfig("revive_ruby", "act_index*100-0.1");
    // For act 2 the formula gives 2 * 100 - 0.1 = 199.9, which is cut to 199.
    EXPECT_EQ(PopupRevive::StoryPrice(2), 199);
    EXPECT_EQ(PopupRevive::EndlessPrice(7), 300);
    Progress().purchase_count = 1;
    // The second argument is the number of paid revives so far: 1 leaves the price alone, 2 makes
    // it half as much again. 101 becomes 151.5 and is cut to 151. A player with no purchases keeps
    // the plain price.
    EXPECT_EQ(PopupRevive::RaisedPrice(200, 1), 200);
    EXPECT_EQ(PopupRevive::RaisedPrice(200, 2), 300);
    EXPECT_EQ(PopupRevive::RaisedPrice(101, 2), 151);
    Progress().purchase_count = 0;
    EXPECT_EQ(PopupRevive::RaisedPrice(200, 2), 200);
}

TEST_F(PopupReviveTest, RubiesReviveWhenEnoughAndOtherwiseOpenTheTopUpWithTheCountdownHeld) {
    SetConfig("revive_ruby", "150");
    SetRubies(200);
    Offer(1);
    Tap("PopupRevive/BtnRuby");
    RunFrames(3);
    EXPECT_EQ(m_Success, 1);
    // 200 rubies less the price of 150.
    EXPECT_EQ(Game()->ruby, 50);
    EXPECT_EQ(Run().m_ReviveRuby, 150);
    EXPECT_EQ(Run().m_CountSaveByRuby, 1);
    RunSeconds(1);

    Offer(2);
    Tap("PopupRevive/BtnRuby");
    // The 50 rubies left do not cover the price. Twelve seconds is longer than the whole
    // countdown, so a skip here would mean that it ran on behind the top-up.
    RunSeconds(12);
    EXPECT_GT(Dial(), 0.85f) << "a held countdown holds its dial";
    EXPECT_EQ(m_Skip, 0);
    EXPECT_EQ(Game()->ruby, 50);
    EXPECT_TRUE(IsShown("PopupRevive"));
}

}  // namespace
