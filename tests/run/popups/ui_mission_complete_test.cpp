/*
 * Shows the result screen for won and lost runs and checks its rewards, its offers to multiply
 * them and the way home. The run's own rules pay the reward before the screen appears, so the
 * screen adds gold only through a bonus. Which offer shows depends on the game mode, the reward
 * and the counters in the player's progress, and these are set before Show. The buttons come in
 * after a timed reveal, so tests wait for it or cut it short with a tap.
 */
#include "run/popups/result/ui_mission_complete.h"
#include "data/ad_rewards/db_watch_ad_reward.h"
#include "data/enums/game_mode.h"
#include "data/rewards/offer_data.h"
#include "data/save/user_data.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_space.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/scene_config.h"
#include "rewards/icons/item_reward.h"
#include "run/core/in_game_manager.h"
#include "run/popups/result/mission_end_gold_multiplier.h"
#include "run_popups_fixture.h"
#include "support/screenshot.h"

namespace {

// How far apart in brightness the darkest and the brightest pixel of a node's box lie, from 0 to 1.
float Contrast(const Bitmap& picture, Node& node) {
    const Rect box = Ui::ScreenRect(node);
    // Starting from the opposite ends lets the first pixel set both values. A box with no pixel in
    // the picture gives -1, which fails a minimum contrast instead of passing it.
    float darkest = 1, brightest = 0;
    // Boxes measure y from the bottom and pictures count rows from the top. In a picture 100 high,
    // a box from y 10 to 30 covers rows 70 to 89. Both ends are clamped, so a box partly off the
    // picture reads no pixel outside it.
    for (int y = std::max(0, static_cast<int>(picture.height - box.max.y));
         y < std::min(picture.height, static_cast<int>(picture.height - box.min.y)); ++y) {
        for (int x = std::max(0, static_cast<int>(box.min.x)); x < std::min(picture.width, static_cast<int>(box.max.x));
             ++x) {
            const Pixel& pixel = picture.At(x, y);
            // The weights add up to 1, so a white pixel gives 1 and a black one 0.
            const float brightness = (0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b) / 255;
            darkest = std::min(darkest, brightness);
            brightest = std::max(brightest, brightness);
        }
    }
    return brightest - darkest;
}

class UIMissionCompleteTest : public RunPopupsTest {
protected:
    static UIMissionComplete& Screen() { return UIMissionComplete::getInstance(); }
    // Past the crest's entrance and the reveal.
    void Revealed() { RunSeconds(4.5f); }
};

// The rules pay the run as it ends; the screen only shows it, and receiving goes home once however often it is tapped.
TEST_F(UIMissionCompleteTest, ARunIsPaidOnceHoweverItEndsAndReceivingGoesHomeOnce) {
    Run().m_GameReward->gold = 50;
    const int64_t before = Game()->gold;
    m_Scene->DoMissionFail();
    const int64_t paid = Game()->gold;
    EXPECT_GT(paid, before);
    // A run that has ended refuses to end again, by a second loss or by a completed room, so
    // neither pays.
    m_Scene->DoMissionFail();
    EXPECT_FALSE(m_Scene->DoRoomComplete(0));
    RunSeconds(1);
    EXPECT_EQ(Game()->gold, paid);

    ASSERT_TRUE(IsShown("UIMissionComplete"));
    Revealed();
    ASSERT_TRUE(IsShown("UIMissionComplete/BtnContinue"));
    Screenshot("result_lose");
    // The reference is kept to follow this one screen through both taps.
    const Ref<UIMissionComplete> screen = Screen();
    screen->OnClickReceiveReward();
    ASSERT_TRUE(screen);
    // The first tap clears this flag at once, and that is what makes the second tap harmless while
    // the screen is still closing.
    EXPECT_FALSE(screen->canClickReward);
    screen->OnClickReceiveReward();
    RunSeconds(1);
    EXPECT_FALSE(IsShown("UIMissionComplete"));
    // From a run the home comes behind the loading screen.
    EXPECT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_HOME; }));
    EXPECT_EQ(Game()->gold, paid);
}

TEST_F(UIMissionCompleteTest, TheFirstGoldDoublingIsFreeAndPaysTheNeedlesMultiple) {
    // Two story runs played is the least at which the gold offer appears.
    Progress().play_story_mode_count = 2;
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->gold = 100;
    Screen().Show(true, 300, 12, 80, 3, Run().m_CurMission, {}, reward);
    Revealed();
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));
    const Bitmap picture = Screenshot("result_win");
    // Each multiplier reads on its band at a glance, the gold band's too.
    for (const char* band : {"X2Base", "X3Base", "X4Base", "X5Base"})
        EXPECT_GT(Contrast(picture, Shown(band)), 0.4f) << band;
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGold"));
    const int64_t before = Game()->gold;
    Tap("UIMissionComplete/BtnDoubleGoldFree");
    // Read after the tap, when the needle has settled on what was paid.
    const int multiplier = Screen().m_GoldMultiplierManager->CurrentMultiplier();
    EXPECT_GE(multiplier, 2);
    // The 100 gold itself was paid by the run, so the bonus adds only the rest: a multiplier of 3
    // adds 200.
    EXPECT_EQ(Game()->gold, before + (multiplier - 1) * 100);
    EXPECT_EQ(Progress().count_bonus_gold_clear, 1);
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));

    // With the free bonus counted, the same result now offers the advert button instead.
    Screen().Show(true, 300, 12, 80, 3, Run().m_CurMission, {}, reward);
    Revealed();
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnDoubleGold"));
    RunSeconds(2);
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnContinue"));
}

// A won run's whole haul with the gold offer under it fits the design screen: nothing runs off its top or bottom.
TEST_F(UIMissionCompleteTest, AWinWithNineRewardsAndTheGoldOfferFitsTheScreen) {
    Progress().play_story_mode_count = 2;
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->gold = 3000;
    reward->exp = 500;
    reward->ruby = 20;
    reward->stamina = 5;
    reward->hero_material = 6;
    reward->revive = 1;
    reward->rune = 2;
    reward->spin = 1;
    reward->skin_button = 3;
    Screen().Show(true, 300, 2400, 1500, 3, Run().m_CurMission, {}, reward);
    Revealed();
    // Nine kinds of reward were filled in above, and each takes one place in the list, which makes
    // this the tall layout to measure.
    ASSERT_EQ(Screen().listRewardHolder->Children().size(), 9u);
    ASSERT_TRUE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));
    RunSeconds(2);
    Screenshot("result_haul");
    const Rect screen = Screen::Bounds();
    for (const char* name :
         {"UIMissionComplete/WinPanel", "UIMissionComplete/Chapter", "UIMissionComplete/BtnContinue"}) {
        const Rect box = Ui::ScreenRect(Shown(name));
        // With both corners inside the screen, the whole box is inside.
        EXPECT_TRUE(screen.Contains(box.min) && screen.Contains(box.max))
            << name << " from " << box.min.y << " to " << box.max.y << " on " << screen.max.y;
    }
}

// An advert closed early pays nothing and sets the needle going again; one watched to the end pays its multiple.
TEST_F(UIMissionCompleteTest, TheGoldDoublingByAdvertPaysOnlyForAWatchedVideo) {
    Progress().play_story_mode_count = 2;
    // Marks the free bonus as used, so the offer goes by advert.
    Progress().count_bonus_gold_clear = 1;
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->gold = 100;
    Screen().Show(true, 300, 12, 80, 3, Run().m_CurMission, {}, reward);
    Revealed();
    const int64_t before = Game()->gold;
    StartAd("UIMissionComplete/BtnDoubleGold");
    EXPECT_TRUE(InGameManager::IS_SHOWING_AD);
    CloseAdEarly();
    RunSeconds(0.3f);  // the overlay lets go a moment after the answer
    EXPECT_FALSE(InGameManager::IS_SHOWING_AD);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());
    EXPECT_EQ(Game()->gold, before);
    EXPECT_EQ(Progress().count_bonus_gold_clear, 1);
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnDoubleGold"));
    // Two readings 0.2 s apart must differ; a needle left stopped would give the same ratio twice.
    const float needle = Screen().m_GoldMultiplierManager->NeedleRatio();
    RunSeconds(0.2f);
    EXPECT_NE(Screen().m_GoldMultiplierManager->NeedleRatio(), needle) << "the needle sweeps again";

    StartAd("UIMissionComplete/BtnDoubleGold");
    // The needle is held while the advert plays, so the multiplier read now is the one paid at its
    // end.
    const int multiplier = Screen().m_GoldMultiplierManager->CurrentMultiplier();
    FinishAd();
    EXPECT_FALSE(InGameManager::IS_SHOWING_AD);
    EXPECT_EQ(Game()->gold, before + (multiplier - 1) * 100);
    EXPECT_EQ(Progress().count_bonus_gold_clear, 2);
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGold"));
}

TEST_F(UIMissionCompleteTest, AnEventRunsTokensDoubleOnlyForAWatchedVideo) {
    // The mode has to be set before Show, which picks the offer by it.
    Run().m_GameMode = GameMode::Event;
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->season_event_token = 30;
    Screen().Show(true, 300, 12, 80, 3, Run().m_CurMission, {}, reward);
    Revealed();
    StartAd("UIMissionComplete/BtnDoubleToken");
    CloseAdEarly();
    RunSeconds(0.3f);  // the overlay lets go a moment after the answer
    EXPECT_FALSE(InGameManager::IS_SHOWING_AD);
    EXPECT_EQ(Progress().count_bonus_token_clear, 0);
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnDoubleToken"));

    StartAd("UIMissionComplete/BtnDoubleToken");
    FinishAd();
    EXPECT_EQ(Progress().count_bonus_token_clear, 1);
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleToken"));
    ASSERT_TRUE(Screen().eventTokenItem);
    // The token on display goes from 30 to 60 after the one watched advert.
    EXPECT_EQ(Screen().eventTokenItem->data.count, 60);
}

// Each case lacks one condition: the first has played a single run, the second has no gold, and
// the third has both but is a boss raid. The button to go on must be there even without an offer.
TEST_F(UIMissionCompleteTest, NoDoublingIsOfferedBeforeTheSecondRunNorWithoutGoldNorInABossRaid) {
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->gold = 100;
    Progress().play_story_mode_count = 1;
    Screen().Show(false, 40, 3, 10, 1, Run().m_CurMission, {}, reward);
    Revealed();
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnContinue"));

    Progress().play_story_mode_count = 5;
    Screen().Show(false, 40, 3, 10, 1, Run().m_CurMission, {}, MakeShared<OfferData>());
    Revealed();
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));

    Screen().ShowBossRaid(true, 40, 3, 1, Run().m_CurMission, {}, reward);
    Revealed();
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGoldFree"));
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnContinue"));
}

// A result that offers no advert of its own offers its mode's watch-ad bonus as the player leaves it, on what the run
// paid; home comes once the bonus is answered.
TEST_F(UIMissionCompleteTest, ADailyChallengeResultOffersTheWatchAdBonusOnTheWayHome) {
    AddRows<DBWatchAdReward>(R"({"id": 2, "level": 1, "location": "challenge", "enable": true, "data":
        {"gold_percent": 0.5, "ruby_percent": 0.5, "min_gold": 200, "min_require": 100, "max_time": 3, "cycle": 1}})");
    Run().m_GameMode = GameMode::DailyChallenge;
    const Shared<OfferData> reward = MakeShared<OfferData>();
    reward->gold = 1000;
    reward->ruby = 10;
    // The bonus is worked out from this bundle: half of 1000 gold is 500 and half of 10 rubies is
    // 5.
    Screen().Show(true, 300, 12, 80, 3, Run().m_CurMission, {}, reward);
    Revealed();
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnDoubleGold"));
    // Taken before leaving the screen, so that the difference below is the bonus alone.
    const int64_t gold = Game()->gold, ruby = Game()->ruby;
    Screen().OnClickReceiveReward();
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupWatchAdReward/BtnWatchAd"); }));
    RunSeconds(1);
    EXPECT_TRUE(IsShown("UIMissionComplete")) << "home waits for the answer";
    // The loading of home must not begin while the bonus is still open, or its reward would be
    // lost with the scene.
    EXPECT_NE(SceneConfig::GetCurScene(), SceneConfig::SCENE_HOME);

    StartAd("PopupWatchAdReward/BtnWatchAd");
    FinishAd();
    EXPECT_EQ(Game()->gold, gold + 500);
    EXPECT_EQ(Game()->ruby, ruby + 5);
    ASSERT_TRUE(RunUntil([] { return IsShown("BtnOk"); }));
    Tap("BtnOk");
    EXPECT_TRUE(RunUntil([] { return SceneConfig::GetCurScene() == SceneConfig::SCENE_HOME; }));
}

// The rewards box lists what the run paid, and a run that paid nothing has none, revealed or shown at a tap.
TEST_F(UIMissionCompleteTest, ARunThatPaidNothingShowsNoRewardsBox) {
    const Shared<OfferData> half = MakeShared<OfferData>();
    half->gold = 750;
    for (const bool tapped : {false, true}) {
        // A run can pay nothing in two ways, an empty bundle or none at all, and both have to hide
        // the box.
        for (const Shared<OfferData>& bundle : {half, MakeShared<OfferData>(), Shared<OfferData>()}) {
            // The bundle is tested first because the last one is null.
            const bool pays = bundle && bundle->CountItems() >= 1;
            SCOPED_TRACE(testing::Message() << (pays ? "paid" : "nothing") << (tapped ? ", tapped" : ""));
            Screen().Show(false, 40, 3, 10, 1, Run().m_CurMission, {}, bundle);
            if (tapped) {
                // A tap is ignored until the crest is in, and 1.2 s is past that point.
                RunSeconds(1.2f);
                Screen().OnClickContinue();
                RunFrames(2);
            } else {
                Revealed();
            }
            EXPECT_EQ(IsShown("UIMissionComplete/RewardBlock"), pays);
            // The screen is reused in every round, so a count of 1 also shows that earlier items
            // were cleared from the list.
            if (pays) EXPECT_EQ(Screen().listRewardHolder->Children().size(), 1u);
            EXPECT_TRUE(IsShown("UIMissionComplete/BtnContinue"));
        }
    }
}

TEST_F(UIMissionCompleteTest, ATapDuringTheRevealShowsEverythingAtOnce) {
    Screen().Show(false, 40, 3, 10, 1, Run().m_CurMission, {}, MakeShared<OfferData>());
    RunSeconds(0.5f);
    Screen().OnClickContinue();
    EXPECT_FALSE(IsShown("UIMissionComplete/BtnContinue")) << "the crest is still coming in";
    // 0.5 s and 0.7 s make 1.2 s. The crest has arrived by then, and the same tap now skips the
    // rest of the reveal.
    RunSeconds(0.7f);
    Screen().OnClickContinue();
    RunFrames(2);
    EXPECT_TRUE(IsShown("UIMissionComplete/BtnContinue"));
}

// A win reads Victory on gold; a loss shows the time it lasted on red.
TEST_F(UIMissionCompleteTest, TheOutcomeReadsVictoryOnGoldOrTheTimeLastedOnRed) {
    struct Case {
        bool win;
        std::string_view result;
        kit::Tone ribbon;
    };
    // The loss comes twice, around the win, to show that the reused screen takes back the win's
    // text and ribbon. 95 s reads as 01:35.
    for (const Case& c : {Case{false, "01:35", kit::Tone::Danger}, Case{true, "VICTORY", kit::Tone::Reward},
                          Case{false, "01:35", kit::Tone::Danger}}) {
        Screen().Show(c.win, 95, 3, 10, 1, Run().m_CurMission, {}, MakeShared<OfferData>());
        Revealed();
        EXPECT_EQ(TextOf("UIMissionComplete/Result"), c.result);
        EXPECT_EQ(Screen().m_ImgResult->GetSprite(), kit::RibbonSprite(c.ribbon)) << c.result;
    }
}

TEST_F(UIMissionCompleteTest, TheNeedleBelongsToTheLowerBandAtEachBorder) {
    // A border goes to the band below it: 0.25 is still 2 and 0.26 already 3. Ratios outside 0 to
    // 1 take the nearest end band, so -0.1 gives 2 and 1.3 gives 5.
    for (const auto& [ratio, multiplier] : std::vector<std::pair<float, int>>{
             {-0.1f, 2}, {0.25f, 2}, {0.26f, 3}, {0.5f, 3}, {0.75f, 4}, {0.8f, 5}, {1.3f, 5}}) {
        EXPECT_EQ(MissionEndGoldMultiplier::MultiplierAt(ratio), multiplier) << ratio;
    }
}

TEST_F(UIMissionCompleteTest, ALostRunOnTheBestWorldShowsItsBestTimeAndAnotherWorldTheMapTime) {
    UserData::SetDataInt(UserData::BEST_WORLD, 2);
    // The key's pattern is filled with the world number when the test runs, and the record is
    // stored as text.
    UserData::SetDataString(fmt::format(fmt::runtime(UserData::WORLD_LEVEL), 2), "50");
    // The arguments are the world, the map's time and the time lasted. World 2 holds the record,
    // so its 50 beats the 40 just lasted. World 1 is not the best world and gives the map's 600.
    // In the last case the map is only 45 long, which caps the record of 50.
    EXPECT_EQ(UIMissionComplete::StoryBestTime(2, 600, 40), 50);
    EXPECT_EQ(UIMissionComplete::StoryBestTime(1, 600, 40), 600);
    EXPECT_EQ(UIMissionComplete::StoryBestTime(2, 45, 40), 45);
}

}  // namespace
