/*
 * Puts a test player into a known state and checks when a shop offer counts as available to them.
 * Conditions come as a start text and an end text, and the tests pin which limits are included and
 * what an empty text means. The time window checks measure from a stored start time, kept under
 * the offer's name or, for a fuse offer, under a separate key, while the test clock moves.
 */
#include "shop/offers/shop_offer_utils.h"

#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/endless/endless_data.h"
#include "data/enums/game_mode.h"
#include "data/offers/offer_timers.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "data/shop/shop_item.h"
#include "support/rules_test.h"

namespace {

using namespace ShopOfferUtils;

class ShopOfferUtilsTest : public RulesTest {
protected:
    // Rows built here share the name Offer1 and so one stored start time; a loop over several
    // windows has to clear that time between cases.
    static DBShopItem Offer(ShopItemData terms, std::string condType = "LevelAccount") {
        return {.name_code = "Offer1",
                .category = "HomeOffers",
                .box = "OfferBox",
                .cond_type = std::move(condType),
                .data = ShareCopy(terms)};
    }

    // Reuses the stored row when there is one, so a second call changes the Knight's level instead
    // of adding another Knight.
    static void OwnKnightAt(int level) {
        auto row = DBHelper::GetDBPlayerHeroByNameCode("Knight");
        if (!row) row = ShareCopy(DBPlayerHero{.uid = "knight", .playerUid = kPlayerId, .hero_name_code = "Knight"});
        row->level = level;
        DBHelper::SavePlayerHero(row);
    }
};

TEST_F(ShopOfferUtilsTest, SpendingIsComparedWithTheFirstOperatorFound) {
    // If >= were read as a plain >, 4.99 spent would fail >=4.99. A bare 5 has no operator and
    // does not hold even at 5 spent, while the last case holds at 0 with no number after its
    // operator.
    const struct {
        const char* condition;
        float spent;
        bool holds;
    } cases[] = {
        {">=4.99", 4.99f, true}, {">=4.99", 4.98f, false}, {"=5", 5, true}, {">5", 5, false},
        {"<=5", 5, true},        {"<5", 5, false},         {"5", 5, false}, {"spent>=abc", 0, true},
    };
    for (const auto& test : cases) {
        Progress().usd_spent = test.spent;
        EXPECT_EQ(CheckSpend(test.condition), test.holds) << test.condition << " at " << test.spent;
    }

    // A pair holds from its start until its end holds; empty texts neither stop nor end it.
    Progress().usd_spent = 7;
    EXPECT_TRUE(CheckSpend(">=5", ">=10"));
    EXPECT_TRUE(CheckSpend("", ""));
    EXPECT_FALSE(CheckSpend(">=8", ""));
    Progress().usd_spent = 10;
    EXPECT_FALSE(CheckSpend(">=5", ">=10"));
}

TEST_F(ShopOfferUtilsTest, LevelAndChapterRangesIncludeBothEnds) {
    const struct {
        int level;
        bool shown;
    } cases[] = {{4, false}, {5, true}, {10, true}, {11, false}};
    for (const auto& test : cases) {
        Game()->level = test.level;
        EXPECT_EQ(CheckLevelAccount("Lvl5", "Lvl10"), test.shown) << test.level;
    }
    Game()->level = 40;
    EXPECT_TRUE(CheckLevelAccount("Lvl5", ""));
    // With no start text the check passes at level 40 although the end is Lvl10, so the end does
    // not bound such an offer.
    EXPECT_TRUE(CheckLevelAccount("", "Lvl10"));

    UserData::SetBestWorld(3);
    EXPECT_TRUE(CheckBestChapter("Chap2", "Chap3"));
    EXPECT_FALSE(CheckBestChapter("Chap2", "Chap2"));
    EXPECT_FALSE(CheckBestChapter("Chap4", ""));
}

TEST_F(ShopOfferUtilsTest, ALoseChapterOfferComesToAPlayerStuckAtTheWorld) {
    const auto losses = [&](int count) { Progress().GetGamePlayCount(GameMode::StoryMode, 3)->m_LoseCount = count; };
    Game()->level = 5;
    UserData::SetBestWorld(3);
    losses(1);
    EXPECT_FALSE(CheckLoseChapter("Chap3:2", ""));
    losses(2);
    EXPECT_TRUE(CheckLoseChapter("Chap3:2", ""));
    // Ends by level, or once the player gets past the world named at the end.
    EXPECT_FALSE(CheckLoseChapter("Chap3:2", "Lvl5"));
    // At level 5 an end of Lvl5 has closed the offer and Lvl6 has not. CheckLevelAccount differs:
    // its end level is still inside the range.
    EXPECT_TRUE(CheckLoseChapter("Chap3:2", "Lvl6"));
    EXPECT_FALSE(CheckLoseChapter("Chap3:2", "Chap3:any"));

    losses(0);
    UserData::SetBestWorld(4);
    // With no losses at all, a best world past the named one qualifies the player. Below, an
    // endless high score at floor 4 does the same with the best world back at 3.
    EXPECT_TRUE(CheckLoseChapter("Chap3:2", ""));
    UserData::SetBestWorld(3);
    Progress().GetEndlessData()->local_high_score.floor = 4;
    EXPECT_TRUE(CheckLoseChapter("Chap3:2", ""));
    EXPECT_TRUE(CheckLoseChapter("Lvl99", ""));
}

TEST_F(ShopOfferUtilsTest, AHeroLevelOfferNeedsItsHeroAndAnEnd) {
    const LevelHeroCondition parsed = ParseLevelHero("hero_Knight>=10");
    EXPECT_EQ(parsed.word, "hero");
    EXPECT_EQ(parsed.hero_name_code, "Knight");
    EXPECT_EQ(parsed.level, 10);
    EXPECT_EQ(parsed.op, ">=");
    EXPECT_TRUE(ParseLevelHero("Knight>=10").word.empty());
    EXPECT_TRUE(ParseLevelHero("hero_Knight").word.empty());

    EXPECT_FALSE(CheckLevelHero("hero_Rogue>=1", "hero_Rogue>=10"));
    OwnKnightAt(7);
    EXPECT_TRUE(CheckLevelHero("hero_Knight>=5", "hero_Knight>=10"));
    // An empty end refuses the offer here, whereas the spend, level and lose-chapter checks treat
    // it as open-ended.
    EXPECT_FALSE(CheckLevelHero("hero_Knight>=5", ""));
    EXPECT_FALSE(CheckLevelHero("hero_Knight>=8", "hero_Knight>=10"));
    OwnKnightAt(10);
    EXPECT_FALSE(CheckLevelHero("hero_Knight>=5", "hero_Knight>=10"));
}

TEST_F(ShopOfferUtilsTest, AWindowOpensWhenFirstQualifiedAndCyclesFromThere) {
    const DateTime firstSeen = WallClock::Now();
    // With 1d and 7d the offer is open from hour 0, closed at 24, open again at 168 and closed at
    // 192 itself. 90m and 1.5h are the same span. 2x has no known unit, and its window is already
    // closed 36 seconds after the first call.
    const struct {
        const char* duration;
        const char* repeat;
        double hoursLater;
        bool open;
    } cases[] = {
        {"1d", "", 23.9, true},      {"1d", "", 24, false},      {"1d", "", 24 * 8, false},
        {"1d", "7d", 24, false},     {"1d", "7d", 24 * 7, true}, {"1d", "7d", 24 * 7 + 23.9, true},
        {"1d", "7d", 24 * 8, false}, {"90m", "", 1.49, true},    {"1.5h", "", 1.49, true},
        {"1.5h", "", 1.5, false},    {"2x", "", 0.01, false},
    };
    for (const auto& test : cases) {
        Progress().offer_time = {};
        GetClock().Set(WallClock::ToUtc(firstSeen));
        const DBShopItem row = Offer({.repeat = test.repeat, .duration = test.duration});
        EXPECT_TRUE(CheckTimeAvail(true, row, ""));
        GetClock().Advance(TimeSpan::FromHours(test.hoursLater));
        EXPECT_EQ(CheckTimeAvail(true, row, ""), test.open)
            << test.duration << "/" << test.repeat << " +" << test.hoursLater << "h";
    }
}

TEST_F(ShopOfferUtilsTest, TheReadOnlyWindowGivesTheCurrentCycleAndStoresNothing) {
    const DBShopItem row = Offer({.repeat = "7d", .duration = "1d"});
    const DateTime now = WallClock::Now();
    EXPECT_FALSE(CheckTimeAvail(false, row, ""));
    EXPECT_FALSE(GetTimeOffer(row, "", now).hasStart);
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, row.name_code));

    // Half way through the third cycle's open day.
    const DateTime start = now.AddDays(-14.5);
    DBHelper::SetOfferStartTime(row.name_code, false, start);
    const TimeOffer cycle = GetTimeOffer(row, "", now);
    EXPECT_TRUE(cycle.open);
    // 14.5 days hold two whole 7-day cycles, so the current window runs from day 14 to day 15 and
    // has 12 hours left. Thirteen hours on it is over, and the remainder is a flat -1.
    EXPECT_EQ(cycle.start, start.AddDays(14));
    EXPECT_EQ(cycle.end, start.AddDays(15));
    EXPECT_NEAR(GetOfferTimeRemain(row, now), 12 * 3600.0, 1e-3);
    EXPECT_EQ(GetOfferTimeRemain(row, now.AddHours(13)), -1);

    // A fuse offer keeps its window under the fuse key; a fixed start ahead reads as open.
    DBShopItem fuse = Offer({.duration = "1d"}, "Fuse");
    fuse.name_code = "Fuse1";
    EXPECT_TRUE(CheckTimeAvail(true, fuse, "uid-7"));
    EXPECT_TRUE(DBHelper::GetOfferStartTime(true, "uid-7"));
    EXPECT_FALSE(DBHelper::GetOfferStartTime(false, fuse.name_code));
    fuse.data->start_time = now.AddDays(3);
    EXPECT_TRUE(CheckTimeAvail(false, fuse, "uid-7"));
    // A row without a duration has no window that could run out, so it is open.
    EXPECT_TRUE(CheckTimeAvail(true, Offer({}, "Spent"), ""));
}

TEST_F(ShopOfferUtilsTest, HeroAndSkinOffersAreToldByTheirLoot) {
    // Gold comes first in the Shards box, so the hero check has to look past a box's first row.
    AddRows<DBGachaBox>(R"([{"boxId": "Shards", "item": "Gold"}, {"boxId": "Shards", "item": "Shard"},
        {"boxId": "Skins", "item": "Skin"}])");
    DBShopItem row = Offer({});
    row.box = "Shards";
    EXPECT_TRUE(IsHeroOffer(row));
    EXPECT_FALSE(IsSkinOffer(row));
    row.box = "Skins";
    EXPECT_FALSE(IsHeroOffer(row));
    EXPECT_TRUE(IsSkinOffer(row));
}

}  // namespace
