/*
 * Checks the gift for a returning player: how long an absence earns it, what it holds and that it
 * is paid once. CheckComeback compares the game's clock with a stored time and moves that time on,
 * so the order and spacing of the calls decide each result. EarnGift leaves a gift due until
 * ClaimGift pays it. The clock is moved by hand, so a week passes without waiting.
 */
#include "progression/comeback/comeback_utils.h"

#include "backend/api/api_service.h"
#include "backend/scripted_backend.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/time/my_time_manager.h"
#include "support/data_test.h"

namespace {

using namespace ComebackUtils;

class ComebackTest : public DataTest {
protected:
    ComebackTest() {
        GetClock().Set(DateTime(2025, 6, 1, 15, 0, 0));
        SetConfig("comeback_time", "7d");
        SetConfig("comeback_reward", " Ruby:100 ; KeySilver:1;Nothing:3;Gold:50 ");
    }

    // This initializer runs before the constructor's body, so the player already exists when the
    // clock and the two settings are put in place.
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(ComebackTest, TheGiftIsEarnedByAWeekAwayCountedFromTheLastTest) {
    EXPECT_FALSE(CheckComeback()) << "the first test stores the time";
    GetClock().Advance(TimeSpan::FromMinutes(7 * 24 * 60 - 1));
    EXPECT_FALSE(CheckComeback()) << "a minute short";
    // A full seven days is added after the short check, because the wait is counted from that
    // check and not from the first one.
    GetClock().Advance(TimeSpan::FromDays(7));
    EXPECT_TRUE(CheckComeback()) << "exactly seven days since the last test";
    EXPECT_FALSE(CheckComeback()) << "the test moved the time on";
}

TEST_F(ComebackTest, TheGiftIsEveryRewardOfItsSettingAndIsTakenOnce) {
    const Shared<OfferData> gift = GiftBundle();
    ASSERT_TRUE(gift);
    EXPECT_EQ(std::tuple(gift->ruby, gift->gold, gift->keys.GetOr("silver")), std::tuple(100, 50, 1))
        << "an entry that names no reward adds nothing";
    EXPECT_EQ(ClaimGift().success, 0) << "not due";

    CheckComeback();
    GetClock().Advance(TimeSpan::FromDays(8));
    EXPECT_TRUE(EarnGift());
    GetClock().Advance(TimeSpan::FromMinutes(1));
    // Restarts with no explicit save, so the gift is still due below only because it was already
    // on disk.
    Restart();
    EXPECT_FALSE(CheckComeback());
    EXPECT_TRUE(IsGiftDue()) << "a gift earned stays due until it is taken";
    const int ruby = DBHelper::GetGameData()->ruby;
    EXPECT_EQ(ClaimGift().success, 1);
    EXPECT_EQ(ClaimGift().success, 0);
    EXPECT_EQ(std::tuple(DBHelper::GetGameData()->ruby, DBHelper::Progress().keys.GetOr("silver")),
              std::tuple(ruby + 100, 1));
    SaveAndRestart();
    EXPECT_FALSE(IsGiftDue());
}

// The server's clock stands a year and a half behind the device's: leaving the app must not count as a long absence.
TEST_F(ComebackTest, LeavingTheAppStoresTheTimeOnTheClockTheTestReads) {
    ScriptedBackend backend;
    APIService::getInstance().API_ENDPOINT = backend.Url();
    backend.Answer(200, R"({"success": 1, "data": {"timestamp": "1700000000000"}})");
    MyTimeManager::ReloadServerTime();
    ASSERT_TRUE(RunUntil([] { return MyTimeManager::IsSynced(); }));

    EXPECT_FALSE(CheckComeback());
    // Pausing stores the time of leaving. Were the server's 2023 date stored here, the next check
    // would set it against the device's 2025 date and see more than a year of absence.
    MyFirebase::getInstance().OnApplicationPause(true);
    GetClock().Advance(TimeSpan::FromMinutes(1));
    EXPECT_FALSE(CheckComeback()) << "a minute away";
    // Ends the world while the local backend still exists, since that goes out of scope before the
    // fixture is torn down.
    EndWorld();
}

TEST_F(ComebackTest, AnEmptyGiftIsNeverGranted) {
    SetConfig("comeback_reward", "");
    EXPECT_EQ(GiftBundle(), nullptr);
}

class ComebackDefaultsTest : public DataTest {
protected:
    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(ComebackDefaultsTest, WithoutItsSettingTheGiftIsRubiesAndAWoodKey) {
    const Shared<OfferData> gift = GiftBundle();
    ASSERT_TRUE(gift);
    EXPECT_EQ(std::tuple(gift->ruby, gift->keys.GetOr("wood"), gift->keys.GetOr("silver")), std::tuple(100, 1, 0));
}

}  // namespace
