#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
    throw FatalError(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), reason));
}

}  // namespace

DataFolder::DataFolder() : m_IsScratch(true) {
    std::string pattern = fs::temp_directory_path() / "gorvask-XXXXXX";
    if (!mkdtemp(pattern.data())) ThrowUnwritable(pattern, std::strerror(errno));
    m_Path = pattern;
}

DataFolder::DataFolder(const fs::path& path) {
    std::error_code error;
    m_Path = fs::absolute(path, error);
    if (!error) fs::create_directories(m_Path, error);
    if (error) ThrowUnwritable(path, error.message());
    if (access(m_Path.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(m_Path, std::strerror(errno));

    // The kernel lets go of this lock however the process ends, so it is never stale.
    m_Lock = open((m_Path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_Lock < 0) ThrowUnwritable(m_Path, std::strerror(errno));
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(m_Lock);
        if (reason != EWOULDBLOCK) ThrowUnwritable(m_Path, std::strerror(reason));
        throw FatalError(fmt::format("Another copy of the game is using the data folder {}.", m_Path.string()));
    }
}

DataFolder::~DataFolder() {
    if (m_Lock >= 0) close(m_Lock);
    if (m_IsScratch) {
        std::error_code ignored;
        fs::remove_all(m_Path, ignored);
    }
}

fs::path DataFolder::DefaultPath() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "gorvask";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/gorvask";
    throw FatalError("There is no home folder to keep the save in. Name one with --data-dir.");
}

fs::path DataFolder::Resolve(const fs::path& name) const {
    if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not inside the data folder", name.string()));
    }
    return m_Path / name;
}
