/*
 * Checks the offer that unlocks a hero for watched adverts. CanShowAdHero does the choosing as
 * well as the asking: it picks the next hero by unlock level, keeps the choice in the player's
 * progress and replaces it when its window has lapsed. AddView counts the adverts up to the
 * requirement for the hero's rarity, after which Claim grants the hero. A hero that is claimed,
 * removed or lapsed is not offered again.
 */
#include "shop/ad_hero/offer_ad_hero_utils.h"

#include "data/catalogue/heroes/heroes.h"
#include "data/config/db_game_config.h"
#include "data/offers/offer_state.h"
#include "data/rewards/base_reward_data.h"
#include "engine/async/task.h"
#include "shop/offers/offer_window.h"
#include "support/rules_test.h"

namespace {

using namespace OfferAdHeroUtils;

class OfferAdHeroTest : public RulesTest {
protected:
    OfferAdHeroTest() {
        // At level 5 this gives the order Monk, Bard, Sage. Sage is just within reach with an
        // unlock level of 5, and Imp has 0, which means never.
        AddRows<DBHeroConfig>(R"([
            {"hero_name_code": "Monk", "rarity": 4, "data": {"unlock_ad_level": 3}},
            {"hero_name_code": "Bard", "rarity": 3, "data": {"unlock_ad_level": 3}},
            {"hero_name_code": "Sage", "rarity": 7, "data": {"unlock_ad_level": 5}},
            {"hero_name_code": "Imp", "rarity": 1, "data": {"unlock_ad_level": 0}}])");
        Game()->level = 5;
    }
    static const OfferAdHeroData& Offer() { return *Progress().offer_ad_hero_data; }
    void Configure(const char* duration) {
        // The doubled braces come out as single ones in the JSON, and the lone pair takes the
        // duration, for example 2d.
        AddRows<DBGameConfig>(fmt::format(R"({{"name": "offer_ad_hero_duration", "value": "{}"}})", duration));
    }
};

TEST_F(OfferAdHeroTest, HeroesComeInUnlockOrderAndEachOnlyOnce) {
    // A tie of the lowest level goes to the earlier row; a hero never offered by ad is never chosen.
    ASSERT_TRUE(CanShowAdHero());
    EXPECT_EQ(Offer().current_ad_hero_offer, "Monk");
    EXPECT_EQ(GetAdHeroViewRequirement(*Game()), 5);

    for (int view = 1; view < 5; ++view) EXPECT_FALSE(AddView()) << view;
    // Monk needs 5 views, so the first four calls return false and the fifth reports that the hero
    // can be claimed.
    ASSERT_TRUE(AddView());
    ClaimTail::ClaimStep claim = Claim();
    // With the reveal off, the claim has nothing to wait for and the task is done on return. That
    // is checked before its result is read.
    claim.reveal = false;
    const Task<Shared<BaseRewardData>> granted = ClaimTail::Claim(claim);
    ASSERT_TRUE(granted.IsDone() && granted.Result());
    EXPECT_TRUE(DBHelper::GetDBPlayerHeroByNameCode("Monk"));
    EXPECT_EQ(Progress().offer_ad_hero_used, std::vector<std::string>{"Monk"});

    ASSERT_TRUE(CanShowAdHero());
    EXPECT_EQ(Offer().current_ad_hero_offer, "Bard");
    EXPECT_EQ(Offer().current_hero_offer_ad_watched, 0);
    // Retires Bard without a claim, so the next call moves on to Sage.
    RemoveOfferAdHero();
    ASSERT_TRUE(CanShowAdHero());
    EXPECT_EQ(Offer().current_ad_hero_offer, "Sage");
    EXPECT_EQ(GetAdHeroViewRequirement(*Game()), 10);
    RemoveOfferAdHero();
    EXPECT_FALSE(CanShowAdHero());
    EXPECT_TRUE(Offer().current_ad_hero_offer.empty());
}

TEST_F(OfferAdHeroTest, ALapsedWindowRetiresTheHeroUnclaimedAndOpensANewOne) {
    Configure("2d");
    ASSERT_TRUE(CanShowAdHero());
    // One view is counted so that the 0 found after the change of hero is a real reset.
    AddView();
    // Two days are 2880 minutes, so one minute is left and Monk is still on offer.
    GetClock().Advance(TimeSpan::FromMinutes(2879));
    EXPECT_TRUE(CanShowAdHero());
    EXPECT_EQ(Offer().current_ad_hero_offer, "Monk");
    EXPECT_EQ(Window().GetTimeRemainDisplay(true), "1m0s");

    GetClock().Advance(TimeSpan::FromMinutes(1));
    // This single call retires Monk, picks Bard and opens a new window, with no call to
    // RemoveOfferAdHero.
    EXPECT_TRUE(CanShowAdHero());
    EXPECT_EQ(Offer().current_ad_hero_offer, "Bard");
    EXPECT_EQ(Offer().current_hero_offer_ad_watched, 0);
    EXPECT_FALSE(DBHelper::GetDBPlayerHeroByNameCode("Monk"));
    EXPECT_TRUE(Window().GetTimeOffer().open);
}

TEST_F(OfferAdHeroTest, AHeroWithoutARequirementForItsRarityStaysHidden) {
    // Level 3 keeps Sage out, Monk and Bard are marked as used and Imp is never offered, so Newt
    // is the one hero left to choose.
    Game()->level = 3;
    Progress().offer_ad_hero_used = {"Monk", "Bard"};
    AddRows<DBHeroConfig>(R"({"hero_name_code": "Newt", "rarity": 1, "data": {"unlock_ad_level": 2}})");
    EXPECT_FALSE(CanShowAdHero());
    // The hero is chosen and stored even though the offer stays hidden; the requirement of -1 is
    // what marks a rarity without one.
    EXPECT_EQ(Offer().current_ad_hero_offer, "Newt");
    EXPECT_EQ(GetAdHeroViewRequirement(*Game()), -1);
}

}  // namespace
