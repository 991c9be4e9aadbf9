/*
 * Serves small zip bundles from a test host and checks how the bundle manager finds, fetches,
 * caches and unloads them, and how the asset-check scene drives it. The fixture publishes version
 * 1 of the common bundles; Download then runs the check and the download to their end and sums up
 * the callbacks in one word. A test changes the versions in the config or what the host serves,
 * then reads that word, the host's requests and the loaded files. The scene's tests work over the
 * same bundles.
 */
#include <zip.h>

#include "app/assets_check/scene_check_assets.h"
#include "backend/api/api_service.h"
#include "engine/assets/package.h"
#include "engine/render/bitmap.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/bundles/asset_bundle_manager.h"
#include "foundation/constants.h"
#include "foundation/loaders/images.h"
#include "foundation/loaders/templates.h"
#include "foundation/scenes/scene_config.h"
#include "platform/device.h"
#include "platform/files.h"
#include "support/data_test.h"
#include "support/file_host.h"
#include "support/ui_test.h"

namespace {

using testing::Each;
using testing::EndsWith;
using testing::StartsWith;

class AssetBundleTest : public DataTest {
protected:
    AssetBundleTest() {
        CreatePlayer();
        // Each file holds the name of its bundle, so its text tells which bundle it came from.
        for (const char* name : {"dependence", "leveldesign", "enemy", "weapon", "audio", "scene", "hero_share"}) {
            Publish(name, 1, {{"levels/" + std::string(name) + ".txt", name}});
        }
        Publish("ui", 1, {{"templates.json", R"({"Speaker": "Prefabs/SoundObject"})"}});
        // The star's size of 7 by 7 is what the tests recognise it by. The SVG breaks off inside
        // its first tag and must fail to load.
        Publish("images", 1, {{"Star_Active.png", Bitmap(7, 7).EncodePng()}, {"broken.svg", "<svg"}});
    }

    void Publish(const std::string& name, int version, const std::map<std::string, std::string>& files) {
        const std::filesystem::path path = Folder() / "bundle.zip";
        // One path serves for all the bundles in turn, so ZIP_TRUNCATE has to drop the entries of
        // the one before.
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        for (const auto& [file, bytes] : files) {
            // libzip does not copy this buffer, and the 0 tells it not to free it either. The
            // bytes must live until zip_close, which reads them and writes the archive; they do,
            // as they belong to the caller's map.
            zip_file_add(zip, file.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        }
        zip_close(zip);
        if (const std::optional<std::string> bytes = Files::Read(path))
            m_Host.Put(PathOf(name, version), *bytes);
        else
            ADD_FAILURE() << "the bundle was not written";
    }

    // A version has a folder of its own: images at version 2 is
    // /assets/v_32/v_32_2/Android/images.
    static std::string PathOf(const std::string& name, int version) {
        return fmt::format("/assets/v_32/v_32_{}/Android/{}", version, name);
    }

    // The whole flow, as the asset check drives it.
    std::string Download() {
        AssetBundleManager& bundles = AssetBundleManager::getInstance();
        std::string outcome;
        bundles.BASE_URL = m_Host.Url("/assets");
        // The download starts only from the success of the check, so a failed check ends as
        // "unprepared" with no download begun.
        bundles.m_OnPrepareSuccess = [&] { bundles.StartDownloadAssets(0); };
        bundles.m_OnPrepareFail = [&](const auto&) { outcome += "unprepared"; };
        // why can be null, so it is tested before timedOut is read; without a reason the outcome
        // is "failed".
        bundles.m_OnDownloadFail = [&](const auto& why) { outcome += why && why->timedOut ? "stalled" : "failed"; };
        bundles.m_OnDownloadComplete = [&] { outcome += "complete"; };
        bundles.DownloadCommonAssets();
        EXPECT_TRUE(RunUntil([&] { return !outcome.empty(); }, 1e5));
        // The callbacks append to outcome, so a second one within this extra second makes a longer
        // word and fails the caller's comparison.
        RunSeconds(1);
        return outcome;
    }

    FileHost m_Host;
};

TEST_F(AssetBundleTest, DownloadedAssetsWinAndAreCachedForTheNextStart) {
    ASSERT_EQ(Download(), "complete");
    EXPECT_GT(AssetBundleManager::getInstance().m_TotalDownloadBytes, 0);
    EXPECT_EQ(GameUtils::LoadStar(true).Size(), Vec2(7, 7));
    EXPECT_EQ(Package::Find("levels/enemy.txt"), "enemy");
    EXPECT_FALSE(GameUtils::LoadPrefabUI("Speaker", "nowhere"));
    // The template has already been downloaded, but it is found only while this switch is on: the
    // same call fails before it and succeeds after.
    Constants::Get().USE_ASSET_BUNDLE = true;
    EXPECT_TRUE(GameUtils::LoadPrefabUI("Speaker", "nowhere"));
    EXPECT_FALSE(GameUtils::LoadImage("broken", "nowhere"));

    SaveAndRestart();
    // Empties the request log, so the check below sees the second start alone: sizes are asked for
    // with HEAD and no bundle is fetched again.
    m_Host.TakeRequests();
    ASSERT_EQ(Download(), "complete");
    EXPECT_EQ(AssetBundleManager::getInstance().m_TotalDownloadBytes, 0);
    EXPECT_THAT(m_Host.TakeRequests(), Each(StartsWith("HEAD")));
}

TEST_F(AssetBundleTest, UnloadingTheScenesDropsTheSceneBundleAlone) {
    // Unloading before anything is loaded must not disturb the download that follows.
    AssetBundleManager::getInstance().UnloadAllScenes();
    ASSERT_EQ(Download(), "complete");
    EXPECT_EQ(Package::Find("levels/scene.txt"), "scene");
    AssetBundleManager::getInstance().UnloadAllScenes();
    EXPECT_EQ(Package::Find("levels/scene.txt"), std::nullopt);
    EXPECT_FALSE(AssetBundleManager::getInstance().IsAssetLoaded("scene"));
    EXPECT_EQ(Package::Find("levels/enemy.txt"), "enemy");
}

TEST_F(AssetBundleTest, ItsOwnPanelNamesThePackageAndItsProgress) {
    AssetBundleManager& bundles = AssetBundleManager::getInstance();
    // Has to be read before Download, which puts the host's address in BASE_URL.
    EXPECT_EQ(bundles.BASE_URL, APIService::getInstance().ASSETS_ENDPOINT + "/assets") << "the host of the settings";
    bundles.SHOW_UI_DOWNLOAD = true;
    ASSERT_EQ(Download(), "complete");
    EXPECT_THAT(bundles.m_LbName->Text(), StartsWith("Package: "));
    EXPECT_THAT(bundles.m_LbPercent->Text(), EndsWith("%"));
}

TEST_F(AssetBundleTest, OnlyItsOwnPanelFollowsABundleAsItComes) {
    AssetBundleManager& bundles = AssetBundleManager::getInstance();
    Services::Get<HttpClient>().SetMode(HttpClient::Mode::Live);
    m_Host.Stall(PathOf("dependence", 1));
    for (const bool panel : {false, true}) {
        bundles.SHOW_UI_DOWNLOAD = panel;
        // The image keeps its fill from the round before, so it is set back to 0; filled then
        // holds the highest value seen while the bundle comes in.
        bundles.m_ImgFill->SetFillAmount(0);
        float filled = 0;
        bundles.m_OnProgress = [&](float) { filled = std::max(filled, bundles.m_ImgFill->FillAmount()); };
        EXPECT_EQ(Download(), "stalled");
        EXPECT_EQ(filled > 0, panel) << "panel " << panel;
    }
}

TEST_F(AssetBundleTest, ASizeCheckAnswersWhoeverAskedLast) {
    AssetBundleManager& bundles = AssetBundleManager::getInstance();
    bundles.BASE_URL = m_Host.Url("/assets");
    // The first of three checks. No frame runs before the other two are started, so all the
    // answers find the last receiver in place.
    bundles.DownloadCommonAssets();
    int first = 0;
    int last = 0;
    bundles.PrepareDownloadAssets([&](bool) { ++first; });
    bundles.PrepareDownloadAssetsMultiThread([&](bool found) { last += found ? 1 : 0; });
    RunSeconds(1);
    EXPECT_EQ(first, 0) << "a later check takes the one receiver";
    EXPECT_EQ(last, 3) << "each of the three checks answers it";
}

TEST_F(AssetBundleTest, ABrokenUpdateFallsBackOnTheLastVersionUnlessItIsForced) {
    ASSERT_EQ(Download(), "complete");
    // The host has no version 2 of images yet, so the check itself fails and nothing falls back.
    SetConfig("images_version", "2");
    EXPECT_EQ(Download(), "unprepared");

    // The new version goes on the device in place of the old, so the fall-back fetches the old one again.
    m_Host.Put(PathOf("images", 2), "no zip file");
    m_Host.TakeRequests();
    EXPECT_EQ(Download(), "complete");
    EXPECT_EQ(GameUtils::LoadStar(true).Size(), Vec2(7, 7));
    EXPECT_THAT(m_Host.TakeRequests(), testing::Contains("GET " + PathOf("images", 1)));

    // The host still serves bytes that are no zip file. With the update forced, version 1, which
    // rescued the run above, is no longer accepted.
    SetConfig("force_update_bundle", "1");
    EXPECT_EQ(Download(), "failed");
}

TEST_F(AssetBundleTest, NeitherASilentHostNorAnEmptySetHangsTheCheck) {
    bool prepared = false;
    AssetBundleManager::getInstance().m_OnPrepareSuccess = [&] { prepared = true; };
    // There is nothing to fetch, so success is reported within the call, before any frame runs.
    AssetBundleManager::getInstance().DownloadAdditionalAssets();
    EXPECT_TRUE(prepared);

    Services::Get<HttpClient>().SetMode(HttpClient::Mode::Live);
    m_Host.Stall(PathOf("dependence", 1));
    EXPECT_EQ(Download(), "stalled");
}

TEST_F(AssetBundleTest, EachSystemFetchesFromItsOwnFolder) {
    const struct {
        RuntimePlatform platform;
        const char* folder;
    } cases[] = {{RuntimePlatform::Android, "Android"},
                 {RuntimePlatform::IPhone, "iOS"},
                 {RuntimePlatform::Mac, "mac"},
                 {RuntimePlatform::Windows, "StandaloneWindows"},
                 {RuntimePlatform::Linux, "Android"}};
    AssetBundleManager& bundles = AssetBundleManager::getInstance();
    // Linux has no folder of its own here and shares Android's.
    for (const auto& [platform, folder] : cases) {
        Services::Get<Device>().m_Platform = platform;
        EXPECT_EQ(bundles.GetAssetBundleURL("knight", "hero", 3),
                  fmt::format("{}/v_32/v_32_3/{}/hero/knight", bundles.BASE_URL, folder));
        // An empty second argument drops its part of the path, leaving no double slash.
        EXPECT_EQ(bundles.GetAssetBundleURL("dependence", "", 1),
                  fmt::format("{}/v_32/v_32_1/{}/dependence", bundles.BASE_URL, folder));
    }
}

// The asset-check scene over the same host.
class SceneCheckAssetsTest : public WithUi<AssetBundleTest> {
protected:
    SceneCheckAssetsTest() { AssetBundleManager::getInstance().BASE_URL = m_Host.Url("/assets"); }

    // ASSERT_TRUE leaves only this function, so after a failed Open the calling test still goes on
    // to its own checks.
    void Open() {
        SceneCheckAssets::DownloadAsset(false, [this] { ++m_NextRuns; });
        RunFrames();
        ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_CHECK_ASSETS; }));
    }

    // Counts the runs of the step that follows the scene; one Open should add one.
    int m_NextRuns = 0;
};

TEST_F(SceneCheckAssetsTest, ADownloadRunsTheNextStepAndWhatIsCachedNeverShowsTheBar) {
    Open();
    ASSERT_TRUE(RunUntil([&] { return m_NextRuns == 1; }));
    EXPECT_FALSE(IsShown("PopupMessage"));

    // The second time everything comes from the device, and the bar never shows.
    Open();
    ASSERT_TRUE(RunUntil([&] { return m_NextRuns == 2; }));
    EXPECT_FALSE(IsShown("PrgBar"));
}

TEST_F(SceneCheckAssetsTest, AFailingCheckRetriesTwiceThenAsksAndTheThirdRetryGoesBackToTheSplash) {
    // The host has ui only in version 1, so the check for version 9 fails each time it is tried.
    SetConfig("ui_version", "9");
    Open();
    // The automatic retries are still going on after 1.9 s, so the player is not asked yet.
    RunSeconds(1.9f);
    EXPECT_FALSE(IsShown("PopupMessage"));
    ASSERT_TRUE(RunUntil([] { return IsShown("PopupMessage/BtnMiddle"); }, 5));
    EXPECT_EQ(TextOf("PopupMessage/BtnMiddle"), "RETRY");

    Tap("PopupMessage/BtnMiddle");
    RunSeconds(1);
    EXPECT_EQ(Scenes::Current(), SceneConfig::SCENE_CHECK_ASSETS);
    // The third retry fails like the others and leads back to the splash scene, and the next step
    // has not run at all.
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == SceneConfig::SCENE_SPLASH; }, 1));
    EXPECT_EQ(m_NextRuns, 0);
}

}  // namespace
