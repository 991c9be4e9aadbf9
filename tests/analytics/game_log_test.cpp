/*
 * Checks what the game reports about a player by reading the traces left behind: lines in the
 * analytics and attribution files, requests received by a local host, and counters and tasks in
 * the save. The fixture lists the events that may pass, switches the game log on and creates a
 * player; a test then prepares state, makes its calls and reads the result. Work from another
 * thread or bound for the host needs frames to run, so those tests advance frames or seconds
 * before they look. The last two tests cover the size-limited line file by itself.
 */
#include <fstream>

#include "analytics/acquisition/quillon_game_ua.h"
#include "analytics/attribution/my_adjust.h"
#include "analytics/log/hero_log.h"
#include "analytics/log/player_properties.h"
#include "analytics/log/shop_log.h"
#include "analytics/tracking/game_time.h"
#include "analytics/tracking/game_tracking.h"
#include "data/config/build_configs.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/offers/purchase_reward.h"
#include "data/save/db_game_data.h"
#include "data/save/db_user_property.h"
#include "foundation/constants.h"
#include "foundation/log/game_log_listeners.h"
#include "platform/analytics_service.h"
#include "platform/app_store.h"
#include "platform/attribution_service.h"
#include "platform/preferences.h"
#include "support/analytics_spy.h"
#include "support/data_test.h"
#include "support/file_host.h"

namespace {

// A purchase as a real store hands it back, validated, which the stand-in store never does.
PurchaseItemData StorePurchaseOf(const std::string& productId, double price) {
    // The transaction id follows from the product id, "pack" giving "t-pack", so two purchases of
    // one product share an id.
    return {.iap_id = productId,
            .receipt = "receipt",
            .price = price,
            .isoCode = "USD",
            .transactionId = "t-" + productId,
            .validPurchase = true};
}

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class GameLogTest : public DataTest {
protected:
    GameLogTest() {
        // The filter for the tests below. The plain "revive_gem" is absent on purpose of the
        // milestone test: it is logged there, yet only its _x2 and _x4 forms may reach the
        // service.
        GameConfigManager::getInstance().ENABLE_EVENTS = {"run_start", "revive_gem_x2", "revive_gem_x4", "first_iap",
                                                          "app_open"};
        TKGameLog::SetAvailable(true, 3);
    }

    // Events, properties and the user id share one file, in the order they were written, so a test
    // can check them against each other.
    static std::vector<std::string> Sent() { return Services::Get<AnalyticsService>().m_File.ReadLines(); }

    // The configuration has to be filled in before StartAdjust runs. Both purchase tokens get the
    // same text, so one search of the log covers them both.
    static AttributionService& StartAttribution() {
        BuildConfigs& configs = *BuildConfigs::NullableInstance();
        configs.AdjustSecrets = {1, 2, 3, 4, 5};
        configs.AdjustIAPToken = configs.AdjustIAPValidatedToken = "secret-token";
        MyAdjust::StartAdjust();
        return Services::Get<AttributionService>();
    }

    Shared<DBGameData> m_Save = CreatePlayer();
    // Bound to the record inside m_Save, so it must stay declared after it: members are
    // initialised in the order of their declaration.
    DBUserProperty& m_Progress = *m_Save->data;
};

TEST_F(GameLogTest, OnlyListedEventsAndPropertiesLeaveAndOnlyOnceTheServiceIsUp) {
    // The fixture has already switched the log on. The event logged while it is off is dropped,
    // not kept for later: the expected output has a single run_start, the one with parameters.
    TKGameLog::SetAvailable(false);
    TKGameLog::LogEvent("run_start");
    TKGameLog::SetAvailable(true);
    TKGameLog::LogEvent("room_clear");
    // Numbers are written bare, while a bool becomes the quoted text "True".
    TKGameLog::LogEvent("run_start", {{"world", 3}, {"ratio", 1.5f}, {"won", true}});
    TKGameLog::SetFirebaseUserProperty("exp", "9");
    TKGameLog::SetFirebaseUserProperty("gold", "7");
    EXPECT_THAT(Sent(), ElementsAre(R"({"event":"run_start","parameters":{"world":3,"ratio":1.5,"won":"True"}})",
                                    R"({"property":"gold","value":"7"})"));
}

TEST_F(GameLogTest, TheStandingPropertiesOfASignedInPlayerLeaveButNotTheLocalOnes) {
    GamePlayerPrefs::SetString("config_test", "set_b");
    m_Save->gold = 7;
    m_Progress.item_collected = 4;
    // Both arguments are default-constructed, yet the gold expected below is the 7 set on m_Save:
    // the call falls back on the signed-in player.
    TKGameLog::SetFirebaseUserProperty(Shared<DBPlayer>(), Shared<DBGameData>());
    const std::vector<std::string> sent = Sent();
    EXPECT_THAT(sent, Contains(R"({"property":"player_id","value":"player-1"})"));
    EXPECT_THAT(sent, Contains(R"({"property":"config_set_name","value":"set_b"})"));
    EXPECT_THAT(sent, Contains(R"({"property":"gold","value":"7"})"));
    EXPECT_EQ(sent.back(), R"({"user":"player-1"})");
    EXPECT_THAT(sent, Not(Contains(HasSubstr(R"("exp")"))));
    EXPECT_THAT(sent, Not(Contains(HasSubstr("item_collected"))));
}

TEST_F(GameLogTest, TheLastEventTextHoldsTheNewestNamesThatFit) {
    std::string last;
    Services::Get<GameLogListeners>().onUserProperty = [&](std::string_view, std::string_view value) { last = value; };
    // The oldest name drops out, leaving the three newest, and "asset_change" leaves no trace in
    // the text. A single name of 35 characters does not fit at all, so the text becomes empty.
    for (const char* name : {"old", "a", "bb", "asset_change", "ccc"}) TKGameLog::LogEvent(name);
    EXPECT_EQ(last, "a|bb|ccc");
    TKGameLog::LogEvent(std::string(35, 'x'));
    EXPECT_EQ(last, "");
}

TEST_F(GameLogTest, RepeatedPaymentsReachTheirMilestonesOnce) {
    // Payments 2 and 4 each send one event. Payments 5 and 6 lie beyond the second milestone and
    // must not send it again.
    for (int time = 1; time <= 6; ++time) TKGameLog::LogEvent("revive_gem", {{"time", time}});
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"(_x2","parameters":{"time":2})"), HasSubstr("revive_gem_x4")));
}

TEST_F(GameLogTest, AdsAndPurchasesCountTowardsTheirPartOfTheFirstWeek) {
    const PurchaseItemData purchase = StorePurchaseOf("pack", 9.99);
    // The days sit on both sides of each limit. Day 3 counts towards D3, days 4 and 7 towards D7
    // and day 8 towards neither, which gives the 1 and 2 expected below beside a total of 4. The
    // two parts do not overlap, or D7 would read 3.
    for (const int day : {3, 4, 7, 8}) {
        m_Progress.login_day_count = day;
        // Set anew in each pass, since a purchase of 10 clears it. The amount passed as the last
        // argument decides: the purchase itself says 9.99 on day 8 too.
        m_Progress.count_win_after_purchase_10_usd = 5;
        GameTracking::TrackRewardAds("test");
        GameTracking::TrackPurchase(m_Save, 1, "shop", purchase, day == 8 ? 10 : 9.99f);
        EXPECT_EQ(m_Progress.count_win_after_purchase_10_usd, day == 8 ? 0 : 5);
    }
    EXPECT_EQ(std::tie(m_Progress.ad_watched, m_Progress.count_ad_video_D3, m_Progress.count_ad_video_D7),
              std::tuple(4, 1, 2));
    EXPECT_EQ(std::tie(m_Progress.purchase_count, m_Progress.count_iap_D3, m_Progress.count_iap_D7),
              std::tuple(4, 1, 2));
    EXPECT_THAT(Sent(), Contains(HasSubstr("first_iap")).Times(1));
}

TEST_F(GameLogTest, AttributionHearsOfPurchasesButNotOfATestersAndNeverLogsAToken) {
    AttributionService& service = StartAttribution();
    Constants::Get().SHOW_LOG = true;
    MyAdjust::LogStorePurchase(StorePurchaseOf("pack", 2));
    TKGameLog::LogEvent("room_start");
    // The same purchase made in test mode must add no line, so the file still holds one validation
    // and one revenue entry.
    Constants::Get().TEST_MODE = true;
    MyAdjust::LogStorePurchase(StorePurchaseOf("pack", 2));
    EXPECT_THAT(service.m_File.ReadLines(), ElementsAre(HasSubstr("iap_validate"), HasSubstr(R"("revenue":2)")));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("secret-token"))));
}

TEST_F(GameLogTest, AnAttributionFromAnotherThreadIsLoggedInTheNextFrame) {
    AttributionService& service = StartAttribution();
    // The join makes sure the announcement is over before the first check. The empty result
    // therefore shows that the report waits for a frame, not that the thread was slow.
    std::thread([&] { service.Announce(Attribution{.network = "Organic"}); }).join();
    EXPECT_THAT(Sent(), IsEmpty());
    RunFrames();
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr(R"("source":"Organic")")));
}

TEST_F(GameLogTest, APurchaseIsSentToAcquisitionUntilTheServerAcceptsIt) {
    FileHost host;
    QuillonGameUA& kit = QuillonGameUA::getInstance();
    kit.ua_host = host.Url();
    const PurchaseItemData purchase = StorePurchaseOf("pack", 2);
    TKGameLog::LogPurchaseEvent("test", {}, purchase);
    EXPECT_THAT(host.TakeRequests(), IsEmpty()) << "the kit is off";

    kit.ENABLE_QUILLON_UA = true;
    kit.InitSDK("game", "token");
    TKGameLog::LogPurchaseEvent("test", {}, purchase);
    // The host has no answer for /iap yet, so the purchase stays pending and is posted again. Once
    // the answer with status 1 is in place the posts stop, three in all, and no preference named
    // after the transaction ("t-pack") may remain.
    RunSeconds(11);
    host.Put("/iap", R"({"status": 1})");
    RunSeconds(30);
    EXPECT_THAT(host.TakeRequests(), ElementsAre("POST /iap", "POST /iap", "POST /iap"));
    EXPECT_FALSE(Services::Get<Preferences>().HasKey(purchase.transactionId));
}

TEST_F(GameLogTest, ATestersPurchaseStillQueuesItsExtraRewardsButReachesNoAcquisitionServer) {
    FileHost host;
    QuillonGameUA& kit = QuillonGameUA::getInstance();
    kit.ua_host = host.Url();
    kit.ENABLE_QUILLON_UA = true;
    AddRows<DbPurchaseReward>(R"({"iap_id": "pack", "type": 0, "reward_list": "Gold:100"})");
    m_Progress.is_tester = 1;
    TKGameLog::LogPurchaseEvent("test", {}, StorePurchaseOf("pack", 2));
    EXPECT_THAT(Sql("select name_code from DBUpdateTask"), HasSubstr("task_update_purchase_reward"));
    RunSeconds(1);
    EXPECT_THAT(host.TakeRequests(), IsEmpty());
}

// The report of an unlocked skin reads the account's age from the progress record: a save without one sends nothing.
TEST_F(GameLogTest, AnUnlockedSkinIsReportedOnlyWithTheSavesProgressRecord) {
    AnalyticsSpy spy;
    // A copy loses its record while m_Save keeps its own, which the second call and m_Progress
    // still need.
    DBGameData bare = *m_Save;
    bare.data = nullptr;
    TKGameLog::LogUnlockSkin(bare);
    EXPECT_THAT(spy.Events("unlock_skin"), IsEmpty());
    TKGameLog::LogUnlockSkin(*m_Save);
    EXPECT_EQ(spy.Events("unlock_skin").size(), 1u);
}

TEST_F(GameLogTest, TheAccountsAgeCountsWholeFramesTowardsZero) {
    // An age of 200 minutes holds three whole frames of 60. With a frame of 0 the result is the
    // age in seconds, 200 * 60 = 12000.
    m_Progress.init_time = WallClock::UtcNow() - TimeSpan::FromMinutes(200);
    EXPECT_EQ(GameTime::GetTimeFrameNowString(60), "game_time_3");
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(0), 12000);
    // The clock now stands 90 minutes before init_time. -90 / 60 is -1.5, which is cut to -1;
    // rounding down would give -2.
    GetClock().Advance(TimeSpan::FromMinutes(-290));
    EXPECT_EQ(GameTime::GetTimeFrameNowMin(60), -1);
}

TEST_F(GameLogTest, ALineFileStaysWithinItsLimit) {
    LineFile file(Folder() / "lines", 100);
    // The numbers come to 2890 digits, far more than the two files may hold together (2 * 100), so
    // old lines must be discarded while the newest survives.
    for (int i = 0; i < 1000; ++i) file.Append(std::to_string(i));
    EXPECT_EQ(file.ReadLines().back(), "999");
    EXPECT_LE(file_size(Folder() / "lines") + file_size(Folder() / "lines.old"), 200u);
}

// The analytics and attribution logs name the player: the owner's alone, also when an older build left one readable.
TEST_F(GameLogTest, ALineFileIsTheOwnersAlone) {
    const auto path = Folder() / "lines";
    std::ofstream(path) << "older\n";
    permissions(path, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                          std::filesystem::perms::others_read);
    {
        // The 100 numbers pass the limit, so "lines.old" comes into being as well. Both files must
        // then have exactly read and write for the owner, which means that the execute bit granted
        // above has to go too.
        LineFile file(path, 100);
        for (int i = 0; i < 100; ++i) file.Append(std::to_string(i));
        file.ReadLines();
    }
    for (const auto& written : {path, Folder() / "lines.old"})
        EXPECT_EQ(status(written).permissions() & std::filesystem::perms::all,
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << written;
}

}  // namespace
