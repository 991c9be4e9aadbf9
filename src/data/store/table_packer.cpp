/*
 * Builds the shipped database from JSON files. The files are grouped by table, parsed and encoded,
 * then checked for repeated keys and against the caller's rules. A version row is added for each
 * synced table, worked out from its encoded rows. The result is written to a temporary file beside
 * the target and renamed over it as the last step, so a throw at any earlier point leaves the
 * target alone.
 */
#include "data/store/table_packer.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/config/db_config_version.h"
#include "data/store/authored_rows.h"
#include "data/store/row_codec.h"
#include "data/store/synced_tables.h"
#include "data/store/table_sql.h"
#include "foundation/constants.h"

namespace fs = std::filesystem;

namespace {

using RowsByTable = std::map<std::string_view, std::vector<SqlRow>>;

std::string ReadText(const fs::path& file) {
    std::ifstream in(file);
    if (!in) throw DatabaseError(file.string() + ": cannot be read");
    return (std::ostringstream() << in.rdbuf()).str();
}

const Table& TableOfFile(const fs::path& folder, const fs::path& file) {
    // Takes the first path component below the folder, without its extension: DBEnemy.json and
    // DBEnemy/forest/wolves.json both give DBEnemy.
    const std::string name = file.lexically_relative(folder).begin()->stem();
    const auto table = std::ranges::find(ConfigTables(), name, &Table::name);
    if (table == ConfigTables().end() || *table->record == typeid(DBConfigVersion))
        throw DatabaseError(fmt::format("{}: {} is not a table that ships with rows", file.string(), name));
    return *table;
}

RowsByTable ReadRows(const fs::path& folder, const ContentRules& rules) {
    // A directory is walked in no particular order. The set sorts the paths, which keeps the row
    // order, and with it the versions, the same from run to run.
    std::set<fs::path> files;
    for (const fs::path& file : fs::recursive_directory_iterator(folder)) {
        if (file.extension() == ".json") files.insert(file);
    }
    std::map<const Table*, AuthoredRows> authored;
    for (const fs::path& file : files) {
        const Table& table = TableOfFile(folder, file);
        // An entry that exists is kept, so several files for one table add to the same rows.
        authored.try_emplace(&table, table).first->second.Add(file.string(), ReadText(file));
    }
    RowsByTable encoded;
    AuthoredTables tables;
    for (auto& [table, rows] : authored) {
        for (const AnyRow& row : rows.Finish()) encoded[table->name].push_back(RowCodec::Encode(*table, row.get()));
        rows.RequireDistinctKeys();
        // Points into `authored`, so the rules have to run before this function returns.
        tables[table->name] = &rows;
    }
    if (rules) rules(tables);
    return encoded;
}

// Never 0, which the sync sends for a table that it lacks. Versions can be told apart but not ordered.
int VersionOf(const std::vector<SqlRow>& rows) {
    size_t hash = 0;
    for (const SqlRow& row : rows) {
        for (const SqlValue& value : row) hash = hash * 31 + std::hash<SqlValue>()(value);
    }
    // The remainder is at most 1,000,000,006, so the result lies between 1 and 1,000,000,007 and
    // fits an int. A table without rows gets 1.
    return static_cast<int>(hash % 1'000'000'007) + 1;
}

void AddVersions(RowsByTable& rows) {
    const Table& versions = *std::ranges::find(ConfigTables(), "DBConfigVersion", &Table::name);
    int id = 0;
    for (const SyncedTable& synced : kSyncedTables) {
        DBConfigVersion row(std::string(synced.name), VersionOf(rows[synced.table]));
        row.id = ++id;
        row.config_set_name = fmt::format("update_{}", Constants::CONFIG_VERSION);
        rows[versions.name].push_back(RowCodec::Encode(versions, &row));
    }
}

void WriteDatabase(const fs::path& path, RowsByTable& rows) {
    SqlConnection connection(path);
    // Gives up safety against a power cut for speed, which is acceptable for a file that the next
    // run deletes and rebuilds.
    connection.Run("pragma synchronous = off");
    connection.InTransaction([&] {
        // Goes through all configuration tables, so one without rows is still created, empty.
        for (const Table& table : ConfigTables()) {
            TableSql::CreateOrWiden(connection, table);
            TableSql::Insert(connection, table, rows[table.name], TableSql::OnConflict::Fail);
        }
    });
}

}  // namespace

void PackTables(const fs::path& folder, const fs::path& database, const ContentRules& rules) {
    RowsByTable rows = ReadRows(folder, rules);
    AddVersions(rows);

    const fs::path unfinished = database.string() + ".part";
    // What an interrupted run left behind would clash with the rows inserted now.
    fs::remove(unfinished);
    WriteDatabase(unfinished, rows);
    // The connection was closed when WriteDatabase returned, so the file is complete under its
    // temporary name before it moves.
    fs::rename(unfinished, database);
}
