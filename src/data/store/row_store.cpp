/*
 * Turns records into SQL steps and runs them on one shared connection, at once or on a worker.
 * Records are encoded and then have their secret columns protected; reading undoes this in
 * reverse. Write and WriteAsync wrap a step in a transaction, forget the copy remembered in m_Kept
 * and report the outcome for player tables to SaveTrouble. ClearAllPlayerData and AllOrNothing
 * call Use directly and open their own transaction. Before unreadable player rows are replaced,
 * the save is copied aside, and a failed copy stops the replacement.
 */
#include "data/store/row_store.h"

#include <algorithm>

#include "data/store/database_file.h"
#include "data/store/row_codec.h"
#include "data/store/save_trouble.h"
#include "data/store/shared_connection.h"
#include "data/store/table_sql.h"
#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/time/wall_clock.h"
#include "platform/notices.h"
#include "platform/secret_store.h"

using TableSql::OnConflict;

namespace {

// Changes the cells in place. Cell i of a row belongs to column i, so rows must have the order of
// RowCodec::Columns. A secret that is NULL holds no text and stays NULL.
void ChangeSecrets(const Table& table, std::vector<SqlRow>& rows, std::string (*change)(const std::string&)) {
    const std::vector<const Reflection::Field*> columns = RowCodec::Columns(table);
    for (size_t i = 0; i < columns.size(); ++i) {
        if (!columns[i]->options.secret) continue;
        for (SqlRow& row : rows) {
            if (auto* text = std::get_if<std::string>(&row[i])) *text = change(*text);
        }
    }
}

std::string Protect(const std::string& secret) {
    return Services::Get<SecretStore>().Protect(secret);
}

// A token from another installation is as good as none: the player signs in again.
std::string Unprotect(const std::string& stored) {
    return Services::Get<SecretStore>().Unprotect(stored).value_or("");
}

// Secrets are restored before the codec runs, so the records hold them in plain form. The rows are
// taken by value because they are changed on the way.
AnyRows Decode(const Table& table, std::vector<SqlRow> encoded) {
    ChangeSecrets(table, encoded, Unprotect);
    AnyRows rows;
    for (const SqlRow& values : encoded) rows.push_back(RowCodec::Decode(table, values));
    return rows;
}

// Adds the table's name, since the codec's own message names just the column.
DatabaseError ReadFailure(const Table& table, const DatabaseError& error) {
    return DatabaseError(fmt::format("Cannot read {}: {}", table.name, error.what()));
}

std::vector<SqlRow> Encode(const Table& table, const AnyRows& rows) {
    std::vector<SqlRow> encoded;
    for (const AnyRow& row : rows) encoded.push_back(RowCodec::Encode(table, row.get()));
    ChangeSecrets(table, encoded, Protect);
    return encoded;
}

// A step owns its values, so that it can run on a worker while the game goes on changing the records.
SharedConnection::Step UpsertStep(const Table& table, const AnyRows& rows) {
    // The table is held by reference and must outlive a queued step, as the static list in
    // PlayerTables does.
    return [&table, encoded = Encode(table, rows)](SqlConnection& connection) {
        TableSql::Insert(connection, table, encoded, OnConflict::Replace);
    };
}

// The flag says whether the row went in.
bool InsertUnlessStep(SqlConnection& connection, const Table& table, const std::vector<SqlRow>& encoded,
                      const Conditions& unless) {
    // One matching row is enough to decide, hence the limit of 1.
    if (!TableSql::Select(connection, table, unless, 1).empty()) return false;
    TableSql::Insert(connection, table, encoded, OnConflict::Fail);
    return true;
}

// Brings the number chosen by the database back into the caller's record: after an insert that got
// id 7, its empty key reads 7. A table whose key is not an optional int is left alone.
void AssignKey(const Table& table, const AnyRow& row, int64_t id) {
    for (const Reflection::Field* column : RowCodec::Columns(table)) {
        if (RowCodec::IsAssignedKey(table, *column)) RowCodec::DecodeField(*column, row.get(), id);
    }
}

// A free function, so that nothing of the store is touched once the worker is done: the store may be gone by then.
Task<AnyRows> SelectOnWorker(std::shared_ptr<SharedConnection> connection, const Table& table, Conditions conditions) {
    if (!connection) throw DatabaseError("the database is not open");
    // The worker's step shares ownership of this buffer, so it has somewhere to write even if the
    // waiting coroutine is gone first.
    const auto encoded = std::make_shared<std::vector<SqlRow>>();
    try {
        co_await Workers::Run([connection, &table, conditions = std::move(conditions), encoded] {
            connection->Use([&](SqlConnection& sql) { *encoded = TableSql::Select(sql, table, conditions, -1); });
        });
    } catch (const DatabaseError& error) {
        throw ReadFailure(table, error);
    }
    co_return Decode(table, std::move(*encoded));
}

SharedConnection::Step DeleteStep(const Table& table, const std::vector<std::string>& keys) {
    return [&table, keys](SqlConnection& connection) {
        // A condition takes a C string, while the key is a string_view that need not end in a
        // zero, so a copy is kept for the length of the loop.
        const std::string keyColumn(table.key);
        for (const std::string& key : keys) TableSql::Delete(connection, table, {{keyColumn.c_str(), key}});
    };
}

std::string WriteFailure(const Table& table, const DatabaseError& error) {
    return fmt::format("Cannot save {}: {}. What was saved before is kept.", table.name, error.what());
}

// Compares names, so it holds for any Table object that describes the same record.
bool BelongsToPlayer(const Table& table) {
    return std::ranges::count(PlayerTables(), table.name, &Table::name) != 0;
}

}  // namespace

SqlConnection* RowStore::GetConnection() {
    // Settling first lets queued writes finish, so the caller does not use the connection ahead of
    // them.
    return m_Connection ? &m_Connection->Settle() : nullptr;
}

void RowStore::Close() {
    m_Kept.reset();
    // WriteAsync leaves its worker just a weak pointer, so queued writes have to be carried out
    // here, before the connection is let go.
    if (m_Connection) m_Connection->Settle();
    m_Connection.reset();
}

// Decoding lies inside the try as well, so one damaged row makes the whole read fail with the
// table's name. IsReadable relies on this.
AnyRows RowStore::Select(const Table& table, const Conditions& conditions, int limit) {
    try {
        std::vector<SqlRow> encoded;
        Use([&](SqlConnection& connection) { encoded = TableSql::Select(connection, table, conditions, limit); });
        return Decode(table, std::move(encoded));
    } catch (const DatabaseError& error) {
        throw ReadFailure(table, error);
    }
}

Task<AnyRows> RowStore::SelectAsync(const Table& table, Conditions conditions) {
    return SelectOnWorker(m_Connection, table, std::move(conditions));
}

AnyRow RowStore::SelectFirst(const Table& table, const Conditions& conditions) {
    const AnyRows rows = Select(table, conditions, 1);
    return rows.empty() ? nullptr : rows.front();
}

// An empty list returns before Write and so also leaves m_Kept in place.
void RowStore::Upsert(const Table& table, const AnyRows& rows) {
    if (!rows.empty()) Write(table, OnError::Warn, UpsertStep(table, rows));
}

Task<> RowStore::UpsertAsync(const Table& table, const AnyRows& rows) {
    // The rows are encoded while the step is built, so later changes to the records do not reach
    // this write.
    return WriteAsync(table, UpsertStep(table, rows));
}

void RowStore::Update(const Table& table, const AnyRow& row) {
    if (!row) return;
    const SqlRow values = Encode(table, {row}).front();
    // The step may refer to local values because Write runs it before returning; the steps given
    // to WriteAsync have to own theirs.
    Write(table, OnError::Warn, [&](SqlConnection& connection) { TableSql::Update(connection, table, values); });
}

void RowStore::Insert(const Table& table, const AnyRow& row, OnError onError) {
    if (!row) return;
    const std::vector<SqlRow> encoded = Encode(table, {row});
    int64_t id = 0;
    const bool written = Write(table, onError, [&](SqlConnection& connection) {
        TableSql::Insert(connection, table, encoded, OnConflict::Fail);
        // Read inside the step, while this thread still has the connection, because an insert from
        // another thread would change the last id.
        id = connection.LastInsertedId();
    });
    // The record gets its key after the transaction has gone through, so a failed insert leaves it
    // without one.
    if (written) AssignKey(table, row, id);
}

bool RowStore::InsertUnless(const Table& table, const AnyRow& row, const Conditions& unless) {
    if (!row) return false;
    const std::vector<SqlRow> encoded = Encode(table, {row});
    bool inserted = false;
    int64_t id = 0;
    const bool written = Write(table, OnError::Warn, [&](SqlConnection& connection) {
        inserted = InsertUnlessStep(connection, table, encoded, unless);
        if (inserted) id = connection.LastInsertedId();
    });
    // Both flags are needed: inserted may be true although the transaction then failed, and
    // written is true when a matching row made the insert unnecessary.
    if (written && inserted) AssignKey(table, row, id);
    return written && inserted;
}

// A null row still gives a task that can be awaited, with a step that does nothing. Unlike
// InsertUnless, this form does not write an assigned key back into the row.
Task<> RowStore::InsertUnlessAsync(const Table& table, const AnyRow& row, Conditions unless) {
    if (!row) return WriteAsync(table, [](SqlConnection&) {});
    return WriteAsync(table, [&table, encoded = Encode(table, {row}), unless = std::move(unless)](
                                 SqlConnection& connection) { InsertUnlessStep(connection, table, encoded, unless); });
}

void RowStore::ReplaceAll(const Table& table, const AnyRows& rows, OnError onError) {
    // The delete below would destroy rows that could not be read, so the save is copied first. If
    // that fails, OnError::Warn returns with the table untouched and OnError::Raise throws.
    if (BelongsToPlayer(table) && !IsReadable(table) && !CopyAside(onError)) return;
    const std::vector<SqlRow> encoded = Encode(table, rows);
    Write(table, onError, [&](SqlConnection& connection) {
        TableSql::Delete(connection, table);
        // Delete and insert share one transaction. Two new rows with the same key make the insert
        // fail, which brings the old rows back too.
        TableSql::Insert(connection, table, encoded, OnConflict::Fail);
    });
}

// Failure throws here, so a caller that goes on can take the rows as gone.
void RowStore::DeleteKeys(const Table& table, const std::vector<std::string>& keys) {
    if (!keys.empty()) Write(table, OnError::Raise, DeleteStep(table, keys));
}

Task<> RowStore::DeleteKeysAsync(const Table& table, const std::vector<std::string>& keys) {
    return WriteAsync(table, DeleteStep(table, keys));
}

// One unreadable table is enough to have the whole save copied. If no copy can be made, the
// exception leaves before anything is deleted.
void RowStore::ClearAllPlayerData() {
    // Start-up takes a save that it cannot read for no save at all, and comes here to make a new player.
    if (!std::ranges::all_of(PlayerTables(), [&](const Table& table) { return IsReadable(table); }))
        KeepBeforeReplacing();
    // One transaction covers all player tables, so a failure cannot leave some emptied and others
    // full. Errors go straight to the caller, without a warning or a word to SaveTrouble.
    Use([](SqlConnection& connection) {
        connection.InTransaction([&] {
            for (const Table& table : PlayerTables()) TableSql::Delete(connection, table);
        });
    });
    // Done after the deletes succeeded: the file no longer matches the copy, so the next call must
    // make a new one.
    m_Kept.reset();
}

std::optional<std::string> RowStore::KeepBeforeReplacing() {
    // Asking twice with no write in between returns the same path and makes no second file or
    // notice.
    if (m_Kept) return m_Kept;
    if (!HoldsPlayerRows()) return std::nullopt;
    const std::filesystem::path kept =
        DatabaseFile::DatedNameBeside(m_Path, WallClock::Now().ToString("%Y-%m-%d-%H%M%S"));
    try {
        // One whole file, whatever the log still holds.
        Use([&](SqlConnection& connection) { connection.Run("vacuum into ?", {kept.string()}); });
    } catch (const DatabaseError& error) {
        // A failed vacuum may leave part of a file under this name, and copy_file refuses to write
        // over an existing one.
        std::error_code ignored;
        std::filesystem::remove(kept, ignored);
        // A file too damaged to be read through is copied as it lies.
        try {
            std::filesystem::copy_file(m_Path, kept);
            // In write-ahead mode the latest commits may be in this log alone. SQLite finds a log
            // by its name, so the copy must be called like the copied file with "-wal" added.
            if (std::filesystem::exists(m_Path + "-wal"))
                std::filesystem::copy_file(m_Path + "-wal", kept.string() + "-wal");
        } catch (const std::filesystem::filesystem_error& copyError) {
            // Half a copy must not pass for a kept save, so both parts are removed before the
            // caller is told to leave the save alone.
            std::filesystem::remove(kept, ignored);
            std::filesystem::remove(kept.string() + "-wal", ignored);
            throw DatabaseError(fmt::format("The save cannot be kept before it is replaced, so it is left as it is: {}",
                                            copyError.code().message()));
        }
    }
    Log::Warning("The save is kept as {} before it is replaced", kept.string());
    Services::Get<Notices>().Add("Default/save_kept", "Your save until now is kept as {} in the game's data folder.",
                                 {kept.filename().string()});
    // Remembered at the very end, so m_Kept names a finished copy.
    return m_Kept = kept.string();
}

void RowStore::AllOrNothing(const std::function<void()>& steps) {
    bool committed = false;
    try {
        Use([&](SqlConnection& connection) {
            const int64_t before = connection.TotalChanges();
            connection.InTransaction(steps);
            // Counts as written when no outer transaction is still open and rows changed. If the
            // count goes from 10 to 12 inside an outer transaction, nothing is reported yet, since
            // that one may still be rolled back.
            committed = !connection.IsInTransaction() && connection.TotalChanges() > before;
        });
    } catch (const DatabaseError& error) {
        Services::Get<SaveTrouble>().Refused(error.what());
        throw;
    }
    if (committed) Services::Get<SaveTrouble>().Wrote();
}

// A null error means that the write went through. Tables outside PlayerTables are ignored, so a
// failed write of configuration data does not tell the player that the save is in trouble.
void RowStore::NoteWrite(const Table& table, const DatabaseError* error) {
    if (!BelongsToPlayer(table)) return;
    SaveTrouble& trouble = Services::Get<SaveTrouble>();
    if (error) {
        trouble.Refused(error->what());
    } else {
        trouble.Wrote();
    }
}

void RowStore::Use(const Step& step) {
    if (!m_Connection) throw DatabaseError("the database is not open");
    m_Connection->Use(step);
}

// Runs the step now and returns true when it raised no error, even if it changed no row, as when
// InsertUnless finds a match. A closed database arrives here as an exception from Use and is
// handled like any other failed write.
bool RowStore::Write(const Table& table, OnError onError, const Step& step) {
    // Forgotten before the attempt, so after a failed write too the next KeepBeforeReplacing makes
    // a fresh copy.
    m_Kept.reset();
    try {
        // Only rows that reached the disk show that it takes writes again: a step that changed none wrote nothing.
        bool committed = false;
        Use([&](SqlConnection& connection) {
            const int64_t before = connection.TotalChanges();
            connection.InTransaction([&] { step(connection); });
            committed = !connection.IsInTransaction() && connection.TotalChanges() > before;
        });
        if (committed) NoteWrite(table, nullptr);
        return true;
    } catch (const DatabaseError& error) {
        NoteWrite(table, &error);
        return Fail(onError, WriteFailure(table, error));
    }
}

Task<> RowStore::WriteAsync(const Table& table, Step step) {
    m_Kept.reset();
    // Write meets the closed database, logs the warning and returns, so awaiting this task does
    // not throw for it.
    if (!m_Connection) {
        Write(table, OnError::Warn, step);
        co_return;
    }
    // SaveTrouble is looked up here and not in the step, which may run on a worker. The step does
    // not capture the store, so it can outlive it.
    m_Connection->Queue([&table, step, &trouble = Services::Get<SaveTrouble>()](SqlConnection& connection) {
        const bool players = BelongsToPlayer(table);
        try {
            const int64_t before = connection.TotalChanges();
            connection.InTransaction([&] { step(connection); });
            if (players && connection.TotalChanges() > before) trouble.Wrote();
        } catch (const DatabaseError& error) {
            // Errors end inside the step: they are logged and reported here, and the awaiting
            // caller does not learn of them.
            if (players) trouble.Refused(error.what());
            Fail(OnError::Warn, WriteFailure(table, error));
        }
    });
    // A weak pointer keeps this job from holding the connection open after Close, which has
    // settled the queue itself by then.
    co_await Workers::Run([weak = std::weak_ptr(m_Connection)] {
        if (const auto connection = weak.lock()) connection->Settle();
    });
}

// Reads and decodes the whole table, so damage in any row counts; on a large table this is a
// costly question.
bool RowStore::IsReadable(const Table& table) {
    try {
        Select(table);
        return true;
    } catch (const DatabaseError&) {
        return false;
    }
}

bool RowStore::HoldsPlayerRows() {
    try {
        bool holds = false;
        Use([&](SqlConnection& connection) {
            // Uploads still waiting for a server, as a player who signed out may leave, are no save of their own.
            for (const Table& table : PlayerTables())
                holds = holds || (table.name != "DBUpdateTask" &&
                                  !connection.Run(fmt::format("select 1 from \"{}\" limit 1", table.name)).empty());
        });
        return holds;
    } catch (const DatabaseError&) {
        return true;  // What cannot be looked at may hold a save.
    }
}

// Applies the caller's OnError to a failed copy: either the exception goes on, or it is logged and
// false tells ReplaceAll to stop.
bool RowStore::CopyAside(OnError onError) {
    try {
        KeepBeforeReplacing();
        return true;
    } catch (const DatabaseError& error) {
        return Fail(onError, error.what());
    }
}

// Returns false so that callers can pass a warned failure on in one statement.
bool RowStore::Fail(OnError onError, const std::string& message) {
    if (onError == OnError::Raise) throw DatabaseError(message);
    Log::Warning("{}", message);
    return false;
}
