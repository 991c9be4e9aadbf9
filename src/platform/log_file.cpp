#include "platform/log_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace fs = std::filesystem;

namespace {

std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc));
}

}  // namespace

LogFile::LogFile(fs::path file, int64_t bound) : m_File(std::move(file)), m_Bound(bound) {
    std::error_code error;
    fs::create_directories(m_File.parent_path(), error);
    Open();
    if (m_Descriptor < 0) {
        // Said before the copy is taken, so that it does not come back here.
        Log::Warning("Cannot keep a log in {}: {}", m_File.string(), std::strerror(errno));
        return;
    }
    Log::SetCopy([this](Log::Level level, std::string_view line) { Append(level, line); });
}

LogFile::~LogFile() {
    Log::SetCopy({});
    if (m_Descriptor >= 0) close(m_Descriptor);
}

void LogFile::Append(Log::Level level, std::string_view line) {
    const std::string entry =
        fmt::format("{} {}{}\n", Stamp(), level == Log::Level::Error ? "error: " : "warning: ", line);
    const std::scoped_lock lock(m_Mutex);
    if (m_Descriptor < 0) return;
    if (m_Size > 0 && m_Size + static_cast<int64_t>(entry.size()) > m_Bound) {
        close(m_Descriptor);
        const fs::path old = m_File.string() + ".old";
        rename(m_File.c_str(), old.c_str());
        Open();
        if (m_Descriptor < 0) return;
    }
    // One write for each line, so that lines never interleave. A line that does not fit a full disk is lost.
    if (write(m_Descriptor, entry.data(), entry.size()) > 0) m_Size += static_cast<int64_t>(entry.size());
}

void LogFile::Open() {
    m_Descriptor = open(m_File.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    struct stat status{};
    m_Size = m_Descriptor >= 0 && fstat(m_Descriptor, &status) == 0 ? status.st_size : 0;
}
