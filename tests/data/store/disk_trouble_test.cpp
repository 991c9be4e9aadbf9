/*
 * Puts the saved game through killed processes, full disks, a read-only folder and damaged files,
 * and checks what survives. The fixture stores 777 gold and restarts, so each test begins with a
 * known value on disk. NoSpace and ReadOnly affect the whole process until they are destroyed,
 * which is why they live in short scopes that end before the recovery is checked.
 */
#include <csignal>
#include <random>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "data/save/user_properties.h"
#include "data/store/db_service.h"
#include "data/store/refusal_words.h"
#include "data/store/save_trouble.h"
#include "data/store/sql_connection.h"
#include "platform/files.h"
#include "platform/notices.h"
#include "support/data_test.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// While this lives the system refuses to write past `bytes` in any file, as a full disk would.
class NoSpace {
public:
    // A write past the limit raises SIGXFSZ, which ends the process by default. Once the signal is
    // ignored the write fails with an error instead, so this has to happen before the limit is
    // set.
    explicit NoSpace(rlim_t bytes) : m_Handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        // Only the soft limit is lowered. A process without privileges could not raise the hard
        // limit again afterwards.
        const rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NoSpace() {
        // The limit goes first: with the old handler back while the limit still held, a write
        // could end the process.
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }

private:
    sighandler_t m_Handler;
    rlimit m_Before{};
};

// While this lives the folder cannot be written. Permissions do not bind root, so root becomes somebody else.
class ReadOnly {
public:
    explicit ReadOnly(fs::path folder) : m_Folder(std::move(folder)) {
        for (const fs::path& file : fs::directory_iterator(m_Folder)) fs::permissions(file, fs::perms(0444));
        fs::permissions(m_Folder, fs::perms(0555));
        // Comes last, because the new identity may not change the permissions of files that belong
        // to root.
        if (getuid() == 0) EXPECT_EQ(seteuid(65534), 0);
    }
    ~ReadOnly() {
        // Only the effective user was changed, so getuid still gives the real one and the way back
        // to it is open. It must come before the permissions are restored; without root it changes
        // nothing.
        EXPECT_EQ(seteuid(getuid()), 0);
        fs::permissions(m_Folder, fs::perms(0700));
        for (const fs::path& file : fs::directory_iterator(m_Folder)) fs::permissions(file, fs::perms(0600));
    }

private:
    fs::path m_Folder;
};

class DiskTrouble : public DataTest {
protected:
    DiskTrouble() {
        CreatePlayer()->gold = 777;
        DBHelper::PersitGameData();
        Restart();
    }

    std::string Bytes() {
        const std::optional<std::string> bytes = Files::Read(DatabasePath());
        if (!bytes) ADD_FAILURE() << "the database reads";
        return bytes.value_or("");
    }
    fs::path Aside() { return DatabasePath().string() + ".damaged"; }
    // Requiring the .db extension leaves out any side files that SQLite puts next to a copy. The
    // result is sorted because a directory is listed in no particular order.
    std::vector<fs::path> KeptCopies() {
        std::vector<fs::path> kept;
        for (const fs::path& file : fs::directory_iterator(Folder()))
            if (file.filename().string().find(".kept-") != std::string::npos && file.extension() == ".db")
                kept.push_back(file);
        std::ranges::sort(kept);
        return kept;
    }

    // Each frame earns a coin, notes it in the progress record too, and saves. Never returns.
    [[noreturn]] void PlayUntilKilled(std::atomic<int64_t>& earned) {
        RestartWorld();
        ProvideServices();
        // The coin count is published only after the frame has run: 777 becomes 778 in the save
        // and in the property, the frame runs, and then earned becomes 778.
        for (const Shared<DBGameData> save = DBHelper::GetGameData();; earned = save->gold) {
            DBHelper::SetUserProperty("gold", std::to_string(++save->gold));
            RunFrames();
        }
    }
};

TEST_F(DiskTrouble, AKillAtAnyMomentLeavesAWholeRecentSave) {
    DBHelper::SetUserProperty("ballast", std::string(40'000, 'x'));  // So that a save spans many pages.
    DBHelper::SetUserProperty("gold", "777");
    DBHelper::PersitGameData();

    // Shared memory is seen by both processes. An ordinary variable would be copied by fork, and
    // the parent would never see the child's count move.
    void* page = mmap(nullptr, 64, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& earned = *new (page) std::atomic<int64_t>();
    std::mt19937 moments(1);
    for (int round = 0; round < 50; ++round) {
        // The store is closed before the fork, as an SQLite connection must not be carried into a
        // child process and only the forking thread lives on there.
        EndWorld();
        earned = 0;
        const pid_t child = fork();
        if (child == 0) PlayUntilKilled(earned);
        while (earned == 0) ASSERT_EQ(usleep(200) + waitpid(child, nullptr, WNOHANG), 0);
        // The first coin has been earned by now, so the kill lands at some point within the next
        // 20 ms of play. The fixed seed repeats the same delays in each run.
        usleep(moments() % 20'000);
        kill(child, SIGKILL);
        // Waits until the child is really gone, so that it no longer holds the database when the
        // parent opens it.
        waitpid(child, nullptr, 0);

        RestartWorld();
        ProvideServices();
        ASSERT_EQ(Sql("pragma integrity_check"), "ok");
        const Shared<DBGameData> save = DBHelper::GetGameData();
        ASSERT_TRUE(save);
        // The coin count is kept in two places that are saved together. A difference would mean
        // that only part of a save landed.
        EXPECT_EQ(DBHelper::GetUserProperty("gold"), std::to_string(save->gold));
        EXPECT_LE(earned - save->gold, 60) << "frames lost";
    }
    // Without this the test would also pass if no round ever saved anything.
    EXPECT_GT(DBHelper::GetGameData()->gold, 777);
    munmap(page, 64);
}

TEST_F(DiskTrouble, AReadOnlyFolderStopsTheStart) {
    const std::string before = Bytes();
    {
        const ReadOnly readOnly(Folder());
        // The database is opened by the first getInstance after a restart, so this is the call
        // that must fail, and it must leave the file's bytes as they were.
        EXPECT_THAT(DBService::getInstance,
                    ThrowsMessage<FatalError>(AllOf(HasSubstr(DatabasePath()), HasSubstr("read-only"))));
    }
    EXPECT_EQ(Bytes(), before);
}

TEST_F(DiskTrouble, AFullDiskKeepsTheLastSaveAndTheNextOneCatchesUp) {
    DBHelper::GetGameData()->gold = 888;
    {
        const NoSpace full(0);
        DBHelper::PersitGameData();
    }
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Cannot save DBGameData: disk I/O error")));

    // SQLite does not go below the present size, so a limit of 1 just stops the file from growing.
    // The ballast then needs new pages, which gives the "full" error rather than the I/O error
    // above.
    Sql("pragma max_page_count = 1");
    DBHelper::SetUserProperty("ballast", std::string(100'000, 'x'));
    DBHelper::PersitGameData();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Cannot save DBGameData: database or disk is full")));
    EXPECT_EQ(Sql("select gold from DBGameData"), "777");

    Sql("pragma max_page_count = 100000");
    // The 888 was never lost from memory, so the next save that succeeds writes it.
    SaveAndRestart();
    EXPECT_EQ(DBHelper::GetGameData()->gold, 888);
}

// The player reads why a save was refused by its cause, in words of the texts rather than the database's English.
TEST_F(DiskTrouble, EachRefusalIsToldByItsCause) {
    // The extra coin gives the save something to write. After the refusal the error is taken, and
    // a save that works follows, so that the next case does not start with this one's trouble.
    const auto told = [](std::string_view cause, const std::function<void()>& refuse) {
        SCOPED_TRACE(cause);
        ++DBHelper::GetGameData()->gold;
        refuse();
        const std::optional<std::string> error = Services::Get<SaveTrouble>().TakeUntold();
        DBHelper::PersitGameData();
        return error ? std::string(RefusalWords::Of(*error).term) : "not told";
    };
    EXPECT_EQ(told("a file past the size that the system allows",
                   [] {
                       const NoSpace full(0);
                       DBHelper::PersitGameData();
                   }),
              "refusal_other");
    EXPECT_EQ(told("a database at its size limit",
                   [this] {
                       Sql("pragma max_page_count = 1");
                       DBHelper::SetUserProperty("ballast", std::string(100'000, 'x'));
                       DBHelper::PersitGameData();
                       // Lifted inside the step, since the save that follows in told has to
                       // succeed.
                       Sql("pragma max_page_count = 100000");
                   }),
              "refusal_full");
    // SQLite's words for a file that it may not write.
    EXPECT_EQ(RefusalWords::Of("attempt to write a readonly database").term, "refusal_read_only");
}

TEST_F(DiskTrouble, AFirstCopyThatIsCutShortIsTriedAgain) {
    fs::create_directory(Folder() / "package");
    // With the database moved away, the next start finds none and has to copy the one in the
    // package folder. The limit of 10,000 bytes below cuts that copy short.
    fs::rename(DatabasePath(), Folder() / "package" / DBService::DB_FILE_NAME);
    Services::Get<ShippedDatabase>().folder = Folder() / "package";
    {
        const NoSpace full(10'000);
        EXPECT_THAT(DBService::getInstance, ThrowsMessage<FatalError>(HasSubstr("Cannot open the saved game")));
    }
    // A partial file left here would be taken for the player's save at the next start.
    EXPECT_FALSE(fs::exists(DatabasePath()));
    DBService::getInstance().Init();
    EXPECT_EQ(Sql("select gold from DBGameData"), "777");
}

TEST_F(DiskTrouble, ATruncatedFileIsSetAside) {
    const std::string whole = Bytes();
    // The cuts range from inside SQLite's 100-byte header, at 50 bytes, to a loss of just the last
    // 100 bytes.
    for (const size_t size : {size_t{50}, size_t{4096}, whole.size() / 2, whole.size() - 4096, whole.size() - 100}) {
        SCOPED_TRACE(size);
        Restart();
        // Otherwise the copy from the previous round could satisfy the check below.
        fs::remove(Aside());
        Files::WriteAtomically(DatabasePath(), whole.substr(0, size));
        EXPECT_FALSE(DBHelper::GetGameData());
        // A plain comparison, so that a failure does not print the whole binary file.
        EXPECT_TRUE(Files::Read(Aside()) == whole.substr(0, size));
    }
    EXPECT_THAT(LogLines(), Contains(AllOf(HasSubstr("The database is damaged"), HasSubstr(Aside()))));
}

TEST_F(DiskTrouble, ADamagedSaveIsCopiedBeforeANewPlayerReplacesIt) {
    // Cuts the stored text to 40 characters, which makes the row unreadable while its gold column
    // still says 777.
    Sql("update DBGameData set db_data = substr(db_data, 1, 40)");
    EXPECT_FALSE(DBHelper::GetGameData());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("Cannot read DBGameData: a row is damaged in column db_data")));
    {
        const NoSpace full(0);
        // If the damaged save cannot be copied, clearing must fail rather than destroy the only
        // one there is.
        EXPECT_THROW(DBHelper::ClearAllPlayerData(), DatabaseError);
    }
    EXPECT_EQ(KeptCopies().size(), 0u) << "a copy that the full disk cut short is not left behind";
    DBHelper::ClearAllPlayerData();
    EXPECT_EQ(CreatePlayer()->gold, 500);
    ASSERT_EQ(KeptCopies().size(), 1u);
    // The copy holds the row exactly as it was, with the old gold and the text still cut, not a
    // repaired or blank one.
    EXPECT_EQ(SqlConnection(KeptCopies()[0]).Run("select gold, length(db_data) from DBGameData").at(0),
              (SqlRow{777, 40}));
    EXPECT_THAT(Services::Get<Notices>().Take(), Contains(HasSubstr(KeptCopies()[0].filename().string())));

    // An ordinary sign-out copies nothing.
    DBHelper::ClearAllPlayerData();
    EXPECT_EQ(KeptCopies().size(), 1u);
}

TEST_F(DiskTrouble, ASaveAboutToBeReplacedIsKeptWholeUnderADatedName) {
    DBHelper::SetUserProperty("gold", "777");
    DBHelper::SaveGameData(DBHelper::GetGameData());  // Still in the log, not yet in the file.
    DBHelper::PersitGameData();
    // The copy must include what is still in the log; copying the main file alone could miss it.
    const std::optional<std::string> kept = DBService::getInstance().KeepBeforeReplacing();
    if (!kept) FAIL() << "the save is kept";
    EXPECT_EQ(*kept, DatabasePath().parent_path() / "vrk_database.kept-2025-03-12-100000.db");
    EXPECT_EQ(SqlConnection(*kept).Run("select gold from DBGameData").at(0), (SqlRow{777}));
    EXPECT_EQ(DBService::getInstance().KeepBeforeReplacing(), kept) << "nothing was written since";
    DBHelper::SetUserProperty("gold", "778");
    DBHelper::PersitGameData();
    EXPECT_EQ(DBService::getInstance().KeepBeforeReplacing().value_or(""),
              DatabasePath().parent_path() / "vrk_database.kept-2025-03-12-100000-2.db")
        << "a second copy in the same second gets a name of its own";

    DBHelper::ClearAllPlayerData();
    EXPECT_FALSE(DBService::getInstance().KeepBeforeReplacing()) << "nothing to keep";
    EXPECT_EQ(KeptCopies().size(), 2u);
}

}  // namespace
