/*
 * Runs the logo's animation helper and the bundle loader in a live world and checks what can be
 * seen from outside. The logo test drives one rig through LogoAnim and directly, and reads the
 * rig's first track back as text. The loader test loads once with no bundle in place, then writes
 * zip bundles and loads again; the failing load must come first, before the package folder is
 * mounted.
 */
#include <zip.h>

#include "app/loading/loader.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "engine/scene/scenes.h"
#include "foundation/loading/logo_anim.h"
#include "platform/files.h"
#include "support/data_test.h"

namespace {

// The scene that the test level bundle brings.
void BuildLevel(Node& /*scene*/) {}
GV_SCENE("Level_1", BuildLevel);

class LogoAndLoaderTest : public DataTest {
protected:
    // A bundle of one file, written where the loader looks.
    void WriteBundle(const std::filesystem::path& path, const std::string& file, const std::string& content) {
        // zip_open creates the archive but not the folders above it.
        std::filesystem::create_directories(path.parent_path());
        // An archive already at this path is emptied, so the bundle holds this one file.
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        // The final zero leaves the bytes with the caller. libzip reads them only in zip_close, so
        // content must outlive that call.
        zip_file_add(zip, file.c_str(), zip_source_buffer(zip, content.data(), content.size(), 0), 0);
        zip_close(zip);
    }

    static std::string Playing(const Rig& rig) {
        const TrackEntry* entry = rig.Current(0);
        return entry ? entry->Name() + (entry->Loops() ? " looping" : "") : "nothing";
    }
};

TEST_F(LogoAndLoaderTest, TheLogoPlaysItsFirstAnimationOnceAndThenLoopsTheNext) {
    Node& logo = Node::Create("Logo");
    Rig& rig = logo.AddChild("Shine").Add<Rig>("ui/logo_shine");
    LogoAnim& anim = logo.Add<LogoAnim>();
    anim.skelGraphic = rig;
    RunFrames();

    int finished = 0;
    anim.ShowAnim("idle", [&] { ++finished; });
    RunSeconds(rig.DurationOf("idle") + 0.2f);
    EXPECT_EQ(finished, 1);
    // Started on the rig itself, so a callback still held from ShowAnim would run at this
    // animation's end.
    rig.Set(0, "appear");
    RunSeconds(rig.DurationOf("appear") + 0.2f);
    EXPECT_EQ(finished, 1) << "the callback runs once and is forgotten";

    anim.ShowAnimAndRepeat("appear", "idle");
    EXPECT_EQ(Playing(rig), "appear");
    RunSeconds(rig.DurationOf("appear") + 0.2f);
    EXPECT_EQ(Playing(rig), "idle looping");
    RunSeconds(rig.DurationOf("idle") * 2);
    EXPECT_EQ(Playing(rig), "idle looping");
    EXPECT_FALSE(anim.OnAnimFinish);
}

TEST_F(LogoAndLoaderTest, TheDevelopmentLoaderOpensTheTestBundles) {
    Loader& loader = Node::Create("Loader").Add<Loader>();
    loader.LoadABFromStreamingAsset();
    RunFrames(3);
    EXPECT_THAT(LogLines(), testing::Contains("Failed to load AssetBundle!"));
    EXPECT_NE(Scenes::Current(), "Level_1");

    WriteBundle(Folder() / "package" / "level_1", "levels/test_level.txt", "level");
    Package::MountFolder(Folder() / "package");
    loader.LoadABFromStreamingAsset();
    // The scene change is polled for, since it need not come within the frame of the load.
    ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "Level_1"; }));

    Loader& designs = Node::Create("Designs").Add<Loader>();
    designs.m_BundleFolder = Folder() / "bundles";
    WriteBundle(designs.m_BundleFolder / "leveldesign", "levels/design.txt", "design");
    WriteBundle(designs.m_BundleFolder / "leveldesign_share", "levels/shared.txt", "shared");
    designs.LoadLevelDesign();
    EXPECT_EQ(Package::Find("levels/design.txt"), "design");
    EXPECT_EQ(Package::Find("levels/shared.txt"), "shared");
}

}  // namespace
