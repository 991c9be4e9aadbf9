/*
 * Copies, renames and finds free names for database files, treating the write-ahead log as part of
 * the database. MoveAside expects the connection to be closed first, as DBService does.
 */
#include "data/store/database_file.h"

#include "engine/core/log.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

fs::path LogOf(const fs::path& database) {
    return database.string() + "-wal";
}

fs::path FreeNameBeside(const fs::path& path) {
    fs::path name = path.string() + ".damaged";
    // Numbering starts at 2, so the names run .damaged, .damaged2, .damaged3.
    for (int number = 2; fs::exists(name); ++number) name = fmt::format("{}.damaged{}", path.string(), number);
    return name;
}

void CopyIfPresent(const fs::path& from, const fs::path& to) {
    if (const std::optional<std::string> bytes = Files::Read(from)) Files::WriteAtomically(to, *bytes);
}

}  // namespace

void DatabaseFile::CopyFromPackage(const fs::path& shipped, const fs::path& path) {
    Log::Info("Database not in Persistent path");
    // The log of a database that is gone must not be played into the new one.
    if (fs::exists(LogOf(path))) Files::SetAside(LogOf(path));
    CopyIfPresent(shipped, path);
    Log::Info("Database written");
}

fs::path DatabaseFile::MoveAside(const fs::path& path) {
    const fs::path aside = FreeNameBeside(path);
    fs::rename(path, aside);
    // SQLite looks for a log by the database's full name plus "-wal", so the log takes its name
    // from the new one.
    if (fs::exists(LogOf(path))) fs::rename(LogOf(path), LogOf(aside));
    return aside;
}

fs::path DatabaseFile::DatedNameBeside(const fs::path& path, std::string_view stamp) {
    const fs::path first =
        path.parent_path() / fmt::format("{}.kept-{}{}", path.stem().string(), stamp, path.extension().string());
    fs::path name = first;
    // For "save.db" and the stamp "S" this tries "save.kept-S.db", then "save.kept-S-2.db".
    for (int number = 2; fs::exists(name); ++number)
        name = path.parent_path() / fmt::format("{}-{}{}", first.stem().string(), number, path.extension().string());
    return name;
}
