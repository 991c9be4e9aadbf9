// The gate before the game starts: a maintenance notice or an update offer, read in the player's language, and only
// what lets the game go on calls what comes next.

#include <fstream>

#include "data/config/game_config_manager.h"
#include "foundation/constants.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_update.h"
#include "platform/data_folder.h"
#include "platform/link_opener.h"
#include "platform/remote_config.h"
#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class VersionGateTest : public WithUi<DataTest> {
protected:
    // The rows switch the language through a shared service, so it goes back to English for
    // whatever runs next.
    ~VersionGateTest() override { Services::Get<Translations>().SetLanguage("en"); }

    // Replaces the whole config file, so no key of an earlier row stays in it. The temporary
    // stream closes at the end of its statement, which puts the text on disk before the fetch
    // reads it.
    void Remote(const std::string& json) {
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << json;
        ASSERT_TRUE(Services::Get<RemoteConfig>().FetchAndActivate());
    }
    // Counts the calls of what comes next, then runs half a second so that a popup can appear
    // before the test looks for it.
    void Gate() {
        GameConfigManager::getInstance().CheckUpdateGameVersion([this] { ++m_Next; });
        RunSeconds(0.5f);
    }

    int m_Next = 0;
};

// One above the build's own version, so the offer is due whatever that version is: a build at 41
// would be offered 42.
const std::string kNewer = std::to_string(Constants::CONFIG_VERSION + 1);

TEST_F(VersionGateTest, EachGateReadsInTheLanguageShownAndOnlyLaterGoesOn) {
    struct Case {
        const char* language;
        std::string remote;
        const char* popup;    // the one that shows, or none
        const char* heading;  // its title
        const char* buttons;  // the captions of its buttons that show, left to right
        const char* tap;      // the button tapped
        int next;             // calls of what comes next, after the tap
        const char* link;     // the address opened, or none
        bool stays;           // the popup is still up after the tap
    };
    // Left open after the comma: each maintenance row adds its link and the closing brace.
    const std::string maintain = R"({"server_maintain": 1, "server_maintain_msg": "Back soon", )";
    // Later goes on and closes the offer. Update opens the store link but leaves the offer up and
    // the game waiting, and a forced update shows the middle button alone. Maintenance closes on
    // OK without going on, and an empty link opens nothing.
    const Case cases[] = {
        {"en", "{}", nullptr, "", "", nullptr, 1, nullptr, false},
        {"en", maintain + R"("server_maintain_link": "https://example.org/news"})", "PopupMessage", "MAINTAIN", "OK",
         "BtnMiddle", 0, "https://example.org/news", false},
        {"pt", maintain + R"("server_maintain_link": ""})", "PopupMessage", "MANUTENÇÃO", "OK", "BtnMiddle", 0, nullptr,
         false},
        {"en", R"({"android_version": )" + kNewer + "}", "PopupUpdate", "UPDATE", "Later Update", "BtnLeft", 1, nullptr,
         false},
        {"pt", R"({"android_version": )" + kNewer + "}", "PopupUpdate", "ATUALIZAR", "Depois Atualizar", "BtnLeft", 1,
         nullptr, false},
        {"pt", R"({"android_version": )" + kNewer + R"(, "appstore_url_android": "https://example.org/app"})",
         "PopupUpdate", "ATUALIZAR", "Depois Atualizar", "BtnRight", 0, "https://example.org/app", true},
        {"pt",
         R"({"android_version": )" + kNewer +
             R"(, "force_update": 1, "appstore_url_android": "https://example.org/app"})",
         "PopupUpdate", "ATUALIZAR", "Atualizar", "BtnMiddle", 0, "https://example.org/app", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string(each.language) + " " + each.remote);
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(each.language));
        Remote(each.remote);
        m_Next = 0;
        // The opener's list keeps growing over the rows, so a row is judged by what it adds to
        // this size.
        const size_t opened = Services::Get<LinkOpener>().Opened().size();
        Gate();
        // Without a popup the game must already have gone on. Leaving here also keeps the null
        // popup and tap out of the strings built below.
        if (!each.popup) {
            EXPECT_FALSE(IsShown("PopupMessage") || IsShown("PopupUpdate"));
            EXPECT_EQ(m_Next, each.next);
            continue;
        }
        const std::string popup = each.popup;
        EXPECT_EQ(TextOf(popup + "/Ribbon"), each.heading);
        std::string buttons;
        // Hidden buttons are skipped, so "Later Update" means that the left and right ones show
        // and the middle one does not.
        for (const char* button : {"BtnLeft", "BtnMiddle", "BtnRight"})
            if (IsShown(popup + "/" + button)) buttons += (buttons.empty() ? "" : " ") + TextOf(popup + "/" + button);
        EXPECT_EQ(buttons, each.buttons);

        Tap(popup + "/" + each.tap);
        RunSeconds(0.5f);
        EXPECT_EQ(m_Next, each.next);
        EXPECT_EQ(IsShown(popup), each.stays);
        const std::vector<std::string>& links = Services::Get<LinkOpener>().Opened();
        if (each.link) {
            // Stops the test if no link was added, since back() on an empty list is undefined.
            ASSERT_EQ(links.size(), opened + 1);
            EXPECT_EQ(links.back(), each.link);
        } else {
            EXPECT_EQ(links.size(), opened);
        }
        // An offer that stayed up after Update would still be showing when the next row looks for
        // its own popup.
        if (IsShown("PopupUpdate")) PopupUpdate::HidePopup();
        RunSeconds(0.5f);
    }
}

}  // namespace
