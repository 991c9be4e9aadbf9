/*
 * Runs a LogFile in a scope of its own, logs through Log while it exists, and reads the file back
 * once the scope has closed it. The first test checks which levels reach the disk and that nothing
 * follows after destruction; the second drives the file past its size bound and over a second
 * start.
 */
#include "platform/log_file.h"

#include "platform/data_folder.h"
#include "platform/files.h"
#include "support/engine_test.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

class LogFileTest : public EngineTest {
protected:
    // An unreadable file gives "", which fails the HasSubstr checks but would pass a
    // Not(HasSubstr) one, so pair the latter with a check that finds something.
    std::string Content(const char* name) const { return Files::Read(m_Folder.Path() / name).value_or(""); }

    DataFolder m_Folder;
};

TEST_F(LogFileTest, KeepsWarningsAndErrorsButNotTheDebugLines) {
    {
        LogFile log(m_Folder.Path() / "state/gorvask.log");
        Log::Info("a debug line");
        Log::Warning("no sound device");
        Log::Error("a broken table");
        log.Append(Log::Level::Error, "no display");
    }
    Log::Warning("after the log is gone");
    TakeErrors();
    const std::string content = Content("state/gorvask.log");
    EXPECT_THAT(content, HasSubstr("Z warning: no sound device\n"));
    EXPECT_THAT(content, HasSubstr("Z error: a broken table\n"));
    EXPECT_THAT(content, HasSubstr("Z error: no display\n"));
    EXPECT_THAT(content, Not(HasSubstr("debug")));
    EXPECT_THAT(content, Not(HasSubstr("after")));
}

TEST_F(LogFileTest, PastItsBoundTheFileStartsAgainAndKeepsOnlyTheOneBefore) {
    constexpr int64_t kBound = 1000;
    {
        LogFile log(m_Folder.Path() / "gorvask.log", kBound);
        for (int line = 0; line < 100; ++line) Log::Warning("line {} of the first start", line);
    }
    {
        LogFile again(m_Folder.Path() / "gorvask.log", kBound);
        Log::Warning("the second start");
    }
    const std::string newest = Content("gorvask.log"), older = Content("gorvask.log.old");
    EXPECT_LE(newest.size(), kBound);
    EXPECT_LE(older.size(), kBound);
    EXPECT_THAT(newest, HasSubstr("line 99 of the first start\n"));
    EXPECT_THAT(newest, testing::EndsWith("warning: the second start\n")) << "a new start appends";
    EXPECT_THAT(older, Not(HasSubstr("line 0 of")));
    EXPECT_FALSE(fs::exists(m_Folder.Path() / "gorvask.log.old.old"));
}

}  // namespace
