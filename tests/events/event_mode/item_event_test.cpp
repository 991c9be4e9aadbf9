/*
 * Drives the event card through the real prefab and reads back what the player would see: buttons,
 * texts, rewards and achievement rows. A test first sets the clock and the saved counters, then
 * builds a card, lets a few frames run and looks the nodes up by path. The card and the rules in
 * EventUtils share the saved state, so a tap can be checked both on screen and in the save. Since
 * the paths are the same for every card, the old screen is destroyed before another card is built.
 */
#include "events/event_mode/item_event.h"
#include "data/save/user_data.h"
#include "engine/scene/prefab.h"
#include "foundation/kit/kit.h"
#include "progression/achievements/achievement_utils.h"
#include "rules/event_mode/event_utils.h"
#include "support/ui_test.h"
#include "world_events_fixture.h"

namespace {

class ItemEventTest : public WithUi<WorldEventsTest> {
protected:
    // Records the fixture's date as the day of the counters, so that a later check on that date
    // keeps the attempts and recharges a test has set.
    ItemEventTest() { EventUtils::CheckResetEvent(); }

    // Builds a fresh screen with one card for the event and runs three frames so the card can
    // settle before it is read. The scene owns the card: the returned reference is dead once the
    // "Screen" node is destroyed.
    ItemEvent& Card(std::string_view code) {
        Ref<Node> holder;
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(600, 1000).Over(kit::Anchor::Center).Into(holder));
        ItemEvent& card = Prefab<ItemEvent>::Load(ItemEvent::kTemplate).Instantiate({.parent = &*holder});
        card.SetEvent(DBHelper::GetEventByNameCode(code));
        RunFrames(3);
        return card;
    }
};

TEST_F(ItemEventTest, TheBottomOffersPlayThenTheRechargeThenOnlyTomorrow) {
    struct Case {
        int attempts, recharges;
        bool play, recharge, maxTry;
        const char* text;
    };
    // The goblin event allows 3 runs and 2 recharges a day. Two runs used leave 3 - 2 = 1, and the
    // recharge already bought does not add to that. Only at 3 runs does the recharge button
    // replace play, and with both recharges gone too just the notice remains.
    const Case cases[] = {
        {0, 0, true, false, false, "3 runs left today"},
        {2, 1, true, false, false, "1 runs left today"},
        {3, 0, false, true, false, "2 recharges left"},
        {3, 1, false, true, false, "1 recharges left"},
        {3, 2, false, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.attempts << " runs, " << c.recharges << " recharges");
        const DBEvent& event = *DBHelper::GetEventByNameCode("EventGoblinRush");
        EventUtils::SetAttemp(event, c.attempts);
        EventUtils::SetRecharge(event, c.recharges);
        Card("EventGoblinRush");
        EXPECT_EQ(IsShown("ItemEvent/BtnPlay"), c.play);
        EXPECT_EQ(IsShown("ItemEvent/BtnRecharge"), c.recharge);
        EXPECT_EQ(IsShown("ItemEvent/LayoutMaxTry"), c.maxTry);
        if (c.recharge) EXPECT_EQ(TextOf("ItemEvent/TxtRechargePrice"), "60");
        if (c.text) EXPECT_THAT(TextOf(c.recharge ? "ItemEvent/TxtRecharge" : "ItemEvent/TxtDailyCap"), c.text);
        // Destroyed at once, so that the lookups of the next case cannot find this card's nodes.
        Node::Find("Screen")->DestroyNow();
        RunFrames(1);
    }
}

TEST_F(ItemEventTest, TheDifficultyCyclesThroughThoseOfferedAndIsKeptAndHarderShowsMore) {
    ItemEvent& card = Card("EventGoblinRush");
    EXPECT_EQ(TextOf("ItemEvent/BtnDifficult"), "Easy");
    EXPECT_EQ(card.pRewardHolder->ChildCount(), 1);
    EXPECT_EQ(card.listEventAchievements.size(), 2u);
    // Starting from Easy, the fourth tap passes Hard and wraps round, which leaves Normal selected
    // for the checks below.
    for (const char* next : {"Normal", "Hard", "Easy", "Normal"}) {
        Tap("ItemEvent/BtnDifficult");
        EXPECT_EQ(TextOf("ItemEvent/BtnDifficult"), next);
    }
    EXPECT_EQ(card.pRewardHolder->ChildCount(), 3) << "Normal shows Easy's gold and its own rubies and stamina";
    EXPECT_TRUE(card.listEventAchievements.empty());
    EXPECT_FALSE(IsShown("ItemEvent/AchievementLayout"));
    EXPECT_EQ(EventUtils::GetEventDiff("EventGoblinRush"), EventDifficult::Normal);
    Node::Find("Screen")->DestroyNow();

    Card("EventEmberHunt");
    Tap("ItemEvent/BtnDifficult");
    EXPECT_EQ(TextOf("ItemEvent/BtnDifficult"), "Easy") << "one difficulty stays";
    EXPECT_FALSE(IsShown("ItemEvent/LayoutEnemyVulnerability")) << "no attack bonus, no hint";
}

TEST_F(ItemEventTest, TheElementHintAndTheWindowFollowTheEventAndTheLocalClock) {
    Card("EventGoblinRush");
    EXPECT_EQ(TextOf("ItemEvent/TxtHeroType"), "Hero Element: WATER\nAttack: +25%");
    // From 2 March 10:00 to 3 March 23:59:59 is 1 day, 13 hours and almost 60 minutes; the rest is
    // cut off, not rounded up.
    EXPECT_EQ(TextOf("ItemEvent/TxtTimeStart"), "Ends in 1d 13h");
    EXPECT_FALSE(IsShown("ItemEvent/BottomLock"));

    // From here to 9 March 00:00 is 4 days, 23 hours and 30 minutes. No runs have been used, so it
    // is the closed window that hides both buttons.
    GetClock().Set(DateTime(2026, 3, 4, 0, 30));
    Node::Find("Screen")->DestroyNow();
    Card("EventGoblinRush");
    EXPECT_EQ(TextOf("ItemEvent/TxtTimeStart"), "Opens in 4d 23h") << "the next window, on 9 March";
    EXPECT_TRUE(IsShown("ItemEvent/BottomLock"));
    EXPECT_TRUE(IsShown("ItemEvent/BgLock"));
    EXPECT_FALSE(IsShown("ItemEvent/BtnPlay"));
    EXPECT_FALSE(IsShown("ItemEvent/BtnRecharge"));
}

TEST_F(ItemEventTest, AchievementsReachedByTheBestResultArePaidOnceAndMarked) {
    // A result of 2 meets the first goal of 2 but not the second of 3, so one reward of 20 rubies
    // is due and just the first row gets its check mark.
    UserData::SetEventRoomComplete(101, 0, 2);
    m_Game->ruby = 0;
    ItemEvent& card = Card("EventGoblinRush");
    card.CheckAchivement();
    RunSeconds(0.2f);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 0) << "half a second later";
    RunSeconds(0.5f);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 20);
    EXPECT_TRUE(AchievementUtils::GetAchievementComplete("World101.0.R2"));
    EXPECT_TRUE(card.listEventAchievements[0]->imgCheck->IsActiveSelf());
    EXPECT_FALSE(card.listEventAchievements[1]->imgCheck->IsActiveSelf());
    // The wait of a second is longer than the delay before payment, so a second payment would show
    // in the balance.
    card.CheckAchivement();
    RunSeconds(1);
    EXPECT_EQ(DBHelper::GetGameData()->ruby, 20) << "claimed once";
}

}  // namespace
