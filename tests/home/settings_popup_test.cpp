#include <gtest/gtest.h>

#include "data/config/game_player_prefs.h"
#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/node.h"
#include "foundation/events/game_event.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/game_setting.h"
#include "home/settings/popup_language.h"
#include "home/settings/popup_settings.h"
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

}  // namespace
