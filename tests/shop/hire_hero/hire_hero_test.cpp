/*
 * Checks when the hire hero popup may be offered: to a player with a single hero, past the first
 * world, who has hires left for the date. CheckCanShow is more than a question, since it also
 * starts a new day and resets the count of hires. The tests therefore change the saved count, the
 * clock, the heroes or the best world, and then ask again.
 */
#include <gtest/gtest.h>

#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/save/db_user_property.h"
#include "data/save/user_data.h"
#include "data/save/user_properties.h"
#include "shop/hire_hero/hire_hero_utils.h"
#include "shop/hire_hero/popup_hire_hero.h"
#include "support/data_test.h"

namespace {

// A new player, past the first world, who owns the Knight alone.
class HireHeroTest : public ShippedDataTest {
protected:
    HireHeroTest() {
        CreatePlayer();
        // The result is dropped; the call is made for its effect on the save, and the first test
        // asserts that exactly one hero is owned.
        DBHelper::GetCurrentHero();
        UserData::SetBestWorld(1);
    }

    // Looks the record up at each call, so it is still the live one after SaveAndRestart.
    static DBUserProperty& Progress() { return *DBHelper::GetGameData()->data; }
};

TEST_F(HireHeroTest, AHireIsOfferedUntilTheDaysHiresAreUsedAndAgainOnTheNextDate) {
    ASSERT_EQ(DBHelper::GetListPlayerHeros().size(), 1U);
    EXPECT_TRUE(PopupHireHero::CheckCanShow()) << "never started: the first look starts a day";
    EXPECT_EQ(HireHeroUtils::GetHireHeroTime().Date(), GetClock().Now().Date());

    Progress().hire_hero_time = 3;
    EXPECT_FALSE(PopupHireHero::CheckCanShow()) << "three hires a day by default";
    // Fifteen hours are less than a full day; what gives the hires back is the change of date, not
    // the time passed since the last hire.
    GetClock().Advance(TimeSpan::FromHours(15));
    EXPECT_TRUE(PopupHireHero::CheckCanShow()) << "a new date gives the hires back";
    EXPECT_EQ(Progress().hire_hero_time, 0);

    Progress().hire_hero_time = 2;
    SaveAndRestart();
    EXPECT_TRUE(PopupHireHero::CheckCanShow());
    EXPECT_EQ(Progress().hire_hero_time, 2) << "the same date keeps its count across a restart";
}

TEST_F(HireHeroTest, NoHireIsOfferedToAPlayerWithTwoHeroesOrBeforeTheFirstWorld) {
    // The list is kept as a copy, so that saving the Witch does not add her to it and the Knight
    // alone can be put back.
    const std::vector<Shared<DBPlayerHero>> knightOnly = DBHelper::GetListPlayerHeros();
    auto witch = MakeShared<DBPlayerHero>();
    witch->uid = "witch-1";
    witch->hero_name_code = "Witch";
    witch->level = witch->evolve = 1;
    DBHelper::SavePlayerHero(witch);
    EXPECT_FALSE(PopupHireHero::CheckCanShow());

    DBHelper::ReplacePlayerHeros(knightOnly);
    // With one hero again the offer returns, which shows that the second hero had stopped it and
    // leaves the best world as the sole change below.
    ASSERT_TRUE(PopupHireHero::CheckCanShow());
    UserData::SetBestWorld(0);
    EXPECT_FALSE(PopupHireHero::CheckCanShow());
}

}  // namespace
