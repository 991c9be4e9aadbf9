/*
 * Checks the daily play budget of the boss raid and the gold mine: how it refills by calendar
 * date, how plays are spent, and what the cards then offer. The fixture fixes the clock and
 * creates the player before its first status check, so each test starts from a freshly refilled
 * budget. Taps on the mode cards change the shared saved progress, which the tests read back
 * through Progress() and the run counters. UpdateUI is called before a card's buttons and labels
 * are read.
 */
#include <gtest/gtest.h>

#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "home/battle/boss_raid_mode.h"
#include "home/battle/gold_mine_mode.h"
#include "home/battle/popup_daily_event.h"
#include "rules/runs/daily_mode_utils.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using DBHelper::Progress;

class DailyEventCardsTest : public WithUi<ShippedDataTest> {
protected:
    // The order matters: the clock has to stand on 18 December before CheckStatus, because that
    // call stores the date and hands out the plays the tests count down from.
    DailyEventCardsTest() {
        GetClock().Set(DateTime(2026, 12, 18, 23, 0, 0));
        m_Game = CreatePlayer();
        UserData::SetBestWorld(6);
        PopupDailyEvent::CheckStatus();
    }

    template <class Card>
    static Card& Make() {
        return Prefab<Card>::Load(Card::kTemplate).Instantiate();
    }

    Shared<DBGameData> m_Game;
};

TEST_F(DailyEventCardsTest, TheFirstLookOfADateGivesBothEventsTheirPlaysBackAndALaterLookThatDayDoesNot) {
    EXPECT_EQ(Progress().boss_raid_play_time, 3) << "a new player's first look refills";
    EXPECT_EQ(Progress().boss_raid_ad_play_time, 3);
    EXPECT_EQ(Progress().gold_mine_play_time, 2);
    EXPECT_EQ(Progress().gold_mine_play_ad_time, 3);
    EXPECT_EQ(BossRaidUtils::GetBossRaidTime(), DateTime(2026, 12, 18));

    Progress().boss_raid_play_time = 0;
    Progress().gold_mine_play_ad_time = 1;
    // One second before midnight is still the stored date, so neither check refills and the time
    // left comes to 1.
    GetClock().Set(DateTime(2026, 12, 18, 23, 59, 59));
    EXPECT_FALSE(BossRaidUtils::CheckBossRaidTime()) << "any hour of the stored date";
    EXPECT_FALSE(GoldMineUtils::CheckGoldMineTime());
    EXPECT_NEAR(BossRaidUtils::GetBossRaidTimeLeft(), 1, 0.01);

    GetClock().Set(DateTime(2026, 12, 19, 0, 0, 0));
    EXPECT_NEAR(GoldMineUtils::GetGoldMineTimeLeft(), 24 * 3600, 0.01) << "midnight leaves a whole day";
    // The restart comes after the date has changed and before the next check, so the refill has to
    // follow from the date and counts that were saved.
    SaveAndRestart();
    EXPECT_TRUE(PopupDailyEvent::CheckStatus()) << "a free play waits again";
    EXPECT_EQ(Progress().boss_raid_play_time, 3);
    EXPECT_EQ(Progress().gold_mine_play_ad_time, 3);
}

TEST_F(DailyEventCardsTest, TheRaidsFirstPlayIsFreeTheNextTwoCostRubiesAndThenOnlyAdvertsAreLeft) {
    BossRaidMode& card = Make<BossRaidMode>();
    m_Game->ruby = 250;
    struct Step {
        int rubiesAfter, left, free, ruby;
    };
    // The start counts add up over the taps. From 250 rubies the first tap is free and leaves 250,
    // and the next two cost 100 each, leaving 150 and then 50, with one free and two ruby starts
    // recorded.
    const Step steps[] = {{250, 2, 1, 0}, {150, 1, 1, 1}, {50, 0, 1, 2}};
    for (const Step& step : steps) {
        card.OnClickPlay();
        EXPECT_EQ(m_Game->ruby, step.rubiesAfter);
        EXPECT_EQ(Progress().boss_raid_play_time, step.left);
        EXPECT_EQ(BossRaidUtils::GetBossRaidStartCountByType(DailyEventRunType::Free), step.free);
        EXPECT_EQ(BossRaidUtils::GetBossRaidStartCountByType(DailyEventRunType::Ruby), step.ruby);
    }
    card.OnClickPlay();
    EXPECT_EQ(m_Game->ruby, 50) << "no play is left to pay for";
    card.UpdateUI();
    EXPECT_FALSE(card.btnStart->IsActive());
    EXPECT_TRUE(card.groupButtonPlay->IsActive());
    EXPECT_FALSE(card.btnPlayRuby->IsInteractable());
    EXPECT_TRUE(card.btnPlayAd->IsInteractable());
    EXPECT_EQ(card.txtPlayTimeAd->Text(), "Ads left : 3");
    EXPECT_EQ(card.txtPlayTimeRuby->Text(), "Challenge left : 0");
}

TEST_F(DailyEventCardsTest, ARaidPlayShortOfRubiesSpendsNothingAndTakesNoPlay) {
    BossRaidMode& card = Make<BossRaidMode>();
    // This uses up the free play, so the next tap has to be paid for; the plays left go from 3 to
    // 2 here and must stay there.
    card.OnClickPlay();
    // One ruby below the price of 100, the closest balance that must still be refused.
    m_Game->ruby = 99;
    card.OnClickPlay();
    EXPECT_EQ(m_Game->ruby, 99);
    EXPECT_EQ(Progress().boss_raid_play_time, 2);
    card.UpdateUI();
    EXPECT_EQ(card.txtRubyPrice->Text(), "100");
}

TEST_F(DailyEventCardsTest, TheGoldMinesFreePlaysGoFirstAndThenItsCardOffersAdverts) {
    GoldMineMode& card = Make<GoldMineMode>();
    card.UpdateUI();
    EXPECT_TRUE(card.btnStart->IsActive());
    EXPECT_FALSE(card.btnPlayAd->IsActive());
    card.OnClickPlay();
    card.OnClickPlay();
    EXPECT_EQ(GoldMineUtils::GetGoldMineStartCountByType(DailyEventRunType::Free), 2);
    EXPECT_FALSE(GoldMineUtils::CanPlayGoldMine());
    // A third tap with both free plays gone must leave the count at 0 and not take it to -1.
    card.OnClickPlay();
    EXPECT_EQ(Progress().gold_mine_play_time, 0) << "none below nothing";
    card.UpdateUI();
    EXPECT_FALSE(card.btnStart->IsActive());
    EXPECT_TRUE(card.btnPlayAd->IsActive());
}

TEST_F(DailyEventCardsTest, TheHubShowsTheRaidsCardOnlyPastTheWorldThatUnlocksIt) {
    // World 4 is just short of the unlock and world 5 just meets it. Going back to 2 afterwards
    // proves that opening the hub again hides a card it has already shown.
    for (const auto& [best, shown] : {std::pair{4, false}, std::pair{5, true}, std::pair{2, false}}) {
        UserData::SetBestWorld(best);
        PopupDailyEvent::getInstance().Show();
        RunFrames(2);
        EXPECT_EQ(IsShown("PopupDailyEvent/BossRaidMode"), shown) << "best world " << best;
        EXPECT_TRUE(IsShown("PopupDailyEvent/GoldMineMode"));
        PopupDailyEvent::getInstance().Hide();
    }
}

}  // namespace
