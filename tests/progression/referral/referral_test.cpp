/*
 * Exercises referral codes, reward tiers, the invitation text and the progress bar. The code tests
 * send real requests to a local backend on which a friend and the device player both have
 * accounts, and the token set last decides who is asking. Answers arrive through callbacks, so the
 * helpers run the game until the callback has fired and then return a plain value. Restarts in
 * between prove that rewards and claims were saved and not merely held in memory.
 */
#include "backend/api/api_service.h"
#include "backend/api/endpoints/account.h"
#include "backend/api/player_token.h"
#include "data/account/account_claims.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/save/progress.h"
#include "engine/assets/package.h"
#include "local_backend/local_backend.h"
#include "platform/share_sheet.h"
#include "progression/referral/refer_friend_manager.h"
#include "progression/referral/referral_rules.h"
#include "support/data_test.h"

namespace {

using namespace DBHelper;

// Two accounts on one local backend over real HTTP: the friend's, and the device player's.
class ReferralTest : public DataTest {
protected:
    // The address must be set before the accounts are created, since that already sends requests.
    // The device player's token goes in last, so later requests are made in that player's name.
    ReferralTest()
        : m_Backend({.dataFolder = Folder(), .shippedTables = Package::Folder() / "vrk_database.db", .content = "{}"}) {
        APIService::getInstance().API_ENDPOINT = m_Backend.Address();
        m_Game = CreatePlayer();
        m_Friend = Account("friend-1");
        m_Own = Account(kPlayerId);
        APIHelper::SetPlayerToken(m_Own.token);
    }
    // The destructor body runs before the members are destroyed, so the world ends while the
    // backend still exists.
    ~ReferralTest() override { EndWorld(); }

    struct Made {
        std::string token;
        std::string code;
    };
    // The callback writes to locals by reference, so the function must not return before it has
    // run. A refused request leaves token and code empty.
    Made Account(const std::string& uid) {
        Made made;
        bool done = false;
        APIService::V2_CreatePlayer({.uid = uid, .name = uid, .os_type = "android"},
                                    [&](bool success, int, const Shared<V2_CreatePlayerResponse>& answer) {
                                        if (success) made = {answer->data->token, answer->data->player->refer_code};
                                        done = true;
                                    });
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return made;
    }
    // The optional tells "no answer yet" from an answer that is null, which is how a refused code
    // comes back.
    Shared<BaseRewardData> Enter(const std::string& code) {
        std::optional<Shared<BaseRewardData>> answer;
        ReferralRules::EnterCode(code, [&](Shared<BaseRewardData> reward) { answer = reward; });
        EXPECT_TRUE(RunUntil([&] { return answer.has_value(); }));
        return answer.value_or(nullptr);
    }
    // Gives -1 when no answer came, so a failed wait cannot pass for zero friends.
    int Count() {
        std::optional<int> count;
        ReferFriendManager::getInstance().GetReferredFriend([&](bool, int friends) { count = friends; });
        EXPECT_TRUE(RunUntil([&] { return count.has_value(); }));
        return count.value_or(-1);
    }

    LocalBackend m_Backend;
    Shared<DBGameData> m_Game;
    Made m_Friend, m_Own;
};

TEST_F(ReferralTest, AFriendsCodePaysOnceAndCountsForTheFriend) {
    ASSERT_FALSE(m_Friend.code.empty());
    const int64_t rubies = m_Game->ruby;
    // None of the three refusals may use up the player's one chance to enter a code, which the
    // check after them confirms.
    EXPECT_EQ(Enter("NOT-A-CODE"), nullptr);
    EXPECT_EQ(Enter(m_Own.code), nullptr) << "nobody refers themselves";
    EXPECT_EQ(Enter(""), nullptr);
    EXPECT_EQ(m_Game->ruby, rubies);
    EXPECT_TRUE(ReferralRules::CanEnterCode());

    const Shared<BaseRewardData> reward = Enter(m_Friend.code);
    ASSERT_TRUE(reward);
    EXPECT_EQ(reward->ruby, 200);
    // The game is loaded again from disk here, so the balance and the code below are the saved
    // ones. The backend's address is then set once more for the requests that follow.
    Restart();
    APIService::getInstance().API_ENDPOINT = m_Backend.Address();
    EXPECT_EQ(GetGameData()->ruby, rubies + 200) << "the rubies and the code are on disk together";
    EXPECT_EQ(GetPlayer()->referral_by, m_Friend.code);
    EXPECT_FALSE(ReferralRules::CanEnterCode());
    EXPECT_EQ(Enter(m_Friend.code), nullptr);

    // The token is still the device player's, who has referred nobody. With the friend's token the
    // same question gives 1, for the single code that was accepted.
    EXPECT_EQ(Count(), 0);
    APIHelper::SetPlayerToken(m_Friend.token);
    EXPECT_EQ(Count(), 1) << "the friend sees one referred";
}

TEST_F(ReferralTest, AReachedTierPaysAllItsEntriesOnce) {
    const auto tiers = AddRows<DBReferralRewardsConfig>(R"([
        {"reward_id": 1, "goal": 1, "rewards": [{"item_type": "ruby", "amount": 100}, {"item_type": "gold", "amount": 50}]},
        {"reward_id": 2, "goal": 3, "rewards": [{"item_type": "ruby", "amount": 400}]}])");
    EXPECT_FALSE(CanShowReferralRewardsNoti());
    // Sets the friend count directly, with no request: 1 reaches the first tier and falls short of
    // the second, which needs 3.
    ReferFriendManager::getInstance().m_CountReferredFriend = 1;
    EXPECT_TRUE(CanShowReferralRewardsNoti());
    const int64_t rubies = m_Game->ruby, gold = m_Game->gold;
    EXPECT_FALSE(ReferralRules::ClaimTier(tiers[1]).Result()) << "three friends are needed";
    ASSERT_TRUE(ReferralRules::ClaimTier(tiers[0]).Result());
    // A second claim of the same tier must fail. The totals after the restart would show a double
    // payment as 200 rubies and 100 gold.
    EXPECT_FALSE(ReferralRules::ClaimTier(tiers[0]).Result());
    Restart();
    EXPECT_EQ(std::tuple(GetGameData()->ruby, GetGameData()->gold), std::tuple(rubies + 100, gold + 50));
    EXPECT_TRUE(Progress().IsClaimedReferralReward(1));
}

TEST_F(ReferralTest, TheInvitationCarriesTheCodeAndBothStorePages) {
    // The share sheet keeps the texts it was given, so the invitation can be read back. The code
    // appears twice, once for the reader and once inside the Android link.
    ReferFriendManager::InviteInstall("ABC123");
    const std::vector<std::string>& shared = Services::Get<ShareSheet>().SharedTexts();
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_THAT(shared[0], testing::StartsWith("Install Gorvask and enter my code ABC123 to get rewards. \nAndroid: "));
    EXPECT_THAT(shared[0], testing::HasSubstr("utm_source=refer_friend&utm_campaign=referral&utm_medium=ABC123"));
    EXPECT_THAT(shared[0], testing::HasSubstr(" \niOS: "));
}

TEST(ReferralBarTest, TheBarFillsFromTheFirstFriendAndTheListScrollsOnward) {
    // The first friend stands at the start of the bar, so 3 friends on 5 rows fill 2 of 4 gaps, or
    // 0.5, and more than 5 stay at 1. The scroll falls from 1 to 0 in steps of 1/6 for 5 rows and
    // reaches 0 at 7 friends. A single row has no gap to divide by and must come out full.
    struct Case {
        int friends, rows;
        float fill, scroll;
    } cases[] = {{0, 5, 0, 1}, {1, 5, 0, 1}, {3, 5, 0.5f, 1 - 2.0f / 6}, {5, 5, 1, 1 - 4.0f / 6},
                 {7, 5, 1, 0}, {1, 1, 1, 1}};
    for (const Case& each : cases) {
        EXPECT_FLOAT_EQ(ReferralRules::BarFill(each.friends, each.rows), each.fill) << each.friends;
        EXPECT_FLOAT_EQ(ReferralRules::ScrollTarget(each.friends, each.rows), each.scroll) << each.friends;
    }
}

}  // namespace
