/*
 * Checks how names are looked up in mounted folders, using files written to a temporary folder,
 * and how sprites and sounds are found through the same packages. Each test starts with "first"
 * mounted and writes what it needs; one mounts "second" on top of it.
 */
#include "engine/assets/package.h"

#include <fstream>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class PackageTest : public EngineTest {
protected:
    PackageTest() { Package::MountFolder(m_Folder / "first"); }
    ~PackageTest() override { fs::remove_all(m_Folder); }

    void Write(const fs::path& name, std::string_view text) {
        fs::create_directories((m_Folder / name).parent_path());
        std::ofstream(m_Folder / name) << text;
    }

    // The process id keeps runs that go on side by side out of each other's files.
    const fs::path m_Folder = fs::temp_directory_path() / fmt::format("gorvask-package-{}", getpid());
};

TEST_F(PackageTest, IgnoresCaseAndPrefersTheLatestSource) {
    Write("first/Notes/One.txt", "old");
    Write("first/Notes/Deep/Two.TXT", "two");
    Write("first/Notes/three.json", "{}");
    Write("second/notes/one.txt", "new");
    EXPECT_EQ(Package::Find("NOTES/one.txt"), "old");

    Package::MountFolder(m_Folder / "second");
    EXPECT_EQ(Package::Find("Notes/One.txt"), "new");
    EXPECT_EQ(Package::Find("notes/deep/two.txt"), "two");
    // The listing goes down into subfolders and ignores case in the ending as well. A file held by
    // both sources is listed once, in the later one's spelling.
    EXPECT_THAT(Package::List("NOTES", ".txt"), ElementsAre("Notes/Deep/Two.TXT", "notes/one.txt"));
    EXPECT_FALSE(Package::Has("Notes"));
}

TEST_F(PackageTest, NoNameLeadsOutOfItsSource) {
    Write("secret.txt", "secret");
    Write("first/art/Dot.svg", R"(<svg width="4" height="4"/>)");
    // The file does exist on disk, so a miss here means that the path was refused. The third path
    // is absolute.
    for (const std::filesystem::path& path : {{"../secret.txt"}, {"art/../../secret.txt"}, m_Folder / "secret.txt"}) {
        EXPECT_FALSE(Package::Find(path.string())) << path;
    }
    EXPECT_THAT(Package::List(".."), testing::IsEmpty());
    EXPECT_TRUE(Sprite::Find("dot"));
    EXPECT_FALSE(Sprite::Find("/Dot"));
    EXPECT_FALSE(Sprite::Find("../art/Dot"));
}

TEST_F(PackageTest, OnlyLoadingAMissingAssetIsAnError) {
    // A failed Find leaves no error behind, so the two Load calls account for the whole list
    // below.
    EXPECT_FALSE(Package::Find("quiet.txt"));
    EXPECT_FALSE(Sprite::Find("Quiet"));
    EXPECT_FALSE(Package::Load("loud.txt"));
    EXPECT_FALSE(Sprite::Load("Fx/Dot#loud"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("loud.txt"), HasSubstr("Fx/Dot#loud")));
}

TEST_F(PackageTest, AMalformedSoundIsFatalAndNamed) {
    // The text ends right after the format chunk's tag, so the file is found but cannot be
    // decoded. A sound that is not there at all is merely not found.
    Write("first/sounds/Ui/Broken.wav", "RIFF....WAVEfmt ");
    EXPECT_THAT([] { AudioClip::Find("Ui/Broken"); },
                testing::ThrowsMessage<FatalError>(HasSubstr("sounds/Ui/Broken.wav")));
    EXPECT_FALSE(AudioClip::Find("Ui/Missing"));
}

}  // namespace
