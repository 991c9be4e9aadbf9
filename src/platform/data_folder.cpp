#include "platform/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

// What an older game kept in the save's folder, and the place where each lives now.
constexpr std::pair<const char*, DataFolder::Place> kMoved[] = {{"preferences.json", DataFolder::Place::Settings},
                                                                {"CachedImages", DataFolder::Place::Cache}};

[[noreturn]] void ThrowUnwritable(const fs::path& folder, std::string_view reason) {
    throw FatalError(fmt::format("Cannot write to the data folder {}: {}.", folder.string(), reason));
}

fs::path MadeWritable(const fs::path& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (!error) fs::create_directories(absolute, error);
    if (error) ThrowUnwritable(path, error.message());
    if (access(absolute.c_str(), W_OK | X_OK) != 0) ThrowUnwritable(absolute, std::strerror(errno));
    return absolute;
}

// An XDG base folder: the variable's when it is absolute, as the standard asks, or the given one below home.
fs::path BaseFolder(const char* variable, const char* belowHome) {
    if (const char* set = std::getenv(variable); set && *set == '/') return fs::path(set) / "gorvask";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / belowHome / "gorvask";
    throw FatalError("There is no home folder to keep the save in. Name one with --data-dir.");
}

// Moves a file or folder to another file system too: a rename where it can, else a copy that is removed after.
void Move(const fs::path& from, const fs::path& to) {
    fs::create_directories(to.parent_path());
    std::error_code error;
    fs::rename(from, to, error);
    if (error != std::errc::cross_device_link) {
        if (error) throw fs::filesystem_error("cannot move", from, to, error);
        return;
    }
    const fs::path draft = to.string() + ".new";
    fs::remove_all(draft);
    fs::copy(from, draft, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::rename(draft, to);
    fs::remove_all(from);
}

}  // namespace

DataFolder::Layout DataFolder::Layout::Desktop() {
    return {.save = BaseFolder("XDG_DATA_HOME", ".local/share"),
            .settings = BaseFolder("XDG_CONFIG_HOME", ".config"),
            .cache = BaseFolder("XDG_CACHE_HOME", ".cache"),
            .log = BaseFolder("XDG_STATE_HOME", ".local/state")};
}

DataFolder::Layout DataFolder::Layout::Single(const fs::path& folder) {
    return {.save = folder, .settings = folder, .cache = folder, .log = folder};
}

DataFolder::DataFolder() : m_IsScratch(true) {
    std::string pattern = fs::temp_directory_path() / "gorvask-XXXXXX";
    if (!mkdtemp(pattern.data())) ThrowUnwritable(pattern, std::strerror(errno));
    m_Layout = Layout::Single(pattern);
}

DataFolder::DataFolder(const fs::path& path) : DataFolder(Layout::Single(path)) {}

DataFolder::DataFolder(const Layout& layout)
    : m_Layout{.save = MadeWritable(layout.save),
               .settings = MadeWritable(layout.settings),
               .cache = MadeWritable(layout.cache),
               .log = MadeWritable(layout.log)} {
    // The kernel lets go of this lock however the process ends, so it is never stale.
    m_Lock = open((Path() / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_Lock < 0) ThrowUnwritable(Path(), std::strerror(errno));
    if (flock(m_Lock, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(m_Lock);
        if (reason != EWOULDBLOCK) ThrowUnwritable(Path(), std::strerror(reason));
        throw FatalError(fmt::format("Another copy of the game is using the data folder {}.", Path().string()));
    }
    MoveOlderLayout();
}

DataFolder::~DataFolder() {
    if (m_Lock >= 0) close(m_Lock);
    if (m_IsScratch) {
        std::error_code ignored;
        fs::remove_all(Path(), ignored);
    }
}

const fs::path& DataFolder::PathOf(Place place) const {
    switch (place) {
        case Place::Save:
            return m_Layout.save;
        case Place::Settings:
            return m_Layout.settings;
        case Place::Cache:
            return m_Layout.cache;
        case Place::Log:
            return m_Layout.log;
    }
    throw std::invalid_argument("No such place");
}

fs::path DataFolder::Resolve(const fs::path& name, Place place) const {
    if (name.is_absolute() || std::find(name.begin(), name.end(), "..") != name.end()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not inside the data folder", name.string()));
    }
    return PathOf(place) / name;
}

// Under the lock, so that two copies never move the same file. One already in its new place wins: the old one stays
// where it is, for the player to look at, and nothing is overwritten.
void DataFolder::MoveOlderLayout() const {
    for (const auto& [name, place] : kMoved) {
        const fs::path from = Path() / name, to = Resolve(name, place);
        if (from == to || !fs::exists(fs::symlink_status(from))) continue;
        if (fs::exists(fs::symlink_status(to))) {
            Log::Warning("{} stays where it was: {} is there already", from.string(), to.string());
            continue;
        }
        try {
            Move(from, to);
        } catch (const fs::filesystem_error& error) {
            Log::Warning("Cannot move {} to {}: {}", from.string(), to.string(), error.code().message());
        }
    }
}
