// The shipped mini events: each opens, its quests pay its own tokens and have texts, the board is a ring of 20 with
// the start first and no specials side by side, every mole kind is there with a time for each level, and the tiers and
// chests rise.

#include <set>

#include "data/mini_event/mini_event_quests.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/offer_data.h"
#include "data/shop/shop.h"
#include "events/board/monopoly_board.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "support/data_test.h"

namespace {

// Reads the game's own data instead of rows written by the test, so a failure here points to the
// content, or to content and code that no longer agree. The player is created with the fixture,
// before a test opens an event.
class MiniEventContent : public ShippedDataTest {
protected:
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(MiniEventContent, EachEventOpensAndItsQuestsPayItsTokens) {
    for (const MiniEventType type : {MiniEventType::Monopoly, MiniEventType::WhackAMole}) {
        const std::string eventName = MiniEventUtils::GetMiniEventNameCode(type);
        SCOPED_TRACE(eventName);
        MiniEventUtils::SetActiveEvent(type);
        EXPECT_TRUE(MiniEventUtils::CheckMiniEventAvailable(type));
        std::map<std::string, int> difficulties;
        for (const auto& quest : DBHelper::GetListDBMiniEventDailyQuest(eventName)) {
            ++difficulties[quest->difficult];
            // Turns the configured rewards into the bundle the game pays, so a list that converts
            // to nothing fails even if the row itself looks filled.
            const Shared<OfferData> bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(quest->rewards);
            EXPECT_GT(bundle->CountItems(), 0) << quest->questId;
            // The special quest may pay something else. The others must pay the token of their own
            // event: a monopoly token on a mole quest would not pass.
            if (quest->difficult != "special") {
                EXPECT_GT(type == MiniEventType::Monopoly ? bundle->mini_event_monopoly_token
                                                          : bundle->mini_event_whackamole_token,
                          0)
                    << quest->questId;
            }
            // The special row names no quest kind: its text counts the day's quests.
            if (quest->difficult != "special")
                EXPECT_TRUE(ParseEnum<MiniEventDailyQuestType>(quest->variable)) << quest->questId;
            // The text key is built from the quest's variable, so adding a quest with a new
            // variable also needs a text in the mini event category. This holds for the special
            // row too.
            EXPECT_NE(LanguageUtils::GetLocalizeString("mini_event_daily_quest_desc_" + quest->variable, "",
                                                       LanguageCategory::MiniEvent),
                      "")
                << quest->variable;
        }
        // Looking up a difficulty that never occurred gives 0, so a missing group fails here like
        // one that is too small.
        EXPECT_GT(difficulties["easy"], 5);
        EXPECT_GT(difficulties["hard"], 5);
        EXPECT_EQ(difficulties["special"], 1);
        EXPECT_FALSE(DBHelper::GetListMiniEventOffer(type).empty());
        // Each progress chest needs a higher goal than the one before it in the list, and the
        // first needs more than 0. Chests of other categories are left out of the comparison.
        int goal = 0;
        for (const auto& chest : DBHelper::GetListMiniEventRewards(eventName)) {
            if (chest->category != "Progress") continue;
            EXPECT_GT(chest->goal, goal) << chest->index;
            goal = chest->goal;
        }
        // Without this, an event with no progress chests would pass, since the loop would have
        // compared nothing.
        EXPECT_GT(goal, 0);
    }
    EXPECT_TRUE(DBHelper::GetShopByNameCode("X2_Mini_Event_WhackAMole"));
}

TEST_F(MiniEventContent, TheBoardIsARingOfTwentyStartingAtTheStart) {
    MonopolyBoard board;
    // The slots are read only after a successful load; going on without one would check an
    // unfilled board.
    ASSERT_TRUE(board.LoadConfig());
    const auto& slots = board.Slots();
    EXPECT_EQ(slots[0].slotType, MonopolySlotType::Start);
    std::set<MonopolySlotType> kinds;
    int jackpots = 0;
    for (int slot = 0; slot < MonopolyBoard::MONOPOLY_SLOT_COUNT; ++slot) {
        kinds.insert(slots[slot].slotType);
        jackpots += slots[slot].slotType == MonopolySlotType::Jackpot;
        // Wraps the last slot round to the first, (19 + 1) % 20 = 0, so two specials are also
        // caught where the ring closes.
        const int next = (slot + 1) % MonopolyBoard::MONOPOLY_SLOT_COUNT;
        EXPECT_FALSE(slots[slot].slotType == MonopolySlotType::Special &&
                     slots[next].slotType == MonopolySlotType::Special)
            << slot;
        // Start and special slots need no reward of their own; landing on one of the others has to
        // bring at least one item.
        if (slots[slot].slotType != MonopolySlotType::Start && slots[slot].slotType != MonopolySlotType::Special)
            EXPECT_GT(slots[slot].monopolySlotOfferData->CountItems(), 0) << slot;
    }
    EXPECT_EQ(kinds.size(), 5u) << "start, reward, special, lucky and jackpot";
    EXPECT_EQ(jackpots, 1);
}

TEST_F(MiniEventContent, EveryMoleKindHasATimeForEachLevelAndTheTiersRise) {
    std::set<std::string> kinds;
    for (const auto& mole : DBHelper::GetListMoleHoles()) {
        kinds.insert(mole->mode_type);
        // The times are parts of one text divided by bars, so three levels need at least two bars.
        EXPECT_GE(StringUtils::Split(mole->show_time, '|').size(), 3u) << mole->mode_type;
        EXPECT_GT(mole->health, 0);
    }
    // The set counts repeated kinds once. A kind added to the enum without a row in the data makes
    // the two numbers differ.
    EXPECT_EQ(kinds.size(), EnumValues<MoleHoleType>().size());
    // Starting below zero lets the first tier have a goal of 0, while the rest must rise strictly.
    // The check after the loop then fails for an empty list, where this is still -1, and for a
    // lone tier at 0.
    int goal = -1;
    for (const auto& tier : DBHelper::GetListWhackAMoleSmashRewards()) {
        EXPECT_GT(tier->goal, goal);
        goal = tier->goal;
    }
    EXPECT_GT(goal, 0);
}

}  // namespace
