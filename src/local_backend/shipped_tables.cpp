/*
 * Loads the shipped tables into memory once and answers from there, so no call after the
 * constructor touches the database. Rows are keyed by the name that the version list uses, which
 * is how ChangedSince pairs a version with its rows.
 */
#include "local_backend/shipped_tables.h"

#include "data/store/row_codec.h"
#include "data/store/synced_tables.h"
#include "data/store/table_sql.h"

namespace {

AnyRows ReadTable(SqlConnection& connection, const Table& table) {
    AnyRows rows;
    for (const SqlRow& values : TableSql::Select(connection, table, {}, -1))
        rows.push_back(RowCodec::Decode(table, values));
    return rows;
}

}  // namespace

ShippedTables::ShippedTables(const std::filesystem::path& database) {
    if (!std::filesystem::is_regular_file(database))
        throw DatabaseError(database.string() + ": the shipped tables are missing");
    SqlConnection connection(database);
    for (const AnyRow& row : ReadTable(connection, FindTable("DBConfigVersion")))
        m_Versions.push_back(*TypedRow<DBConfigVersion>(row));
    for (const SyncedTable& synced : kSyncedTables)
        m_Rows.emplace(synced.name, ReadTable(connection, FindTable(synced.table)));
}

Shared<UpdateData> ShippedTables::ChangedSince(const std::map<std::string, int, std::less<>>& deviceVersions) const {
    auto update = MakeShared<UpdateData>();
    update->versions = m_Versions;
    for (const DBConfigVersion& version : m_Versions) {
        const auto rows = m_Rows.find(version.name);
        // A version without a table here is still listed in the answer, but brings no rows.
        if (rows == m_Rows.end()) continue;
        const auto held = deviceVersions.find(version.name);
        // Any difference counts, not just a newer version: a device that holds 3 while 2 is
        // shipped gets the rows of 2.
        if (held == deviceVersions.end() || held->second != version.version) update->tables.emplace(*rows);
    }
    return update;
}

std::vector<DBEndlessReward> ShippedTables::EndlessRewards() const {
    std::vector<DBEndlessReward> bands;
    if (const auto rows = m_Rows.find("endless_reward"); rows != m_Rows.end()) {
        for (const AnyRow& row : rows->second)
            if (const Shared<DBEndlessReward> band = TypedRow<DBEndlessReward>(row)) bands.push_back(*band);
    }
    return bands;
}
