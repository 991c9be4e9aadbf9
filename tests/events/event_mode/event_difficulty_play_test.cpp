/*
 * Checks the three difficulty cards of a season event: which play button a card offers, what it
 * writes on itself, and whom it calls when pressed. The fixture sets the clock inside a running
 * event, builds the cards and records their callbacks in two lists. A card takes its state in
 * through SetEventPlay, so the tests change the config and season data first, call it, run frames
 * and then look.
 */
#include "events/event_mode/event_difficulty_play.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "events/event_mode/event_difficulty_play_view.h"
#include "foundation/kit/kit.h"
#include "support/data_test.h"
#include "support/screenshot.h"
#include "support/ui_test.h"

namespace {

class EventDifficultyPlayTest : public WithUi<DataTest> {
protected:
    EventDifficultyPlayTest() {
        // Noon on 5 June lies between the start on the 3rd and the end on the 15th, so the event
        // "sun" is running.
        GetClock().Set(DateTime(2026, 6, 5, 12, 0));
        CreatePlayer();
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","show_date":"2026-06-01 00:00:00",
            "start_date":"2026-06-03 00:00:00","end_date":"2026-06-15 00:00:00","data":{"mini_games":"Battle"}})");
        kit::Hud(Node::Create("Screen"), kit::Row({.gap = 8}, EventDifficultyPlayCard(EventDifficult::Easy, m_Easy),
                                                  EventDifficultyPlayCard(EventDifficult::Normal, m_Normal),
                                                  EventDifficultyPlayCard(EventDifficult::Hard, m_Hard)));
        // The cards exist once Hud has filled the three references, so the callbacks can be hooked
        // up only after it.
        for (EventDifficultyPlay* card : {&*m_Easy, &*m_Normal, &*m_Hard}) {
            card->OnClickPlay = [this](EventDifficult level) { m_Played.push_back(level); };
            card->OnClickPlayByAd = [this](EventDifficult level) { m_PlayedByAd.push_back(level); };
        }
        RunFrames(2);
    }

    SeasonEventData& Season() { return *SeasonEventUtils::GetSeasonEventUserData(); }

    Ref<EventDifficultyPlay> m_Easy, m_Normal, m_Hard;
    std::vector<EventDifficult> m_Played, m_PlayedByAd;
};

TEST_F(EventDifficultyPlayTest, TheAdvertButtonStandsInOnlyWhileTheDaysBattlesAreUpAndAdvertsStillBuyMore) {
    struct Case {
        int price, played, playedByAd;
        bool byAd;
    };
    // With a price of 0 the advert button stays away even after nine battles. With a price, it
    // comes at the fifth battle played, not the fourth, and goes again once five battles were
    // bought by advert; the last case has one such battle left.
    const Case cases[] = {
        {0, 9, 0, false}, {20, 4, 0, false}, {20, 5, 2, true}, {20, 5, 5, false}, {20, 7, 4, true},
    };
    for (const Case& c : cases) {
        SetConfig("season_event_battle_price", std::to_string(c.price));
        Season().today_play_battle = c.played;
        Season().today_play_battle_ad = c.playedByAd;
        m_Easy->SetEventPlay(nullptr, false);
        RunFrames(2);
        SCOPED_TRACE(testing::Message() << "price " << c.price << ", " << c.played << " and " << c.playedByAd);
        EXPECT_EQ(IsShown("EventDifficultyPlayEasy/BtnPlayByAd"), c.byAd);
        EXPECT_EQ(IsShown("EventDifficultyPlayEasy/BtnPlay"), !c.byAd);
    }
}

TEST_F(EventDifficultyPlayTest, ACardNamesItsDifficultyAndCostAndALockedOneCallsNothing) {
    m_Easy->SetEventPlay(nullptr, false);
    const ItemRewardData rubies(RewardType::ruby, 120);
    // The card is handed an address, and rubies lives to the end of the test, past the frames that
    // draw it.
    m_Normal->SetEventPlay(&rubies, false);
    m_Hard->SetEventPlay(nullptr, true);
    RunFrames(2);
    Screenshot("event_difficulty_cards");
    EXPECT_EQ(TextOf("EventDifficultyPlayNormal/ItemReward_ruby"), "MAX: 120") << "the most a battle pays";
    EXPECT_EQ(TextOf("EventDifficultyPlayEasy/TxtDifficult"), "Easy");
    EXPECT_EQ(TextOf("EventDifficultyPlayHard/TxtDifficult"), "Hard");
    EXPECT_EQ(TextOf("EventDifficultyPlayHard/TxtStamina"), "15");
    EXPECT_TRUE(IsShown("EventDifficultyPlayHard/IconLock"));
    EXPECT_FALSE(IsShown("EventDifficultyPlayEasy/IconLock"));

    Tap("EventDifficultyPlayHard/BtnPlay");
    // Called directly, since with no battle played today the advert button is not on screen to be
    // tapped.
    m_Hard->OnClickPlayAdBtn();
    EXPECT_TRUE(m_Played.empty());
    EXPECT_TRUE(m_PlayedByAd.empty());
    EXPECT_TRUE(IsShown("Toast"));

    Tap("EventDifficultyPlayEasy/BtnPlay");
    // One entry exactly: the open card reports its own level, and the locked one has left nothing
    // in the list.
    EXPECT_EQ(m_Played, std::vector{EventDifficult::Easy});
}

}  // namespace
