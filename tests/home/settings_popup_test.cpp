#include <gtest/gtest.h>

#include "data/config/build_configs.h"
#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "foundation/events/game_event.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/game_setting.h"
#include "foundation/text/language_utils.h"
#include "home/settings/popup_language.h"
#include "home/settings/popup_settings.h"
#include "platform/link_opener.h"
#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class SettingsPopupTest : public WithUi<DataTest> {
protected:
    SettingsPopupTest() { CreatePlayer(); }
};

TEST_F(SettingsPopupTest, TheMusicSwitchIsStoredUnderItsSettingKey) {
    PopupSettings::ShowSettings(false);
    RunSeconds(0.5f);
    ASSERT_TRUE(SoundManager::GetMusicOn());
    Tap("SettingMusicToggle");
    EXPECT_FALSE(SoundManager::GetMusicOn());
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_MUSIC", 1), 0);
    EXPECT_EQ(GamePlayerPrefs::GetInt("setting_SOUND", 1), 1);
    Tap("SettingMusicToggle");
    EXPECT_TRUE(SoundManager::GetMusicOn());
}

// The chat's remote key has no default of its own: the build's chat address stands in while it is empty.
TEST_F(SettingsPopupTest, TheChatButtonOpensTheBuildsChatAddress) {
    PopupSettings::ShowSettings(false);
    RunSeconds(0.5f);
    Tap("PopupSettings/BtnDiscord");
    const std::vector<std::string>& opened = Services::Get<LinkOpener>().Opened();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back(), BuildConfigs::NullableInstance()->URL_DISCORD);
}

// The back key closes an open list first, and only then the settings.
TEST_F(SettingsPopupTest, TheBackKeyClosesAnOpenListBeforeTheSettings) {
    PopupSettings::ShowSettings(false);
    RunSeconds(0.5f);
    Tap("SettingJoystickList");
    ASSERT_TRUE(IsShown("SettingJoystickList/Option2"));
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("SettingJoystickList/Option2"));
    EXPECT_TRUE(IsShown("SettingJoystickList"));
    PressKey(Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("SettingJoystickList"));
}

// Texts that are read from the stored language, such as the tutorial's, follow the choice too.
TEST_F(SettingsPopupTest, ChoosingALanguageStoresItAndTellsOpenScreens) {
    int told = 0;
    Node& listener = Node::Create("Listener");
    MessageBus::AddReceiver(&listener, GameEvent::EVENT_LOCALIZE_CHANGE, [&told] { ++told; });
    GamePlayerPrefs::SaveLocalize("xx");
    PopupLanguage::getInstance().Show();
    RunSeconds(0.5f);
    Tap("Lang_en");
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "en");
    EXPECT_EQ(Services::Get<Translations>().Language(), "en");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(IsShown("PopupLanguage"));
}

// What is on screen turns Portuguese at the tap, the language popup's own list included, and the next start, which
// applies the stored choice, shows it again on the screens that are already open.
TEST_F(SettingsPopupTest, PortugueseShowsAtOnceAndAgainAfterARestart) {
    SetConfig("lang_name_en", "English");
    SetConfig("lang_name_pt", "Português");
    PopupSettings::ShowSettings(false);
    RunSeconds(0.5f);
    ASSERT_THAT(TextOf("PopupSettings"), testing::AllOf(testing::HasSubstr("Settings"), testing::HasSubstr("English")));
    Tap("BtnLanguage");
    RunSeconds(0.5f);
    EXPECT_EQ(TextOf("Lang_pt"), "Português");
    Tap("Lang_pt");
    RunSeconds(0.5f);
    EXPECT_FALSE(IsShown("PopupLanguage"));
    const auto portuguese = testing::AllOf(testing::HasSubstr("Configurações"), testing::HasSubstr("Música"),
                                           testing::HasSubstr("Português"), testing::Not(testing::HasSubstr("Music")));
    EXPECT_THAT(TextOf("PopupSettings"), portuguese);
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "pt");

    Restart();
    PopupSettings::ShowSettings(false);
    RunSeconds(0.5f);
    ASSERT_EQ(Services::Get<Translations>().Language(), "en");
    LanguageUtils::UseStoredLanguage();
    RunFrames();
    EXPECT_EQ(Services::Get<Translations>().Language(), "pt");
    EXPECT_THAT(TextOf("PopupSettings"), portuguese);
}

// A stored language that is no longer shipped leaves English, and says nothing to the screens.
TEST_F(SettingsPopupTest, AStoredLanguageWithoutTextsKeepsEnglish) {
    int told = 0;
    Node& listener = Node::Create("Listener");
    MessageBus::AddReceiver(&listener, GameEvent::EVENT_LOCALIZE_CHANGE, [&told] { ++told; });
    GamePlayerPrefs::SaveLocalize("vn");
    LanguageUtils::UseStoredLanguage();
    EXPECT_EQ(Services::Get<Translations>().Language(), "en");
    EXPECT_EQ(told, 0);
}

}  // namespace
