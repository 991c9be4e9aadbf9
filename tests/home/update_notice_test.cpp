/*
 * Checks the message about a new version: it is shown when the texts hold news for the current
 * version, and that version is then saved so that the news is not told again.
 */
#include "data/config/game_player_prefs.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_label.h"
#include "foundation/constants.h"
#include "foundation/popups/popup_message.h"
#include "foundation/singletons/singleton_object.h"
#include "home/offers/home_offer_strip.h"
#include "platform/files.h"
#include "platform/translations.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

class UpdateNoticeTest : public WithUi<ShippedDataTest> {
protected:
    // The news of this version, as a release that has some ships it.
    void ShipNews() {
        // The path follows the layout of a text package: language, then variant, then file.
        const std::filesystem::path text = Folder() / "news" / "text" / "en" / "Default" / "news.json";
        std::filesystem::create_directories(text.parent_path());
        // The key carries the current version number, so the news stays current when that number
        // changes.
        Files::WriteAtomically(
            text, fmt::format(R"({{"msg_update_{}": "The forge has new anvils."}})", Constants::CONFIG_VERSION));
        Package::MountFolder(Folder() / "news");
        // Replaced after the mount, so that the new translations are built with the news folder in
        // place.
        Services::Provide<Translations>(std::make_unique<Translations>());
    }

    // The last version whose news was shown; 0 when none was.
    static int ReadVersion() { return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, 0); }
};

TEST_F(UpdateNoticeTest, TheFirstVersionHasNoNewsForANewPlayer) {
    OfferMgr::CheckNewVersionMessage();
    RunFrames();
    EXPECT_FALSE(IsShown("PopupMessage"));
    // Nothing was shown, so no version is marked as read.
    EXPECT_EQ(ReadVersion(), 0);
}

TEST_F(UpdateNoticeTest, AVersionWithNewsTellsItOnceUnderItsTitle) {
    ShipNews();
    OfferMgr::CheckNewVersionMessage();
    RunFrames();
    ASSERT_TRUE(IsShown("PopupMessage"));
    EXPECT_EQ(TextOf("PopupMessage/Paragraph"), "The forge has new anvils.");
    EXPECT_EQ(InstanceOf<PopupMessage>()->m_LbTitle->Text(), "OK");
    EXPECT_EQ(ReadVersion(), Constants::CONFIG_VERSION);
    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1);

    // The saved version now equals the current one, so the second check stays silent.
    OfferMgr::CheckNewVersionMessage();
    RunFrames();
    EXPECT_FALSE(IsShown("PopupMessage"));
}

}  // namespace
