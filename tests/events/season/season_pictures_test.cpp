// The season's pictures: each shipped season has its own token, coin and battle map picture, and the server the
// pictures that its row names; the hub shows the server's pictures over the shipped ones, and the token follows the
// running season.

#include <set>

#include "backend/api/api_service.h"
#include "data/season_event/db_season_event_config.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_utils.h"
#include "engine/assets/package.h"
#include "engine/scene/prefab.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_battle_picture.h"
#include "events/season/widgets/button_season_event_controller.h"
#include "events/season/with_season.h"
#include "foundation/images/remote_image.h"
#include "foundation/kit/kit.h"
#include "foundation/loaders/images.h"
#include "foundation/popups/popup_loading.h"
#include "local_backend/local_backend.h"
#include "rewards/icons/item_reward.h"
#include "rewards/season/season_event_art.h"
#include "support/data_test.h"
#include "support/free_rewards_test.h"

namespace {

class SeasonArtContent : public ShippedDataTest {};

// "/images/season_event/summer_top.png" is served from the drawing "local_backend/images/season_event/summer_top.svg".
bool ServerHas(const std::string& address) {
    constexpr std::string_view kFolder = "/images/", kKind = ".png";
    // Both checks come before the cut, so the address is at least as long as its folder and ending
    // together and the length below cannot wrap around. The example above leaves
    // season_event/summer_top.
    if (!address.starts_with(kFolder) || !address.ends_with(kKind)) return false;
    const std::string name = address.substr(kFolder.size(), address.size() - kFolder.size() - kKind.size());
    return Package::Load("local_backend/images/" + name + ".svg").has_value();
}

TEST_F(SeasonArtContent, EachSeasonHasItsOwnTokenCoinAndBattlePictureAndTheServerHasThePicturesItNames) {
    std::set<std::string> tokens;
    // One day out of each shipped season; the clock alone decides which season the lookup returns.
    for (const DateTime day : {DateTime(2026, 6, 1), DateTime(2028, 6, 1), DateTime(2030, 6, 1)}) {
        GetClock().Set(day);
        const Shared<SeasonEventConfigModel> season = DBHelper::GetSeasonEventInfo();
        ASSERT_TRUE(season) << day.Year();
        SCOPED_TRACE(season->_EventCode);
        // A set drops repeats, so two seasons sharing a token would leave fewer than 3 at the end.
        tokens.insert(season->_TokenIc);
        // The token's picture name also serves the coin: both are looked up by _TokenIc, in
        // different folders.
        EXPECT_TRUE(GameUtils::LoadImage(season->_TokenIc, SeasonEventToken::kFolder + season->_TokenIc));
        EXPECT_TRUE(GameUtils::LoadImage(season->_TokenIc, SeasonEventCoin::kFolder + season->_TokenIc));
        EXPECT_TRUE(Prefab<>::Find(SeasonBattlePicture::kPrefix + season->GetBattleMapName()));
        // An address may be left empty here; one that is named has to be on the server.
        for (const std::string* address :
             {&season->_TokenImg, &season->_CoinImg, &season->_X2TokenIc, &season->_CenterBarImg, &season->_TopBgImg,
              &season->_BotBgImg, &season->_PopupBGImg, &season->_OfferHeaderImg, &season->_SpinBG,
              &season->_LotteryTicketIc})
            if (!address->empty()) EXPECT_TRUE(ServerHas(*address)) << *address;
        // Without this a season that names no picture at all would pass the loop untested.
        EXPECT_FALSE(season->_TopBgImg.empty());
    }
    EXPECT_EQ(tokens.size(), 3u) << "each season its own token";
}

// A wheel season "moon" whose token is "lantern" and whose header pictures lie on the server.
class SeasonPicturesTest : public WithSeason<> {
protected:
    // The row names three server pictures, but the backend of the hub test holds just the top and
    // the popup one. The bottom one stays missing and shows the fallback.
    SeasonPicturesTest()
        : WithSeason(R"("event_code":"moon","event_name":"Lantern","event_activity":"spin1",
            "show_date":"2025-05-30 00:00:00",
            "data":{"token_ic":"lantern","top_bg_img":"/images/moon/top.png","popup_bg":"/images/moon/box.png",
            "bot_bg_img":"/images/moon/missing.png"})") {}

    // A downloaded picture has its full server address as its path and a shipped one its asset
    // path, so the path tells which of the two is shown.
    static std::string PictureOf(const Node& node) { return node.Require<UiImage>().GetSprite().Path(); }
};

TEST_F(SeasonPicturesTest, TheHubShowsTheServersPicturesOverTheShippedOnesAndTheSeasonsToken) {
    constexpr char kSquare[] = R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"
        viewBox="0 0 16 16"><rect width="16" height="16" fill="#2fb3a3"/></svg>)";
    // The picture keys leave out the folder and the ending: moon/top is served as
    // /images/moon/top.png.
    LocalBackend backend({.dataFolder = Folder(),
                          .shippedTables = Package::Folder() / "vrk_database.db",
                          .content = "{}",
                          .pictures = {{"moon/top", kSquare}, {"moon/box", kSquare}}});
    // Set before the hub is shown, so its downloads go to this backend.
    APIService::getInstance().API_ENDPOINT = backend.Address();
    PopupSeasonEventSpin& hub = PopupSeasonEventSpin::getInstance();
    hub.Show();
    EXPECT_TRUE(RunUntil([&] {
        return PictureOf(hub.m_ImgTopBG->GetNode()) == backend.Address() + "/images/moon/top.png" &&
               PictureOf(hub.m_ImgPopupBG->GetNode()) == backend.Address() + "/images/moon/box.png";
    }));
    // The missing picture has no arrival to wait for, so it gets a second in which a wrong picture
    // could still replace the shipped one.
    RunSeconds(1);
    EXPECT_EQ(PictureOf(hub.m_ImgBotBG->GetNode()), "Images/SeasonEvent/hub_bot_bg") << "a missing picture";
    EXPECT_EQ(PictureOf(*hub.m_TargetMoveEventToken), "Images/SeasonEvent/EventTokenIc/event_token_lantern");
}

TEST_F(SeasonPicturesTest, RewardIconsShowTheRunningSeasonsTokenAndCoin) {
    // Into fills this while the screen is built, and the icon is then placed under it.
    Ref<Node> holder;
    kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(104).Over(kit::Anchor::Center).Into(holder));
    ItemReward& icon = Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &*holder});
    icon.SetData(ItemRewardData(RewardType::season_event_token, 4));
    RunFrames(2);
    EXPECT_EQ(PictureOf(*icon.m_SeasonEventToken), "Images/SeasonEvent/EventTokenIc/event_token_lantern");
    // The same icon is filled again with another reward; the season's lantern gives
    // event_token_lantern for a token and event_coin_lantern for a coin.
    icon.SetData(ItemRewardData(RewardType::season_event_coin, 4));
    RunFrames(2);
    EXPECT_EQ(PictureOf(*icon.m_SeasonEventCoin), "Images/SeasonEvent/EventTokenIc/event_coin_lantern");
}

TEST_F(SeasonPicturesTest, ATabsPanelIsMadeUnderTheLoadingOverlay) {
    PopupSeasonEventSpin& hub = PopupSeasonEventSpin::getInstance();
    hub.Show();
    RunFrames(5);
    hub.OnClickTabExchange();
    // No frame has run since the press, so the overlay must be up at once while the panel is still
    // to be made.
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking());
    EXPECT_FALSE(hub.panelExchange);
    RunSeconds(0.5f);
    EXPECT_TRUE(hub.panelExchange);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_EQ(hub.currentTab, PopupSeasonEventSpin::EventTab::Exchange);
}

TEST_F(SeasonPicturesTest, HomesButtonNamesTheSeason) {
    Node& button = Node::Create("_BtnSeasonEvent");
    // Decorate puts the controller on the bare node, so the Get below finds it.
    ButtonSeasonEventController::Decorate(button);
    ButtonSeasonEventController& controller = *button.Get<ButtonSeasonEventController>();
    // The label takes event_name, not the event_code moon.
    EXPECT_EQ(controller.m_LbEventName->Text(), "Lantern");
}

}  // namespace
