/*
 * Checks how config text turns into numbers, booleans and lists, and which values remain once
 * their rows or the running game are gone. Tests write rows with SetConfig, then read them through
 * DBHelper or let LoadInitValues copy them into the fields of GameConfigManager. The preferences
 * test writes values, restarts and reads them back, moving the clock in between.
 */
#include "data/config/build_configs.h"
#include "data/config/config_values.h"
#include "data/config/db_game_config.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "engine/time/time.h"
#include "platform/files.h"
#include "support/data_test.h"

namespace {

using Config = DataTest;

TEST_F(Config, NumbersParseByFixedRules) {
    // No case parses to 99, so a result of 99 means the text was refused. The whole-number read
    // takes digits with an optional sign and outer blanks. The float read also takes a point,
    // commas that it drops ("1,5" is 15), exponents, and brackets or a trailing minus for
    // negatives.
    constexpr int kDefault = 99;
    const std::tuple<const char*, int, float> cases[] = {
        {" 700 ", 700, 700},
        {"+7", 7, 7},
        {"700.0", kDefault, 700},
        {"1,5", kDefault, 15},
        {"2e3", kDefault, 2000},
        {"(4)", kDefault, -4},
        {"4-", kDefault, -4},
        {"3000000000", kDefault, 3e9f},
        {"1e60", kDefault, kDefault},
        {"", kDefault, kDefault},
        {"0x10", kDefault, kDefault},
        {"many", kDefault, kDefault},
        {" -infinity", kDefault, -INFINITY},
        {"inf", kDefault, kDefault},
    };
    for (const auto& [text, whole, number] : cases) {
        SetConfig("key", text);
        EXPECT_EQ(DBHelper::GetConfigInt("key", kDefault), whole) << text;
        EXPECT_EQ(DBHelper::GetConfigFloat("key", kDefault), number) << text;
        EXPECT_EQ(DBHelper::GetConfigString("key", "default"), text);
    }
    SetConfig("key", "NaN");
    EXPECT_TRUE(std::isnan(DBHelper::GetConfigFloat("key", kDefault)));
    // The row is stored under "key", so "KEY" finds nothing: the lookup minds case.
    EXPECT_EQ(DBHelper::GetGameConfigString("KEY", "default"), std::pair(false, std::string("default")));
    EXPECT_EQ(DBHelper::GetConfigSetName(), "null");
}

TEST_F(Config, SomeValuesOutliveTheirRowsAndOthersDoNot) {
    SetConfig("cf_save_me_story_max", "2.9");
    SetConfig("cf_save_me_endless_max", "lots");
    SetConfig("cf_enable_hire_hero", "-1");
    SetConfig("cf_bp_reclaim_ad", "0.5");
    SetConfig("cf_hero_speed_iced", "0.9");
    SetConfig("cf_daily_challenge_chest_rule", "1");
    SetConfig("enable_event_tracking", "a,,b");
    GameConfigManager& config = GameConfigManager::getInstance();
    config.LoadInitValues();
    EXPECT_EQ(config.CF_SAVE_ME_ENDLESS_MAX, 3);
    EXPECT_FALSE(config.CF_ENABLE_HERO_FOR_HIRE);
    EXPECT_TRUE(config.CF_BP_RECLAIM_AD);
    EXPECT_EQ(config.CF_HERO_DECREASE_SPEED_ICE, 0.9f);
    EXPECT_THAT(config.ENABLE_EVENTS, testing::ElementsAre("a", "", "b"));

    // With the rows gone, a second load keeps the story limit at 2, cut down from "2.9", while the
    // ice speed falls back from 0.9 to 0.5.
    DBHelper::SaveConfigs(Rows<DBGameConfig>());
    config.LoadInitValues();
    EXPECT_EQ(config.CF_SAVE_ME_STORYMODE_MAX, 2);
    EXPECT_EQ(config.CF_HERO_DECREASE_SPEED_ICE, 0.5f);
    EXPECT_EQ(config.CF_DAILY_CHALLENGE_CHEST_RULE, DailyChallengeChestRule::Round);
}

TEST_F(Config, PreferencesSurviveARestart) {
    using namespace GamePlayerPrefs;
    EXPECT_EQ(CheckLastTime("ad"), -1);
    EXPECT_TRUE(IsShouldReloadPlayerData());
    GetClock().SetZoneOffset(TimeSpan::FromHours(7));
    SetLastTimeNow("ad");
    SetDate("day", DateTime(2024, 2, 29, 1, 2, 3));
    SetDouble("time", 1741773600.125);
    SetString("word", "soon");
    SetString(PREF_GAME_PLAYER_TOKEN, "open-sesame");
    GameConfigManager::getInstance().SetFPSMode(FPSMode::FPS30);
    Restart();

    // Elapsed time is given in whole seconds, cut and not rounded: 90.9 gives 90.
    GetClock().Advance(TimeSpan::FromSeconds(90.9));
    EXPECT_EQ(CheckLastTime("ad"), 90);
    EXPECT_EQ(GetDate("day"), DateTime(2024, 2, 29, 1, 2, 3));
    EXPECT_EQ(GetDouble("time"), 1741773600.125);
    // The key exists but holds "soon", so the result is 0 and not the 5 passed as default.
    EXPECT_EQ(GetDouble("word", 5), 0);
    EXPECT_EQ(GetString(PREF_GAME_PLAYER_TOKEN), "open-sesame");
    EXPECT_THAT(Files::Read(Folder() / "preferences.json").value(), Not(testing::HasSubstr("sesame")));
    GameConfigManager::getInstance().SetupFPS();
    EXPECT_EQ(Time::TargetFrameRate(), 30);
    ClearAll();
    EXPECT_EQ(GetString(PREF_GAME_PLAYER_TOKEN), "");
}

TEST_F(Config, TheShippedBuildSettingsLoad) {
    EXPECT_EQ(BuildConfigs::NullableInstance()->AdjustSecrets.size(), 5u);
}

}  // namespace
