/*
 * Checks when the game asks for a rating, and which feedback and store addresses it builds.
 * Settings come from the build until a test writes a remote configuration file and activates it,
 * after which the remote values take their place. The rating prompt also depends on the best world
 * reached and on whether the player has already rated.
 */
#include "progression/rate/rate_prompt.h"

#include <fstream>

#include "data/config/game_player_prefs.h"
#include "data/save/user_data.h"
#include "platform/data_folder.h"
#include "platform/remote_config.h"
#include "support/data_test.h"

namespace {

using namespace RatePrompt;

class RatePromptTest : public DataTest {
protected:
    // Replaces the whole remote file. The stream is a temporary that closes at the end of its
    // statement, so the text is on disk before the fetch reads it.
    static void Remote(std::string_view json) {
        std::ofstream(Services::Get<DataFolder>().Resolve(RemoteConfig::kFileName)) << json;
        ASSERT_TRUE(Services::Get<RemoteConfig>().FetchAndActivate());
    }
};

TEST_F(RatePromptTest, ItIsDueFromItsWorldOnUntilTheRateButtonIsPressed) {
    EXPECT_TRUE(CheckShouldShow()) << "without a game";
    CreatePlayer();
    // The build's setting is world 5: world 4 is too early, 5 is just enough.
    for (const auto& [best, due] : {std::pair(4, false), std::pair(5, true), std::pair(7, true)}) {
        UserData::SetBestWorld(best);
        EXPECT_EQ(CheckShouldShow(), due) << "best world " << best;
    }
    Remote(R"({"world_show_rate": "8"})");
    EXPECT_FALSE(CheckShouldShow()) << "the remote setting moves it";
    // World 2 would make the prompt due again at best world 7, so the refusal below can only come
    // from the rating.
    Remote(R"({"world_show_rate": "2"})");
    MarkRated();
    EXPECT_FALSE(CheckShouldShow()) << "asked no more once rated";
}

TEST_F(RatePromptTest, TheFeedbackAddressCanAddNoRecipientOrField) {
    EXPECT_EQ(FeedbackMailAddress(), "mailto:feedback@gorvask.example?subject=Feedback%20game%20Gorvask")
        << "the build's setting";
    // The \r\n is a JSON escape that becomes a real line break when parsed. Escaping it together
    // with ?, =, &, comma and colon keeps the whole value inside the recipient part.
    Remote(R"({"mail_feedback": "me@a.example?cc=x@b.example&body=hi, you@c.example\r\nBcc: z@d.example"})");
    EXPECT_EQ(FeedbackMailAddress(),
              "mailto:me@a.example%3Fcc%3Dx@b.example%26body%3Dhi%2C%20you@c.example%0D%0ABcc%3A%20z@d.example"
              "?subject=Feedback%20game%20Gorvask");
    EXPECT_EQ(PercentEscape("a+b c/ü"), "a%2Bb%20c%2F%C3%BC");
}

TEST_F(RatePromptTest, TheStorePageIsTheRemoteOneOrTheBuildsSetting) {
    EXPECT_EQ(StorePageAddress(), "https://store.gorvask.example/details?id=com.gorvask.game");
    Remote(R"({"appstore_url_android": "https://store.example/gorvask"})");
    EXPECT_EQ(StorePageAddress(), "https://store.example/gorvask");
}

}  // namespace
