#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "data/config/game_config_manager.h"
#include "data/save/user_data.h"
#include "engine/assets/package.h"
#include "foundation/log/tk_game_log.h"
#include "platform/analytics_service.h"
#include "support/data_test.h"

namespace fs = std::filesystem;

namespace {

// The package links to the checkout's assets/, beside its src/.
fs::path SourceFolder() {
    return fs::canonical(Package::Folder() / "assets").parent_path() / "src";
}

std::string Read(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Events that a named report sends and that one file outside analytics still writes itself, for a reason of its own.
struct OwnWriter {
    std::string_view file, reason;
};
const std::multimap<std::string, OwnWriter> kOwnWriters = {
    {"load_config_success", {"app/startup/game_config_manager_startup.cpp", "the table sync's report with its time"}},
    {"load_config_fail", {"app/startup/game_config_manager_startup.cpp", "the table sync's report with its time"}},
    {"session_pause", {"run/scene/in_game_base_death.cpp", "the run's pause, which no named report is asked for"}},
    {"session_resume", {"run/scene/in_game_base_death.cpp", "the run's resume, which no named report is asked for"}},
};

bool WritesItsOwn(const std::string& event, const fs::path& file) {
    const auto [first, last] = kOwnWriters.equal_range(event);
    return std::any_of(first, last, [&](const auto& row) { return file == row.second.file; });
}

// Each event code and the name under which it is sent.
std::map<std::string, std::string> EventCodes() {
    const std::string text = Read(SourceFolder() / "foundation" / "log" / "tk_game_log_code.h");
    const std::regex code(R"re(GV_EVENT(?:_AS)?\((\w+)(?:,\s*"([^"]+)")?\))re");
    std::map<std::string, std::string> codes;
    for (std::sregex_iterator it(text.begin(), text.end(), code), end; it != end; ++it) {
        codes[(*it)[1]] = (*it)[2].matched ? (*it)[2].str() : (*it)[1].str();
    }
    return codes;
}

// The folders of the named reports: those of the analytics, and the game log's own topics, which the layers below
// report through.
bool IsReportFile(const fs::path& relative) {
    const auto folder = relative.begin();
    return *folder == "analytics" || (*folder == "foundation" && *std::next(folder) == "log");
}

// The events that the named reports of analytics/log/ and foundation/log/ send, by the name under which they are sent.
std::set<std::string> NamedReportEvents(const std::map<std::string, std::string>& codes) {
    // Every code in the event's argument, up to its first comma, counts: a report may choose between two.
    const std::regex sent(R"(LogEvent\(([^,;]*))");
    const std::regex name(R"(\w+)");
    std::set<std::string> events;
    for (const fs::path& folder : {SourceFolder() / "analytics" / "log", SourceFolder() / "foundation" / "log"}) {
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string text = Read(entry.path());
            for (std::sregex_iterator it(text.begin(), text.end(), sent), end; it != end; ++it) {
                const std::string argument = (*it)[1];
                for (std::sregex_iterator w(argument.begin(), argument.end(), name); w != end; ++w) {
                    if (const auto found = codes.find(w->str()); found != codes.end()) events.insert(found->second);
                }
            }
        }
    }
    return events;
}

TEST(NamedReports, NoFileOutsideAnalyticsWritesTheEventOfANamedReportItself) {
    const std::map<std::string, std::string> codes = EventCodes();
    const std::set<std::string> named = NamedReportEvents(codes);
    ASSERT_TRUE(named.contains("bpct") && named.contains("term") && named.contains("change_best_room") &&
                named.contains("load_config_fail"));

    // The event of a call: its first argument, up to the first comma or closing bracket.
    const std::regex call(R"(\b(?:LogEvent|BaseLog2?|FirebaseLogEvent)\(\s*([^,;{)]*))");
    const std::regex word(R"re("([^"]+)"|TKGameLogCode::(\w+))re");
    const fs::path src = SourceFolder();
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(src)) {
        const fs::path relative = entry.path().lexically_relative(src);
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp" || IsReportFile(relative)) continue;
        const std::string text = Read(entry.path());
        if (text.find("LogEvent(") == std::string::npos && text.find("BaseLog") == std::string::npos) continue;
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
            const std::string argument = (*it)[1];
            for (std::sregex_iterator w(argument.begin(), argument.end(), word); w != end; ++w) {
                const auto code = codes.find((*w)[2]);
                const std::string event = (*w)[1].matched ? (*w)[1].str() : code == codes.end() ? "" : code->second;
                if (named.contains(event) && !WritesItsOwn(event, relative))
                    ADD_FAILURE() << relative << " writes \"" << event << "\" itself";
            }
        }
    }
}

class NamedReportsTest : public DataTest {
protected:
    NamedReportsTest() {
        GameConfigManager::getInstance().ENABLE_EVENTS = {"change_best_room"};
        TKGameLog::SetAvailable(true);
    }

    static std::vector<std::string> Sent() { return Services::Get<AnalyticsService>().m_File.ReadLines(); }

    Shared<DBGameData> m_Save = CreatePlayer();
};

TEST_F(NamedReportsTest, ABestRoomIsReportedWithItsWorldAndTimeAsNumbers) {
    UserData::SetBestWorldRoom(3, 45);
    EXPECT_THAT(Sent(), testing::Contains(R"({"event":"change_best_room","parameters":{"time":45,"world":3,)"
                                          R"("best_room":"3_45"}})"));
}

}  // namespace
