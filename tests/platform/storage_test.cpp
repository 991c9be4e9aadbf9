/*
 * Puts the services that keep data on disk through restarts, damage and failed writes, against
 * real files in a scratch folder. A test typically writes through a service or directly through
 * Files, calls Restart to get fresh services over the same folder, and then checks what they read.
 * The folder's path is the state that outlives a restart; a bare RestartWorld leaves it behind.
 * One test stands outside the fixture, since it needs environment variables and no files.
 */
#include "platform/data_folder.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "platform/preferences.h"
#include "platform/remote_config.h"
#include "platform/secret_store.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

#include <functional>
#include <map>
#include <thread>

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

class Storage : public EngineTest {
protected:
    Storage() { Restart(); }
    // Members are destroyed after this body, so the world ends while m_Scratch still exists.
    ~Storage() override { EndWorld(); }

    // Stands for closing and reopening the game: the new world gets a DataFolder on the same path,
    // so its services find what the former ones wrote. Fetch services again afterwards, as
    // references from before belong to the old world.
    void Restart() {
        RestartWorld();
        Services::Provide<DataFolder>(std::make_unique<DataFolder>(m_Scratch.Path()));
    }
    fs::path PathOf(const char* name) const { return m_Scratch.Path() / name; }
    std::string Content(const char* name) const { return Files::Read(PathOf(name)).value_or(""); }

    DataFolder m_Scratch;
};

TEST_F(Storage, TheDataFolderRefusesASecondCopyAnUnwritablePlaceAndWaysOut) {
    // The DataFolder provided by Restart is already open on this path, which is what the second
    // one runs into.
    EXPECT_THAT([&] { DataFolder second(m_Scratch.Path()); },
                testing::ThrowsMessage<FatalError>(HasSubstr("Another copy")));
    // A path below the file "lock" can never become a directory, whatever rights the test runs
    // with.
    EXPECT_THAT([&] { DataFolder underAFile(PathOf("lock/saves")); },
                testing::ThrowsMessage<FatalError>(HasSubstr("Cannot write")));
    // "Data/.." cancels out and the second ".." climbs above the folder, so looking at the first
    // part alone would let this through.
    EXPECT_THROW(m_Scratch.Resolve("Data/../../x"), std::invalid_argument);
    EXPECT_THROW(m_Scratch.Resolve("/etc/passwd"), std::invalid_argument);
}

TEST(DataFolder, EachPlaceLiesInItsXdgFolderOrBelowHome) {
    using Layout = DataFolder::Layout;
    const ScopedVariable home("HOME", "/home/ada");
    const struct {
        const char* variable;
        // A pointer to member lets one loop check four different fields of the Layout.
        fs::path Layout::* place;
        const char* belowHome;
    } places[] = {{"XDG_DATA_HOME", &Layout::save, ".local/share"},
                  {"XDG_CONFIG_HOME", &Layout::settings, ".config"},
                  {"XDG_CACHE_HOME", &Layout::cache, ".cache"},
                  {"XDG_STATE_HOME", &Layout::log, ".local/state"}};
    for (const auto& [variable, place, belowHome] : places) {
        const fs::path fallback = fs::path("/home/ada") / belowHome / "gorvask";
        // An absolute value is used with "gorvask" added; unset, empty and relative values all
        // fall back to the folder below HOME. So XDG_CACHE_HOME=relative/data still gives
        // /home/ada/.cache/gorvask.
        const std::pair<const char*, fs::path> cases[] = {
            {"/elsewhere", "/elsewhere/gorvask"}, {nullptr, fallback}, {"", fallback}, {"relative/data", fallback}};
        for (const auto& [value, expected] : cases) {
            const ScopedVariable set(variable, value);
            EXPECT_EQ(Layout::Desktop().*place, expected) << variable << "=" << (value ? value : "unset");
        }
    }
    // With neither variable set there is nothing to build the save's path from, so the error has
    // to name the option that supplies one.
    const ScopedVariable noData("XDG_DATA_HOME", nullptr);
    const ScopedVariable noHome("HOME", nullptr);
    EXPECT_THAT([] { Layout::Desktop(); }, testing::ThrowsMessage<FatalError>(HasSubstr("--data-dir")));
}

// The game once kept its preferences and downloaded pictures beside the save.
TEST_F(Storage, FilesOfTheOlderLayoutMoveToTheirPlacesOnce) {
    const fs::path save = PathOf("data"), settings = PathOf("config"), cache = PathOf("cache");
    const DataFolder::Layout layout{.save = save, .settings = settings, .cache = cache, .log = PathOf("state")};
    Files::WriteAtomically(save / "preferences.json", R"({"volume": 1})");
    Files::WriteAtomically(save / "CachedImages/avatar.png", "png");
    Files::WriteAtomically(save / "game.db", "save");
    {
        // The constructor does the moving. The scope closes the folder again, so that a later
        // DataFolder can open the same save.
        const DataFolder moved(layout);
    }
    EXPECT_EQ(Files::Read(settings / "preferences.json"), R"({"volume": 1})");
    EXPECT_EQ(Files::Read(cache / "CachedImages/avatar.png"), "png");
    EXPECT_FALSE(fs::exists(save / "preferences.json"));
    EXPECT_FALSE(fs::exists(save / "CachedImages"));
    EXPECT_EQ(Files::Read(save / "game.db"), "save") << "the save stays where it is";

    // Once moved, the newer file wins over an old one that turns up again, and neither is lost.
    Files::WriteAtomically(settings / "preferences.json", R"({"volume": 0})");
    Files::WriteAtomically(save / "preferences.json", R"({"volume": 1})");
    // Counts the lines logged so far, so that the check below sees just those of the second
    // opening and proves there is exactly one.
    const size_t before = LogLines().size();
    {
        const DataFolder again(layout);
    }
    EXPECT_EQ(Files::Read(settings / "preferences.json"), R"({"volume": 0})");
    EXPECT_EQ(Files::Read(save / "preferences.json"), R"({"volume": 1})");
    EXPECT_THAT(std::vector(LogLines().begin() + before, LogLines().end()),
                testing::ElementsAre(HasSubstr("stays where it was")));
}

TEST_F(Storage, PreferencesKeepTheirValuesAndKindsOverARestart) {
    Preferences& before = Services::Get<Preferences>();
    // A thousand and one writes to one key: the last value, 1000, is the one that has to survive.
    for (int i = 0; i <= 1000; ++i) before.SetInt("count", i);
    before.SetInt("volume", 1);
    // Replaces the int of the same name. The kind is stored along with the value, so after the
    // restart GetInt("volume", -1) gives its default although the number 1 would fit an int.
    before.SetFloat("volume", 1);
    before.SetString("name", "Zoë");
    before.SetInt("gone", 1);
    before.DeleteKey("gone");
    const std::string id = Services::Get<Device>().UniqueId();
    Restart();

    Preferences& after = Services::Get<Preferences>();
    EXPECT_EQ(after.GetInt("count"), 1000);
    EXPECT_EQ(after.GetFloat("volume"), 1);
    EXPECT_EQ(after.GetInt("volume", -1), -1);
    EXPECT_EQ(after.GetString("name"), "Zoë");
    EXPECT_FALSE(after.HasKey("gone"));
    // The device's id must outlast both the restart and the wiping of the preferences.
    after.DeleteAll();
    EXPECT_EQ(Services::Get<Device>().UniqueId(), id);
}

TEST_F(Storage, PreferencesReachTheDiskUnasked) {
    Services::Get<Preferences>().SetInt("first_open", 1);
    // Waits up to 30 seconds (3000 times 10 ms) for a write that no Flush asks for, and stops as
    // soon as the file has content.
    for (int tries = 0; tries < 3000 && Content("preferences.json").empty(); ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_THAT(Content("preferences.json"), HasSubstr("first_open"));
}

// Each JSON file of the data folder, read as the game reads it.
TEST_F(Storage, DamagedJsonFilesAreKeptAsideAndThePlayerHearsOfIt) {
    // Each entry makes the service concerned read its file. The one for the preferences also
    // writes and flushes, so the damaged file has to be set aside before a new one takes its name.
    const std::map<std::string, std::function<void()>> readers{
        {"preferences.json",
         [] {
             Services::Get<Preferences>().SetInt("count", 1);
             EXPECT_TRUE(Services::Get<Preferences>().Flush());
         }},
        {"remote_config.json", [] { EXPECT_FALSE(Services::Get<RemoteConfig>().FetchAndActivate()); }},
        {"secrets.json", [] { EXPECT_FALSE(Services::Get<SecretStore>().Get("token")); }},
    };
    // Brackets that match but nest 200,000 deep: a parser that calls itself for each level could
    // run out of stack. The second text wraps such nesting in an object, so a check of the
    // outermost kind alone does not stop it.
    const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
    const std::string nestedInObject = R"({"a": )" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const auto& [name, read] : readers) {
        for (const std::string& damaged : {std::string(R"({"count": 3)"), std::string(), std::string("[1]"), nested,
                                           nestedInObject, std::string("folder")}) {
            SCOPED_TRACE(name + ": " + damaged.substr(0, 12));
            // Comes before the file is planted, so that the services used by the reader start
            // without anything loaded from the case before.
            Restart();
            const fs::path file = PathOf(name.c_str());
            const fs::path aside = file.string() + ".damaged";
            // The name is the same for all cases of a file, so a leftover would let a case pass on
            // its predecessor's copy.
            fs::remove_all(aside);
            fs::remove_all(file);
            // This word is a marker: a directory is put where the file belongs, and what lies
            // inside must be kept too.
            if (damaged == "folder") {
                fs::create_directories(file / "inside");
            } else {
                Files::WriteAtomically(file, damaged);
            }
            read();
            if (damaged == "folder") {
                EXPECT_TRUE(fs::is_directory(aside / "inside"));
            } else {
                EXPECT_EQ(Files::Read(aside), damaged);
            }
            // Exactly one notice is expected; a service that reported the same damage twice would
            // fail here.
            EXPECT_THAT(Services::Get<Notices>().Take(),
                        ElementsAre(HasSubstr(name + " could not be read. It is kept as " + name + ".damaged")));
        }
    }
}

TEST_F(Storage, AFailedWriteLeavesTheOldFile) {
    Files::WriteAtomically(PathOf("notes"), "old");
    // On Linux, writing to /dev/full fails as if the disk were full. The new content goes to
    // "notes.new" first, so the failure comes before "notes" is replaced.
    fs::create_symlink("/dev/full", PathOf("notes.new"));
    EXPECT_THROW(Files::WriteAtomically(PathOf("notes"), "new"), std::system_error);
    EXPECT_EQ(Content("notes"), "old");
}

TEST_F(Storage, SecretsAreUnreadableAtRestAndBoundToTheInstallation) {
    Services::Get<SecretStore>().Set("token", "open-sesame");
    const std::string stored = Services::Get<SecretStore>().Protect("open-sesame");
    EXPECT_THAT(stored + Content("secrets.json"), Not(HasSubstr("sesame")));
    // The comparison is for equality, so any right for group or others, or an execute bit, fails
    // it.
    EXPECT_EQ(fs::status(PathOf("secrets.key")).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    Restart();
    EXPECT_EQ(Services::Get<SecretStore>().Get("token"), "open-sesame");
    EXPECT_EQ(Services::Get<SecretStore>().Unprotect(stored), "open-sesame");
    std::string altered = stored;
    // Picks a letter that differs from the present one, so the text is changed whatever it held.
    // Unprotect must then give nothing rather than altered words.
    altered[25] = altered[25] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(Services::Get<SecretStore>().Unprotect(altered));

    RestartWorld();  // Into another data folder.
    // The key file stayed in the former folder, so the text cannot be read back here.
    EXPECT_FALSE(Services::Get<SecretStore>().Unprotect(stored));
}

}  // namespace
