/*
 * Runs SQL on one SQLite handle. Run takes a prepared statement from a cache keyed by the SQL
 * text, binds the values, steps through the result and copies the rows out, while Check turns
 * failing result codes into exceptions. The constructor uses the same path to test the file before
 * anyone else can use the connection. InTransaction counts its nesting, so that only the outermost
 * call begins and commits.
 */
#include "data/store/sql_connection.h"

#include <cstring>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

namespace {

int BindValue(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* whole = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *whole);
    if (const auto* number = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *number);
    // SQLITE_STATIC means that SQLite does not copy the text, so the value must stay alive and
    // unchanged until Run clears the bindings.
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    return sqlite3_bind_null(statement, index);
}

SqlValue ColumnValue(sqlite3_stmt* statement, int index) {
    switch (sqlite3_column_type(statement, index)) {
        case SQLITE_NULL:
            return {};
        case SQLITE_INTEGER:
            return static_cast<int64_t>(sqlite3_column_int64(statement, index));
        case SQLITE_FLOAT:
            return sqlite3_column_double(statement, index);
        default:
            break;
    }
    // The text is asked for before its length, because the call may convert the value and so
    // change the byte count. Blobs come through here too.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, sqlite3_column_bytes(statement, index)) : std::string();
}

// SQLite reads the missing end of a page as zeros, which its own check may not notice. While there is a log, that
// holds the whole of any page that was being written.
bool EndsInsideAPage(const std::filesystem::path& path, int64_t pageSize) {
    const std::filesystem::path log = path.string() + "-wal";
    if (std::filesystem::exists(log) && std::filesystem::file_size(log) > 0) return false;
    // With pages of 4096 bytes, a file of 10000 bytes holds two pages and 1808 bytes of a third,
    // and so counts as cut short.
    return std::filesystem::file_size(path) % pageSize != 0;
}

}  // namespace

SqlConnection::SqlConnection(const std::filesystem::path& path, Sharing sharing) {
    try {
        Check(sqlite3_open_v2(path.c_str(), &m_Handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr));
        // SQLite falls back to opening a write-protected file for reading only, which would
        // otherwise show up at the first write.
        if (sqlite3_db_readonly(m_Handle, "main")) throw DatabaseError("the file is read-only");
        // This has to come before the first read: SQLite decides then whether the log's index
        // needs shared memory.
        if (sharing == Sharing::Alone) Run("pragma locking_mode = exclusive");

        // Closing would otherwise fold the log into the file, even one that turns out to be damaged.
        sqlite3_db_config(m_Handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (Run("pragma quick_check(1)").at(0).at(0) != SqlValue("ok"))
            throw DamagedDatabase("the file fails its integrity check");
        if (EndsInsideAPage(path, std::get<int64_t>(Run("pragma page_size").at(0).at(0))))
            throw DamagedDatabase("the file is cut short");
        sqlite3_db_config(m_Handle, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    } catch (...) {
        // The destructor does not run for an object whose constructor threw, so the handle and the
        // statements prepared so far are released here.
        Close();
        throw;
    }
}

SqlConnection::~SqlConnection() {
    Close();
}

void SqlConnection::Close() {
    // Statements go first, because sqlite3_close refuses to close a handle that still has any.
    for (const auto& [sql, statement] : m_Statements) sqlite3_finalize(statement);
    sqlite3_close(m_Handle);
}

std::vector<SqlRow> SqlConnection::Run(const std::string& sql, const SqlRow& values) {
    // Resets the cached statement on return and on a throw alike, so that it holds no lock and no
    // pointer into `values` when it is next used.
    const std::unique_ptr<sqlite3_stmt, void (*)(sqlite3_stmt*)> statement(Prepare(sql), [](sqlite3_stmt* used) {
        sqlite3_reset(used);
        sqlite3_clear_bindings(used);
    });
    int index = 0;
    // Placeholders count from 1, hence the increment before use.
    for (const SqlValue& value : values) Check(BindValue(statement.get(), ++index, value));

    std::vector<SqlRow> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement.get())) == SQLITE_ROW) {
        SqlRow& row = rows.emplace_back(sqlite3_column_count(statement.get()));
        for (size_t column = 0; column < row.size(); ++column)
            row[column] = ColumnValue(statement.get(), static_cast<int>(column));
    }
    Check(result);
    return rows;
}

void SqlConnection::InTransaction(const std::function<void()>& steps) {
    if (m_Depth > 0) {
        ++m_Depth;
        try {
            steps();
        } catch (...) {
            // The outer steps may catch this exception and carry on. The mark makes the outermost
            // call throw instead of committing, so the writes made before the failure are undone
            // too.
            m_IsDoomed = true;
            --m_Depth;
            throw;
        }
        --m_Depth;
        return;
    }
    Run("begin");
    ++m_Depth;
    try {
        steps();
        --m_Depth;
        if (std::exchange(m_IsDoomed, false)) throw DatabaseError("a write that belongs with others failed");
        Run("commit");
    } catch (...) {
        // Set rather than decremented, since the exception may come from the steps, at depth 1, or
        // from the commit, at depth 0.
        m_Depth = 0;
        m_IsDoomed = false;
        // After some failures SQLite has rolled back already, and this one has nothing left to do.
        sqlite3_exec(m_Handle, "rollback", nullptr, nullptr, nullptr);
        throw;
    }
}

int64_t SqlConnection::TotalChanges() const {
    return sqlite3_total_changes64(m_Handle);
}

int64_t SqlConnection::LastInsertedId() const {
    return sqlite3_last_insert_rowid(m_Handle);
}

sqlite3_stmt* SqlConnection::Prepare(const std::string& sql) {
    // A reference into the map, so preparing fills the entry in place. After a failure the entry
    // stays null and the next call prepares again.
    sqlite3_stmt*& statement = m_Statements[sql];
    if (!statement) Check(sqlite3_prepare_v2(m_Handle, sql.c_str(), -1, &statement, nullptr));
    return statement;
}

void SqlConnection::Check(int result) const {
    if (result == SQLITE_OK || result == SQLITE_DONE) return;
    const std::string message = sqlite3_errmsg(m_Handle);
    if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(message);
    // The system's error number says something only about failed input and output, so it is added
    // to the message for these two results alone.
    const int cause = result == SQLITE_IOERR || result == SQLITE_CANTOPEN ? sqlite3_system_errno(m_Handle) : 0;
    throw DatabaseError(cause ? fmt::format("{} ({})", message, std::strerror(cause)) : message);
}
