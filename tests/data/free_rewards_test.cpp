/*
 * Checks what a player can claim for free, from login gifts and the ad ladder to account claims
 * and referral goals, and that the shipped player levels are whole. The fixture creates a player;
 * tests then move the clock or write to Progress() and ask the DBHelper queries again. Several of
 * them add their own rows or config text, so the expected numbers can be worked out on the spot.
 * The level test reads the shipped tables instead.
 */
#include "data/account/account_claims.h"
#include "data/account/player_levels.h"
#include "data/ad_rewards/ad_rewards.h"
#include "data/ad_rewards/data_ad_rewards.h"
#include "data/ad_rewards/db_ad_rewards.h"
#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/chests/chest_cooldown.h"
#include "data/daily_gift/daily_gifts.h"
#include "data/save/progress.h"
#include "progression/referral/refer_friend_manager.h"
#include "support/data_test.h"

using namespace DBHelper;

namespace {

class FreeRewardDataTest : public DataTest {
protected:
    FreeRewardDataTest() { CreatePlayer(); }
};

TEST_F(FreeRewardDataTest, EveryLoginDayOfEveryPageCanBeClaimedOnce) {
    EXPECT_FALSE(HasDailyRewardUnclaimed());
    for (int day = 1; day <= 16; ++day) {
        SCOPED_TRACE(day);
        // IsNewDailyReward() is more than a question: its first call on a new day moves the reward
        // day on, and a second call answers false. It therefore has to run before the day is read.
        ASSERT_TRUE(IsNewDailyReward());
        EXPECT_FALSE(IsNewDailyReward());
        EXPECT_EQ(GetCurrentDailyRewardDay(), day);
        EXPECT_FALSE(IsDailyRewardClaimed(day));
        EXPECT_TRUE(HasDailyRewardUnclaimed());

        // The gift is stored by its day in the week, the chest by the running day. Even days have
        // a chest as well: after the gift of day 3 nothing is left, after that of day 4 the chest
        // still is.
        Progress().SetDailyReward(GetCurrentDailyRewardDayInWeek(), true);
        EXPECT_EQ(HasDailyRewardUnclaimed(), day % 2 == 0);
        if (day % 2 == 0) Progress().SetDailyRewardChest(day, true);
        EXPECT_FALSE(HasDailyRewardUnclaimed());
        // The step is 2, 3 or 1 days in turn, yet the reward day rises by just one each time.
        GetClock().Advance(TimeSpan::FromDays(day % 3 + 1));  // Days away count nothing.
    }
}

TEST_F(FreeRewardDataTest, RunningDaysFindTheirRows) {
    // Gift rows repeat after seven days: 14 finds day 7, and 8 asks for day 1, which only a "week"
    // row has. Chest rows repeat after ten: 20 finds day 10, 12 finds day 2, and 13 asks for day
    // 3, which has no row.
    AddRows<DBDailyGift>(R"([{"type": "daily", "day": 7}, {"type": "chest", "day": 2}, {"type": "chest", "day": 10},
        {"type": "week", "day": 1}])");
    EXPECT_EQ(GetDBDailyRewardByDay(14)->day, 7);
    EXPECT_FALSE(GetDBDailyRewardByDay(8));
    EXPECT_EQ(GetDBDailyRewardChestByDay(20)->day, 10);
    EXPECT_EQ(GetDBDailyRewardChestByDay(12)->day, 2);
    EXPECT_FALSE(GetDBDailyRewardChestByDay(13));
}

TEST_F(FreeRewardDataTest, TheAdLadderStartsAgainAtLocalMidnight) {
    GetClock().SetZoneOffset(TimeSpan::FromHours(2));
    GetClock().Set(DateTime(2025, 3, 4, 21, 59));
    // This first call settles the ladder for today. It must come before the values are written, or
    // the check after the restart would start the ladder again and lose them.
    EXPECT_TRUE(IsNewDailyAdRewards());
    *Progress().GetAdRewards() = {.current_level = 4, .ad_watched_today = 3};
    SaveAndRestart();
    EXPECT_FALSE(IsNewDailyAdRewards());
    EXPECT_EQ(Progress().GetAdRewards()->current_level, 4);

    // The extra tenth of a second carries the clock past the turn of the day, even if the
    // remaining time was rounded down a little.
    GetClock().Advance(TimeSpan::FromSeconds(GetAdRewardsTimeRemainInSeconds() + 0.1));
    EXPECT_TRUE(IsNewDailyAdRewards());
    EXPECT_EQ(Progress().GetAdRewards()->current_level, 1);
    EXPECT_EQ(Progress().GetAdRewards()->ad_watched_today, 0);
}

TEST_F(FreeRewardDataTest, AmountsFollowTheWorld) {
    const auto rungs = AddRows<DBAdRewards>(R"([{"rewards": [{"amount": 100}], "data": {"bonus_by_chapter": 0.1}},
        {"rewards": [{"amount": 10}], "data": {"bonus_by_chapter": 0.25}}, {"rewards": [{"amount": 0}]}])");
    // The bonus counts from the second world: 100 * (1 + 0.1 * 4) is 140, and 10 * 1.25 is 12.5,
    // cut to 12. A result of 0 is raised to 1.
    EXPECT_EQ(rungs[0]->GetAmount(5), 140);
    EXPECT_EQ(rungs[1]->GetAmount(2), 12);
    EXPECT_EQ(rungs[2]->GetAmount(9), 1);

    // World 1 takes the first entry. Worlds outside the list, here both 0 and 3, take the last.
    const DBAdBoost boost{.e_worlds = {5, 8}};
    EXPECT_EQ((std::array{boost.GetValue(0), boost.GetValue(1), boost.GetValue(3)}), (std::array{8, 5, 8}));

    // A world's own key wins, then "max_cooldown", then 0. Text that is no object or does not
    // parse gives 0 too.
    const std::tuple<const char*, int, float> cooldowns[] = {{R"({"chap_1": 0.1, "max_cooldown": 0.5})", 1, 0.1f},
                                                             {R"({"chap_1": 0.1, "max_cooldown": 0.5})", 2, 0.5f},
                                                             {R"({"chap_2": 0.25})", 1, 0},
                                                             {"[0.5]", 1, 0},
                                                             {"{broken", 1, 0}};
    for (const auto& [text, world, share] : cooldowns) {
        SetConfig("chest_ads_cooldown", text);
        EXPECT_EQ(GetChestAdsCooldownByPercent(world), share) << text;
    }
}

TEST_F(FreeRewardDataTest, AccountClaimsAreNewUntilStored) {
    // Until it is stored, the record is made anew on each call, which the differing uids show.
    // After AddNewItem the same day finds the stored count, and another day still starts at 0.
    const Shared<DBPlayerStamina> bought = GetPlayerStamina(2, "today");
    EXPECT_NE(GetPlayerStamina(2, "today")->uid, bought->uid);
    bought->count = 1;
    AddNewItem(bought);
    EXPECT_EQ(GetPlayerStamina(2, "today")->count, 1);
    EXPECT_EQ(GetPlayerStamina(2, "tomorrow")->count, 0);
    EXPECT_EQ(GetPlayerGiftCode("HELLO")->playerUid, kPlayerId);

    AddRows<DBReferralRewardsConfig>(R"([{"goal": 1}, {"goal": 3}])");
    Progress().SetClaimedReferralReward(1, true);
    // Goal 1 is already claimed, so two friends bring nothing new; the third reaches goal 3.
    for (const int friends : {2, 3}) {
        ReferFriendManager::getInstance().m_CountReferredFriend = friends;
        EXPECT_EQ(CanShowReferralRewardsNoti(), friends == 3);
    }
}

using ShippedLevelsTest = ShippedDataTest;

TEST_F(ShippedLevelsTest, LevelsRiseWithoutAGapToATopThatHeroesCanReach) {
    int top = 1;
    for (; GetPlayerLevel(top); ++top) EXPECT_GT(GetXPLevel(top), GetXPLevel(top - 1));
    // The loop stops at the first level without a row. With rows 1, 2 and 4 it would stop at 3,
    // and 2 against 3 rows would show the gap.
    EXPECT_EQ(top - 1, std::ssize(GetList<DBPlayerLevel>()));
    // `top` is now one above the last player level, and a hero upgrade row must exist for that
    // number.
    EXPECT_TRUE(GetFirstWhere<DBHeroUpgrade>([&](const auto& row) { return row.level == top; }));
}

}  // namespace
