/*
 * Checks which language a first start ends in, given the device's locale and the language stored
 * in the player's preferences. FirstStart sets both, runs the check and then applies what is
 * stored, so the tests can compare the active language as well as the preference that the check
 * left behind. The second test first loads a remote configuration that turns the pick off.
 */
#include <fstream>

#include "data/config/game_player_prefs.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/language_utils.h"
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/remote_config.h"
#include "platform/translations.h"
#include "support/data_test.h"

namespace {

class LanguageChoice : public DataTest {
protected:
    // A first start on a device in this locale, with this language already chosen ("" for none).
    std::string FirstStart(std::string_view locale, std::string_view stored) {
        Services::Get<Device>().m_Locale = locale;
        GamePlayerPrefs::SetString(GamePlayerPrefs::PREF_MY_LOCALIZE, stored);
        // Back to English, or the Portuguese left by the row before could pass for this row's
        // result.
        Services::Get<Translations>().SetLanguage("en");
        LanguageUtils::CheckLanguage();
        LanguageUtils::UseStoredLanguage();
        return Services::Get<Translations>().Language();
    }
};

TEST_F(LanguageChoice, ADeviceInAShippedLanguageStartsInItUnlessThePlayerChoseOne) {
    const struct {
        const char* locale;
        const char* stored;
        const char* shown;
        // The preference after the start: pt_BR gets "pt" written, while de_DE shows English and
        // leaves it empty.
        const char* kept;
    } cases[] = {
        {"pt_BR", "", "pt", "pt"},   {"pt_PT", "", "pt", "pt"},   {"pt", "", "pt", "pt"},
        {"en_US", "", "en", ""},     {"de_DE", "", "en", ""},     {"ru_RU", "", "en", ""},  // Russian is not shipped.
        {"pt_BR", "en", "en", "en"}, {"en_GB", "pt", "pt", "pt"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(FirstStart(row.locale, row.stored), row.shown) << row.locale << " stored '" << row.stored << "'";
        EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE), row.kept) << row.locale;
    }
}

TEST_F(LanguageChoice, TheRemoteSwitchTurnsThePickOff) {
    // The file has to be there before InitAsync runs, and init has to be done before FirstStart
    // depends on the switch.
    std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << R"({"auto_check_language": 0})";
    const Task<bool> init = MyFirebase::getInstance().InitAsync();
    ASSERT_TRUE(RunUntil([&] { return init.IsDone(); }));
    EXPECT_EQ(FirstStart("pt_BR", ""), "en");
    EXPECT_EQ(GamePlayerPrefs::GetString(GamePlayerPrefs::PREF_MY_LOCALIZE), "");
}

}  // namespace
