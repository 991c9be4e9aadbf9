/*
 * Drives the helpers around the player's save, missions, alchemy stones, settings and the debug
 * log through edge values such as limits, malformed names and a restart. Tests that need a save
 * create a player first; the others set the shared services and singletons directly before they
 * call the helper.
 */
#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "data/challenge/daily_challenge_data.h"
#include "data/save/db_user_property.h"
#include "foundation/constants.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/alchemy_perks.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/materials.h"
#include "foundation/util/simple_log.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "support/data_test.h"

namespace {

using GameHelpers = DataTest;

TEST_F(GameHelpers, CountersStayBetweenZeroAndTheirLimit) {
    DBGameData& save = *CreatePlayer();
    MyUtils::AddMaterial(save, "belt", 3);
    MyUtils::AddMaterial(save, "belt", -5);
    // 3 - 5 would be -2, but the count stops at 0.
    EXPECT_EQ(MyUtils::GetMaterial(save, "belt"), 0);
    MyUtils::SetElement(save, 1000, INT32_MAX);
    // One more than INT32_MAX would overflow, so the sum has to be held at the limit.
    MyUtils::AddElement(save, 1000, 1);
    EXPECT_EQ(save.data->element.at("element_1000"), INT32_MAX);
}

TEST_F(GameHelpers, StaminaDayAndRuleTexts) {
    EXPECT_EQ(GameUtils::GetMaxStamina(), 30);
    // The boost counts without its fraction: 30 + 5 = 35.
    CreatePlayer()->data->bp_boost["energy_add"] = 5.9f;
    EXPECT_EQ(GameUtils::GetMaxStamina(), 35);

    GetClock().Set(DateTime(2025, 3, 12, 23, 59, 30));
    EXPECT_EQ(GameUtils::GetTimeRemainIndayInSeconds(), 30);
    EXPECT_THAT(GameUtils::GetAdvantageText(DailyChallengeAdvantage::ATKUp), testing::HasSubstr(" 30% "));
    EXPECT_EQ(MyUtils::GetStatValueFormat("skill_dmg", 0.25f), "25%");
}

TEST_F(GameHelpers, MissionsCompareAsNumbers) {
    // True means that the first mission is the later one. As strings "3_10" would sort before
    // "3_9", so the parts are compared as numbers, the one before the underscore first.
    EXPECT_TRUE(MyUtils::CompareMission("3_10", "3_9"));
    EXPECT_TRUE(MyUtils::CompareMission("4_1", "3_9"));
    EXPECT_TRUE(MyUtils::CompareMission("x", ""));
    EXPECT_FALSE(MyUtils::CompareMission("3_5", "3_5"));
    EXPECT_FALSE(MyUtils::CompareMission("x_1", "3_1"));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(GameHelpers, AStoneOwnsTheStepsUpToItsRarity) {
    const auto stone = MakeShared<AlchemyStoneModel>();
    stone->m_ListPerks = MakeShared<ListEquipmentPerkModel>();
    int step = 0;
    for (const char* name : {"BonusATKFlat", "BonusATK", "Lifesteal", "BonusATKFlat", "BonusHPFlat", "Thorns"}) {
        stone->m_ListPerks->AtStep(step++) = ShareCopy(EquipmentPerkModel{name, 10});
    }
    stone->m_Rarity = 3;
    // Each perk is worth 10, so 20 means that two of them count towards the main stats at rarity
    // 3. Rarity 99 lies far beyond the six steps: the sum then takes in the whole list, where
    // three count, and must not read past its end.
    EXPECT_EQ(GameUtils::GetMainAlchemyStats(*stone), 20);
    EXPECT_EQ(GameUtils::GetAlchemyPerksModel(stone).size(), 1u);
    stone->m_Rarity = 99;
    EXPECT_EQ(GameUtils::GetMainAlchemyStats(*stone), 30);
}

TEST_F(GameHelpers, ALowBatteryOnlySetsTheFrameRateUntilThePlayerChooses) {
    Services::Get<Device>().m_BatteryLevel = 0.1f;
    GameSetting::getInstance().LoadSetting();
    EXPECT_EQ(GameSetting::getInstance().FPS_MODE, 0);
    GameSetting::getInstance().SaveSetting_FPS(1);
    GameSetting::getInstance().SaveSetting_ShakeCam(true);
    GameSetting::getInstance().SaveSetting_Music(false);

    Restart();
    // The battery is low again, so only the saved choice can keep the mode at 1.
    Services::Get<Device>().m_BatteryLevel = 0.1f;
    const GameSetting& settings = GameSetting::getInstance();
    EXPECT_EQ(settings.FPS_MODE, 1);
    // SOUND was not saved above, so it shows its default beside the two stored values.
    EXPECT_TRUE(settings.SHAKE_CAM && settings.SOUND && !settings.MUSIC);
}

TEST_F(GameHelpers, StoredOptionsAreOnAboveZero) {
    Preferences& preferences = Services::Get<Preferences>();
    // -1 and 0 both read as off and 2 as on, while JOYSTICK_TYPE is a plain number and keeps its
    // 5.
    preferences.SetInt("setting_SOUND", -1);
    preferences.SetInt("setting_VIBRATION", 2);
    preferences.SetInt("setting_SHOW_TEXT_DAM", 0);
    preferences.SetInt("setting_JOYSTICK_TYPE", 5);
    GameSetting& settings = GameSetting::getInstance();
    settings.LoadSetting();
    EXPECT_FALSE(settings.SOUND);
    EXPECT_TRUE(settings.VIBRATION);
    EXPECT_FALSE(settings.SHOW_TEXT_DAM);
    EXPECT_EQ(settings.JOYSTICK_TYPE, 5);
    EXPECT_TRUE(settings.ANIM_UI && !settings.CONFIRM_PURCHASE) << "unstored options keep their defaults";
}

TEST_F(GameHelpers, TheDebugLogNeedsBothSwitches) {
    Constants::Get().SHOW_LOG = true;
    // SHOW_LOG alone is not enough, so this text must not reach the log.
    SimpleLog::Log("unheard");
    Constants::Get().TEST_MODE = true;
    // Each argument is followed by a space, the last one included, and nullptr is written as null.
    SimpleLog::Log(1, nullptr, "x");
    EXPECT_THAT(LogLines(), testing::AllOf(testing::Contains("1 null x "), testing::Not(testing::Contains("unheard"))));
}

}  // namespace
