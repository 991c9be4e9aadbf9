#include "progression/comeback/comeback_utils.h"

#include "data/config/game_player_prefs.h"
#include "data/rewards/offer_data.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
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

    Shared<DBGameData> m_Game = CreatePlayer();
};

TEST_F(ComebackTest, TheGiftIsEarnedByAWeekAwayCountedFromTheLastTest) {
    EXPECT_FALSE(CheckComeback()) << "the first test stores the time";
    GetClock().Advance(TimeSpan::FromMinutes(7 * 24 * 60 - 1));
    EXPECT_FALSE(CheckComeback()) << "a minute short";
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

TEST_F(ComebackTest, AnEmptyGiftIsNeverGranted) {
    SetConfig("comeback_reward", "");
    EXPECT_EQ(GiftBundle(), nullptr);
}

}  // namespace
