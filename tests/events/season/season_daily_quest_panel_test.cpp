/*
 * Runs the shared daily quest panel on a season's quests and checks that its rows, claims and
 * swaps agree with the season record. The fixture fills the tables, lets the daily login check
 * draw the day's quests, and only then builds the panel and hands it its book. Claims and swaps go
 * through the row items, while the results are read from the save and from the season record. A
 * last test, which needs no panel, checks which screen a quest type leads to.
 */
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/db_season_event_quest.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "engine/scene/prefab.h"
#include "events/season/season_daily_quest_book.h"
#include "events/shared/event_daily_quest_item.h"
#include "events/shared/event_daily_quest_panel.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/kit/kit.h"
#include "support/free_rewards_test.h"

namespace {

// A season "sun" whose days show two easy quests out of three and one hard out of two, with the reward for all.
class SeasonDailyQuestPanelTest : public FreeRewardsTest<> {
protected:
    SeasonDailyQuestPanelTest() {
        GetClock().Set(DateTime(2025, 6, 2, 12, 0));
        AddRows<DBSeasonEventConfig>(R"({"event_code":"sun","event_name":"Sun","start_date":"2025-06-01 00:00:00",
            "end_date":"2025-06-15 00:00:00"})");
        // The easy quests ask for one login, so they can be claimed as soon as the day is drawn,
        // while the hard ones need three boss kills that no test earns by play. With 10, 100 and
        // 50 as rewards, the gold and ruby totals tell which kind has paid.
        AddRows<DBSeasonEventDailyQuest>(R"([
            {"event_code":"sun","questId":"e1","difficult":"easy","variable":"Login","value":1,
             "rewards":[{"item_type":"gold","amount":10}]},
            {"event_code":"sun","questId":"e2","difficult":"easy","variable":"Login","value":1,
             "rewards":[{"item_type":"gold","amount":10}]},
            {"event_code":"sun","questId":"e3","difficult":"easy","variable":"Login","value":1,
             "rewards":[{"item_type":"gold","amount":10}]},
            {"event_code":"sun","questId":"h1","difficult":"hard","variable":"KillBoss","value":3,
             "rewards":[{"item_type":"gold","amount":100}]},
            {"event_code":"sun","questId":"h2","difficult":"hard","variable":"KillBoss","value":3,
             "rewards":[{"item_type":"gold","amount":100}]},
            {"event_code":"sun","questId":"all","difficult":"special","variable":"Login","value":1,
             "rewards":[{"item_type":"ruby","amount":50}]}])");
        SetConfig("season_event_daily_quest_easy_count", "2");
        SetConfig("season_event_daily_quest_hard_count", "1");
        // 60 rubies pay for one hard swap at 50 and leave 10, too few for a second.
        m_Save->ruby = 60;
        m_Save->gold = 0;
        EXPECT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
        Ref<Node> holder;
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600, 900).Over(kit::Anchor::Center).Into(holder));
        m_Panel = Prefab<EventDailyQuestPanel>::Load(EventDailyQuestPanel::kTemplate).Instantiate({.parent = &*holder});
        // The panel takes ownership of the book, and has it before the first Show. Both callbacks
        // are left empty.
        m_Panel->SetBook(std::make_unique<SeasonDailyQuestBook>(Action<>(), Action<>()));
        m_Panel->Show();
        RunFrames(5);
    }

    static SeasonEventData& Season() { return *DBHelper::GetSeasonEventData(); }
    // Easy rows come first, then hard ones, so an expected list must be put together in the same
    // order.
    std::vector<std::string> Rows() const {
        std::vector<std::string> ids;
        for (const auto* items : {&m_Panel->list_quest_easy, &m_Panel->list_quest_hard})
            for (const auto& item : *items) ids.push_back(item->quest_model.namecode);
        return ids;
    }

    Ref<EventDailyQuestPanel> m_Panel;
};

TEST_F(SeasonDailyQuestPanelTest, TheRowsFollowTheDayThatTheSaveShows) {
    std::vector<std::string> shown = Season().list_showed_easy_quest;
    shown.insert(shown.end(), Season().list_showed_hard_quest.begin(), Season().list_showed_hard_quest.end());
    ASSERT_EQ(Rows(), shown);

    // A new day draws new lists; the panel, shown again, offers those and no longer yesterday's.
    do {
        // A draw may repeat the first day's quests, and then stale rows would pass unnoticed. Days
        // go by until the easy or the hard list differs; shown holds two easy ids followed by one
        // hard, hence begin + 2 and back.
        GetClock().Advance(TimeSpan::FromDays(1));
        ASSERT_TRUE(DBHelper::CheckDailyLoginSeasonEvent());
    } while (Season().list_showed_easy_quest == std::vector(shown.begin(), shown.begin() + 2) &&
             Season().list_showed_hard_quest.front() == shown.back());
    m_Panel->Show();
    std::vector<std::string> today = Season().list_showed_easy_quest;
    today.push_back(Season().list_showed_hard_quest.front());
    EXPECT_EQ(Rows(), today);
}

TEST_F(SeasonDailyQuestPanelTest, AQuestPaysOnceAndTheRewardForAllWaitsForTheLast) {
    EventDailyQuestItem& first = *m_Panel->list_quest_easy[0];
    first.ClickClaim();
    first.ClickClaim();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 10) << "a double tap pays once";
    EXPECT_TRUE(Season().IsDailyQuestClaimed(first.quest_model.namecode));

    m_Panel->list_quest_hard[0]->ClickClaim();
    RunFrames(5);
    EXPECT_EQ(m_Save->gold, 10) << "no boss is killed yet";

    // The second easy quest is skipped for an advert; the hard one is swapped for rubies, then done.
    m_Panel->list_quest_easy[1]->ClickClaimAd();
    // The advert stands in for the deed, and the quest still pays its full 10 gold, 10 + 10 = 20.
    WatchAd();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 20);
    // Two of the three shown quests are claimed here, so the reward for all must stay shut and the
    // rubies untouched.
    m_Panel->special_achievement->ClickClaim();
    RunFrames(5);
    EXPECT_EQ(m_Save->ruby, 60) << "the hard quest is still open";

    const std::string before = m_Panel->list_quest_hard[0]->quest_model.namecode;
    m_Panel->list_quest_hard[0]->OnClickReset();
    RunFrames(2);
    const std::string after = m_Panel->list_quest_hard[0]->quest_model.namecode;
    EXPECT_NE(after, before);
    EXPECT_EQ(m_Save->ruby, 10) << "a hard swap costs 50";
    EXPECT_EQ(Season().list_showed_hard_quest, std::vector<std::string>{after});
    // The price is checked before the choice of a new quest: with 10 rubies the top-up opens,
    // although no unused hard quest is left to swap in.
    m_Panel->list_quest_hard[0]->OnClickReset();
    RunFrames(2);
    EXPECT_TRUE(IsShown("PopupBuyRuby")) << "10 rubies are short of the price";
    m_Save->ruby = 100;
    m_Panel->list_quest_hard[0]->OnClickReset();
    RunFrames(2);
    EXPECT_EQ(m_Save->ruby, 100) << "both hard quests have been in play today: nothing is charged";

    // Progress is written straight into the record, which the row does not follow by itself here,
    // so UpdateUI comes before the claim. The 100 gold then make 20 + 100 = 120.
    Season().SetDailyQuest(after, 3);
    m_Panel->UpdateUI();
    m_Panel->list_quest_hard[0]->ClickClaim();
    CloseReveal();
    EXPECT_EQ(m_Save->gold, 120);
    // The points count the claimed quests, two easy and one hard, and not the login named in the
    // row of the special quest.
    EXPECT_EQ(m_Panel->special_achievement->quest_current_point, 3);
    m_Panel->special_achievement->ClickClaim();
    CloseReveal();
    EXPECT_EQ(m_Save->ruby, 150);
    EXPECT_TRUE(Season().is_claimed_special_achievement);
}

TEST_F(SeasonDailyQuestPanelTest, NothingPaysOnceTheSeasonHasEnded) {
    // One second past the end date. The login quest is otherwise ready to claim, so it is the
    // season's end alone that stops the pay.
    GetClock().Set(DateTime(2025, 6, 15, 0, 0, 1));
    m_Panel->list_quest_easy[0]->ClickClaim();
    RunFrames(5);
    EXPECT_EQ(m_Save->gold, 0);
    EXPECT_FALSE(Season().IsDailyQuestClaimed(m_Panel->list_quest_easy[0]->quest_model.namecode));
}

TEST(EventQuestGoToTest, EveryDeedThatAScreenOffersHasItsWayThere) {
    using enum EventDailyQuestType;
    // Both patrol types share one screen. Types without a screen of their own must give None
    // instead of some default screen.
    const std::pair<EventDailyQuestType, GameFeature> cases[] = {{PlayMainChapter, GameFeature::StoryMode},
                                                                 {OpenChest, GameFeature::ShopChest},
                                                                 {NormalPatrol, GameFeature::Patrol},
                                                                 {QuickPatrol, GameFeature::Patrol},
                                                                 {UpgradeEquipment, GameFeature::Loadout},
                                                                 {UpgradeHero, GameFeature::UpgradeHero},
                                                                 {ReferFriend, GameFeature::InviteFriend},
                                                                 {PlayChallengeMode, GameFeature::ChallengeMode},
                                                                 {PurchaseShop, GameFeature::ShopOffer},
                                                                 {KillBoss, GameFeature::None},
                                                                 {Login, GameFeature::None},
                                                                 {SpendRuby, GameFeature::None}};
    for (const auto& [type, feature] : cases) EXPECT_EQ(EventQuestGoTo::FeatureOf(type), feature) << EnumName(type);
}

}  // namespace
