/*
 * Checks the limited offers from their condition texts up to the list a player sees. CheckTriggers
 * splits a text into terms and, by its second argument, tests them against the recorded triggers
 * or against values read from the save. CanShowLimitedOfferItem joins that with the user segment,
 * the time window, the purchase limit and the season. GetListLimitedOffers then applies it to the
 * rows in the table. State builds up within a test, as with Win recorded at 5 and later at 3.
 */
#include "data/shop/shop.h"
#include "engine/core/random.h"
#include "shop/offers/limited_offer_utils.h"
#include "support/rules_test.h"

namespace {

using namespace LimitedOfferUtils;

class LimitedOfferTest : public RulesTest {
protected:
    // Builds a row that is not in the table, with its own copy of the terms. Passing an empty
    // condType switches the trigger off, so that another rule can be tested alone.
    static DBShopItem Offer(ShopItemData terms, std::string condType = "Trigger") {
        return {.name_code = "Limited1",
                .category = "LimitedOffer",
                .box = "OfferBox",
                .cond_type = std::move(condType),
                .data = ShareCopy(terms)};
    }
};

TEST_F(LimitedOfferTest, TermsTestTheRecordedTriggers) {
    RecordTrigger(*Game(), TriggerType::Win, 5);
    RecordTrigger(*Game(), "UnlockHero", "Knight");
    // A term is a name, a name with a value, or a name, an operator and a value. Two pieces
    // compare for equality, with case: Knight matches and knight does not. A bare name holds for a
    // recorded number such as 5 but not for a word such as Knight. An unknown operator, or a value
    // that is no number, makes the term fail.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"", true},
        {"Win|5", true},
        {"Win|6", false},
        {"Win", true},
        {"Win|>|", true},
        {"Win|>=|5", true},
        {"Win|>|5", false},
        {"Win|<|abc", false},
        {"Win|~|5", false},
        {"Lose", false},
        {"UnlockHero|Knight", true},
        {"UnlockHero|knight", false},
        {"UnlockHero", false},
        {"UnlockHero|>|0", false},
        {"Win|5_AND_Lose", false},
        {"Win|5_AND_UnlockHero|>|", true},
        {"Lose_OR_Win|5", true},
        {"Lose_OR_Win|6", false},
        // With "_AND_" in the text, "_OR_" stays inside a term, which then has too many pieces to compare.
        {"Win|>|9_OR_Lose|>|0_AND_UnlockHero|Knight", true},
        {"Win_AND_", false},
    };
    // The long case is split at "_AND_" first. Its left term then has five pieces, Win, >,
    // 9_OR_Lose, > and 0, and counts as holding, so the result rests on UnlockHero|Knight. In
    // "Win_AND_" the empty second term fails, although an empty text as a whole holds.
    for (const auto& test : cases) EXPECT_EQ(CheckTriggers(test.text, false), test.holds) << test.text;

    // Each trigger keeps its last value, a smaller one included.
    RecordTrigger(*Game(), TriggerType::Win, 3);
    // The value is kept as text, even when it was recorded as a number.
    EXPECT_EQ(GetTriggerValue(*Game(), "Win", false), "3");
    RemoveTrigger("Win");
    EXPECT_FALSE(CheckTriggers("Win", false));
    SaveAndRestart();
    EXPECT_TRUE(CheckTriggers("UnlockHero|Knight", false));
    RemoveAllTriggers();
    EXPECT_FALSE(CheckTriggers("UnlockHero|Knight", false));
}

TEST_F(LimitedOfferTest, ConditionsAreReadFromTheSaveWhenTested) {
    Game()->level = 7;
    Game()->ruby = 120;
    Progress().count_seri_lose = 2;
    // The names here are values worked out from the save: level 7 passes ">=|5", and 120 rubies
    // pass ">|100" but not "<|100". NotEnoughRune gives the word False, which can be matched but
    // not compared with a number. A name that is not among these values fails, and a trigger such
    // as Win is no exception.
    const struct {
        const char* text;
        bool holds;
    } cases[] = {
        {"LevelAccount|>=|5", true},
        {"LevelAccount|7", true},
        {"RubyRemain|<|100", false},
        {"LoseSeri|>=|2_AND_RubyRemain|>|100", true},
        {"EquipmentSlot|0", true},
        {"NotEnoughRune|False", true},
        {"NotEnoughRune|>|0", false},
        {"Unknown|>|0", false},
        {"Win", false},
    };
    for (const auto& test : cases) EXPECT_EQ(CheckTriggers(test.text, true), test.holds) << test.text;
}

TEST_F(LimitedOfferTest, AnOfferGoesToItsSegmentWhileUnsoldAndTriggered) {
    // A row for Ad_NonSpender takes in several ad segments but no buyer. A player whose segment is
    // Unknow is shown it as well, and a row marked Unknow is open to a player of another segment.
    const struct {
        const char* rowSegment;
        MyUserSegment player;
        bool shown;
    } segments[] = {
        {"Ad_NonSpender", MyUserSegment::Ad_NonValue, true},
        {"Ad_NonSpender", MyUserSegment::Ad_SpamAds, true},
        {"Ad_NonSpender", MyUserSegment::IAP_Minnow, false},
        {"Ad_NonSpender", MyUserSegment::Unknow, true},
        {"IAP_Minnow", MyUserSegment::IAP_Minnow, true},
        {"IAP_Minnow", MyUserSegment::Ad_SpamAds, false},
        {"Unknow", MyUserSegment::Tester, true},
        {"", MyUserSegment::Tester, true},
    };
    for (const auto& test : segments) {
        EXPECT_EQ(CanShowLimitedOfferItem(Offer({.user_segment = test.rowSegment}, ""), test.player), test.shown)
            << test.rowSegment << " to " << EnumName(test.player);
    }

    const DBShopItem offer = Offer({.max_buy = 1, .duration = "1h", .trigger = "Win|>=|3"});
    EXPECT_FALSE(CanShowLimitedOfferItem(offer, MyUserSegment::Unknow));
    // A row without a kind of condition ignores its trigger.
    EXPECT_TRUE(CanShowLimitedOfferItem(Offer({.trigger = "Win|>=|3"}, ""), MyUserSegment::Unknow));
    RecordTrigger(*Game(), TriggerType::Win, 3);
    EXPECT_TRUE(CanShowLimitedOfferItem(offer, MyUserSegment::Unknow));
    // The window is closed at exactly one hour, not just after it.
    GetClock().Advance(TimeSpan::FromHours(1));
    EXPECT_FALSE(CanShowLimitedOfferItem(offer, MyUserSegment::Unknow));
    DBHelper::SetShopBuy("Limited1", 1);
    // This row has neither a condition nor a duration, so one sale against a max_buy of 1 is what
    // hides it.
    EXPECT_FALSE(CanShowLimitedOfferItem(Offer({.max_buy = 1}, ""), MyUserSegment::Unknow));

    // The season is asked before the triggers: a row of season items that no trigger allows yet has rolled its loot
    // table, and is hidden outside the season whatever its triggers say.
    AddRows<DBGachaBox>(R"({"boxId": "SeasonBox", "item": "EventItem", "min": 5, "max": 8})");
    DBShopItem season = Offer({.trigger = "Lose"});
    season.box = "SeasonBox";
    // A copy of the stream, not a reference, so it stays where it was while the check draws from
    // the real one.
    const RandomStream start = Random::Rules();
    EXPECT_FALSE(CanShowLimitedOfferItem(season, MyUserSegment::Unknow));
    RandomStream unrolled = start;
    // Both streams started level, so different next numbers show that the check drew in between.
    EXPECT_NE(Random::Rules().Next(), unrolled.Next());
    // Win still stands at 3, so the trigger now holds and the season alone keeps the row hidden.
    season.data->trigger = "Win|>=|3";
    EXPECT_FALSE(CanShowLimitedOfferItem(season, MyUserSegment::Unknow));

    AddRows<DBShopItem>(R"([{"name_code": "Limited2", "category": "LimitedOffer", "data": {"trigger": "Win"}},
        {"name_code": "Limited3", "category": "LimitedOffer", "cond_type": "Trigger", "data": {"trigger": "Lose"}}])");
    // Limited2 has no cond_type and is listed without a look at its trigger; Limited3 waits for
    // Lose, which this test never records.
    const auto listed = GetListLimitedOffers();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->name_code, "Limited2");
}

}  // namespace
