/*
 * Checks what happens around a change of scene: canvas scaling by screen shape, fitting to the
 * safe area, progress reports, saving before the change, the clock, the loading overlay and the
 * session token. The fixture builds on the data tests, so a player's save can be written and read
 * back by SQL. Scene loads take several frames, so the tests start one and then run until the
 * current scene's name matches or a callback fires.
 */
#include "engine/scene/scenes.h"
#include "backend/api/player_token.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/scenes/my_canvas_scaler.h"
#include "foundation/scenes/my_safe_area_detector.h"
#include "foundation/scenes/scene_config.h"
#include "home/event_scene/scene_event.h"
#include "shop/popups/shop_popups.h"
#include "support/data_test.h"

namespace {

using Match = MyCanvasScaler::MatchType;

class ScenesTest : public DataTest {
protected:
    // Screen size and insets belong to the global Screen, so they are put back here, which also
    // happens when an ASSERT ends a test early.
    ~ScenesTest() override {
        Screen::SetSize(Screen::kDesignWidth, Screen::kDesignHeight);
        Screen::SetSafeInsets(0, 0, 0, 0);
    }

    // Despite its name it waits: it runs the engine until the scene is current and returns false
    // if that does not happen in time.
    bool IsOpen(const std::string& scene) {
        return RunUntil([&] { return SceneConfig::GetCurScene() == scene; });
    }
};

TEST_F(ScenesTest, EachScreenShapeScalesItsCanvasTheWayTheTemplateChose) {
    struct Case {
        int width, height;
        Match chosen;
    };
    // Each shape gets a choice of its own, so that a wrong pick shows.
    for (const Case& shape : {Case{1080, 2340, Match::Width}, Case{1080, 1920, Match::Width},
                              Case{1200, 1920, Match::Middle}, Case{1536, 2048, Match::Height}}) {
        // Width over height picks the template's setting: 1080/2340 = 0.46 and 1080/1920 = 0.56
        // take the long one, 1200/1920 = 0.625 the medium one, and 1536/2048 = 0.75 the square
        // one.
        Screen::SetSize(shape.width, shape.height);
        Node& node = Node::Create("Canvas");
        node.Add<UiCanvas>();
        MyCanvasScaler& scaler = node.Add<MyCanvasScaler>();
        scaler.m_MT_Long = Match::Width, scaler.m_MT_Medium = Match::Middle, scaler.m_MT_Square = Match::Height;
        scaler.UpdateCanvasScaler();
        EXPECT_EQ(scaler.m_MatchType, shape.chosen) << shape.width << "x" << shape.height;
        const float byWidth = shape.width / 640.0f, byHeight = shape.height / 1136.0f;
        // The middle choice is the geometric mean of both scales. For 1200 by 1920 they are 1.875
        // and about 1.690, which gives about 1.780.
        const float expected = shape.chosen == Match::Width    ? byWidth
                               : shape.chosen == Match::Height ? byHeight
                                                               : std::sqrt(byWidth * byHeight);
        EXPECT_FLOAT_EQ(node.Get<UiCanvas>()->ScaleFactor(), expected);
    }
    // A value between the ends, here 0.3, counts as Middle and is not rounded to the nearer end.
    EXPECT_EQ(MyCanvasScaler::GetMatchType(0.3f), Match::Middle);
    EXPECT_EQ(MyCanvasScaler::GetMatchType(1), Match::Height);
}

TEST_F(ScenesTest, TheSafeAreaIsTakenOnceFromTheScreen) {
    Screen::SetSize(1000, 2000);
    Node& root = Node::Create("Root");
    root.Add<UiCanvas>();
    Node& full = root.AddChild("Full");
    UiRect::Of(full);
    full.Add<MySafeAreaDetector>();
    EXPECT_EQ(UiRect::Of(full).AnchorMin(), Vec2(0, 0));
    EXPECT_EQ(UiRect::Of(full).AnchorMax(), Vec2(1, 1));

    // On a screen 2000 high, the second inset of 100 lowers the top anchor to 1 - 100/2000 = 0.95,
    // and the fourth of 50 raises the bottom anchor to 50/2000 = 0.025.
    Screen::SetSafeInsets(0, 100, 0, 50);
    Node& notched = root.AddChild("Notched");
    UiRect::Of(notched);
    notched.Add<MySafeAreaDetector>();
    RunFrames();
    EXPECT_EQ(UiRect::Of(notched).AnchorMin(), Vec2(0, 0.025f));
    EXPECT_EQ(UiRect::Of(notched).AnchorMax(), Vec2(1, 0.95f));
    EXPECT_EQ(UiRect::Of(full).AnchorMax(), Vec2(1, 1)) << "a panel fitted once stays as it was";
}

TEST_F(ScenesTest, TheLoadingScreenHearsStepsOfATenthAndThenOne) {
    CreatePlayer();  // the run scene starts a run for one
    std::vector<float> heard;
    bool finished = false;
    SceneConfig& scenes = SceneConfig::getInstance();
    // The request is used up by the load: the flag has to be down again once the scene is open.
    scenes.SetContinueRequest(true);
    scenes.LoadSceneAsync(
        SceneConfig::SCENE_STORY_MODE, [&](float progress) { heard.push_back(progress); }, [&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return finished; }));

    EXPECT_EQ(SceneConfig::GetCurScene(), SceneConfig::SCENE_STORY_MODE);
    EXPECT_FALSE(scenes.m_ContinueRequestExist);
    // Stops the test here if too little was heard, since front() and back() need a list that is
    // not empty.
    ASSERT_GE(heard.size(), 3u) << testing::PrintToString(heard);
    EXPECT_EQ(heard.front(), 0);
    EXPECT_EQ(heard.back(), 1);
    EXPECT_TRUE(std::ranges::is_sorted(heard)) << testing::PrintToString(heard);
    // Progress must jump from 0.9 at most straight to 1; anything in between would be a raw value
    // let through.
    for (const float progress : heard) EXPECT_FALSE(progress > 0.9f && progress < 1) << progress;
    // Only reports before the first one of 0.5 or more are held to whole tenths: 0.3 passes, while
    // 0.35 gives 3.5 against a rounded 4 and fails. The last report is 1, so the search finds an
    // end.
    const auto fake = std::ranges::find_if(heard, [](float progress) { return progress >= 0.5f; });
    for (auto step = heard.begin(); step != fake; ++step) EXPECT_NEAR(*step * 10, std::round(*step * 10), 1e-4);
}

TEST_F(ScenesTest, ChangingSceneWritesTheSaveFirstAndThePlainWayRestoresTheClockBehindTheOverlay) {
    const Shared<DBGameData> save = CreatePlayer();
    save->level = 7;
    DBHelper::SaveGameData(save);

    Time::SetScale(0.5f);
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
    // Read before a frame runs, so the save has to reach the database inside the call that starts
    // the load.
    EXPECT_EQ(Sql("select level from DBGameData"), "7");
    // The way through the loading screen leaves the clock's scale alone, while the plain LoadScene
    // below sets it back to 1.
    EXPECT_EQ(Time::Scale(), 0.5f);
    ASSERT_TRUE(IsOpen(SceneConfig::SCENE_HOME));

    // A new level, so that the second query cannot be satisfied by the row written for the first
    // change.
    save->level = 8;
    DBHelper::SaveGameData(save);
    SceneConfig::LoadScene(SceneConfig::SCENE_WORLD, true);
    EXPECT_TRUE(PopupLoading::getInstance().IsBlocking());
    EXPECT_EQ(Sql("select level from DBGameData"), "8");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(IsOpen(SceneConfig::SCENE_WORLD));
    RunSeconds(0.5f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking());

    PopupLoading::Show();
    SceneConfig::LoadScene(SceneConfig::SCENE_HOME, false);
    EXPECT_TRUE(IsOpen(SceneConfig::SCENE_HOME));
    RunSeconds(0.5f);
    EXPECT_FALSE(PopupLoading::getInstance().IsBlocking()) << "the overlay goes whoever showed it";
}

}  // namespace

// A scene reads the session token as it starts, so that its requests carry the current one: also the event scene
// and the ruby shop, which open outside home.
TEST_F(ScenesTest, EachSceneReadsTheSessionTokenAsItStarts) {
    CreatePlayer();
    APIHelper::SetPlayerToken("p-7|session");
    const std::pair<const char*, std::function<void()>> openings[] = {
        {"event scene", [] { SceneEvent::Open("EventGoblinRush"); }},
        {"ruby shop", [] { PopupShopInstant::getInstance().Show(); }},
    };
    for (const auto& [name, open] : openings) {
        // The restart drops the session from memory but keeps the stored token, so each opening
        // begins logged out and has to read the token itself.
        SaveAndRestart();
        ASSERT_FALSE(APIHelper::IsLoggedIn());
        open();
        RunSeconds(3);
        EXPECT_TRUE(APIHelper::IsLoggedIn()) << name;
    }
}
