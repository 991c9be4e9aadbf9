#pragma once

#include <filesystem>
#include <functional>
#include <unordered_map>

#include "data/store/sql_value.h"
#include "data/store/table.h"

struct sqlite3;
struct sqlite3_stmt;

// The file is not a whole SQLite database.
class DamagedDatabase : public DatabaseError {
public:
    using DatabaseError::DatabaseError;
};

// One open SQLite file, with its prepared statements. Failures throw DatabaseError. One thread at a time.
class SqlConnection {
public:
    // How other connections may share the file. Alone, the log's index lives in this process's memory rather than in
    // a file beside the database, which a disk without a page to spare cannot give.
    enum class Sharing { Shared, Alone };

    // Creates the file when it is missing. Writes nothing to one that is damaged.
    explicit SqlConnection(const std::filesystem::path& path, Sharing sharing = Sharing::Shared);
    SqlConnection(const SqlConnection&) = delete;
    SqlConnection& operator=(const SqlConnection&) = delete;
    ~SqlConnection();

    // Runs one statement with `values` bound to its placeholders, and returns the rows it gives.
    std::vector<SqlRow> Run(const std::string& sql, const SqlRow& values = {});
    // All of `steps` or none. Inside another, it is part of that one: a failure of its own then undoes the whole,
    // even when the caller carries on.
    void InTransaction(const std::function<void()>& steps);
    // Inside InTransaction: what is written is not yet on the disk.
    bool IsInTransaction() const { return m_Depth > 0; }
    int64_t LastInsertedId() const;
    // Rows inserted, changed or deleted since the file was opened.
    int64_t TotalChanges() const;

private:
    void Close();
    sqlite3_stmt* Prepare(const std::string& sql);
    void Check(int result) const;

    sqlite3* m_Handle = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> m_Statements;
    int m_Depth = 0;
    bool m_IsDoomed = false;
};
