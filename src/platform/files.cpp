/*
 * Reads and replaces whole files through POSIX calls, and moves unreadable ones out of the way.
 * Errors from those calls become exceptions that carry the errno and the path, so errno must be
 * picked up before another call can change it.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <system_error>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/notices.h"

namespace fs = std::filesystem;

namespace {

// An open file, closed on the way out.
struct Descriptor {
    // Negative when the open failed, and then there is nothing to close.
    const int id;
    ~Descriptor() {
        if (id >= 0) close(id);
    }
};

[[noreturn]] void ThrowFileError(int error, const char* verb, const fs::path& path) {
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", verb, path.string()));
}

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        // One call may take only part: of 10 bytes it may write 6, and the next round offers the
        // other 4. An interrupted call is simply repeated. After a false return, errno still tells
        // the cause.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.id < 0) {
        // Only a missing file gives none; a refused permission, for one, throws.
        if (errno == ENOENT) return std::nullopt;
        ThrowFileError(errno, "read", path);
    }
    std::string bytes;
    char block[16384];
    // Zero marks the end, while -1 enters the body to be judged there. A file of 40000 bytes can
    // come as 16384, 16384 and 7232.
    while (const ssize_t count = read(file.id, block, sizeof block)) {
        if (count < 0 && errno != EINTR) ThrowFileError(errno, "read", path);
        if (count > 0) bytes.append(block, count);
    }
    return bytes;
}

void Files::WriteAtomically(const fs::path& path, std::string_view bytes) {
    if (path.has_parent_path()) fs::create_directories(path.parent_path());
    // Beside the target, so that the rename stays within one file system and can replace it in one
    // step.
    const fs::path draft = path.string() + ".new";
    const Descriptor file{open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)};
    // The order matters: the bytes are flushed before the rename, so the real name never points at
    // content that is not yet on the disk.
    if (file.id < 0 || !WriteAll(file.id, bytes) || fsync(file.id) != 0 || rename(draft.c_str(), path.c_str()) != 0) {
        // Saved because unlink may overwrite errno.
        const int error = errno;
        unlink(draft.c_str());
        ThrowFileError(error, "write", path);
    }
    // The rename is an entry of the folder, which reaches the disk only with the folder itself.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const Descriptor entries{open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    // EINVAL is let pass, as some file systems cannot sync a folder. A throw here comes after the
    // rename, so the path already shows the new content.
    if (entries.id < 0 || (fsync(entries.id) != 0 && errno != EINVAL)) ThrowFileError(errno, "write", path);
}

void Files::SetAside(const fs::path& path) {
    fs::path aside = path.string() + ".damaged";
    // For "a.json" this tries "a.json.damaged", then "a.json.damaged2", "a.json.damaged3" and so
    // on.
    for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged{}", path.string(), copy);
    fs::rename(path, aside);
    Log::Warning("{} is damaged; it has been kept as {}", path.string(), aside.filename().string());
    Services::Get<Notices>().Add("Default/file_damaged",
                                 "{} could not be read. It is kept as {} beside it, and the game goes on without it.",
                                 {path.filename().string(), aside.filename().string()});
}
