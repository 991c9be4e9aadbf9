#pragma once

#include <functional>
#include <optional>

#include "data/store/sql_value.h"
#include "data/store/table.h"
#include "engine/async/task.h"

class SharedConnection;
class SqlConnection;

// The database's verbs for rows of any table; DBService gives them their types and names. Main thread only.
// Every write is all or nothing. A verb either throws DatabaseError or, where it says so, logs a warning and returns.
class RowStore {
public:
    enum class OnError { Raise, Warn };

    RowStore() = default;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    ~RowStore() { Close(); }

    bool IsOpen() const { return m_Connection != nullptr; }
    // Null while closed. Valid until the next verb.
    SqlConnection* GetConnection();
    void Close();

    AnyRows Select(const Table& table, const Conditions& conditions = {}, int limit = -1);
    AnyRow SelectFirst(const Table& table, const Conditions& conditions);
    // Reads on a worker, taking its turn on the connection; the rows are made on the main thread.
    Task<AnyRows> SelectAsync(const Table& table, Conditions conditions);

    // Each row replaces the one with its primary key, if any. These warn.
    void Upsert(const Table& table, const AnyRows& rows);
    Task<> UpsertAsync(const Table& table, const AnyRows& rows);
    void Update(const Table& table, const AnyRow& row);

    // A key that the database assigns is written back into the row.
    void Insert(const Table& table, const AnyRow& row, OnError onError);
    // Inserts the row unless one matches `unless`, in one turn on the connection, so that no other thread can insert
    // its equal in between. These warn; the flag says whether it was inserted.
    bool InsertUnless(const Table& table, const AnyRow& row, const Conditions& unless);
    Task<> InsertUnlessAsync(const Table& table, const AnyRow& row, Conditions unless);
    void ReplaceAll(const Table& table, const AnyRows& rows, OnError onError);

    // Keys that no row has are skipped. The asynchronous form warns.
    void DeleteKeys(const Table& table, const std::vector<std::string>& keys);
    Task<> DeleteKeysAsync(const Table& table, const std::vector<std::string>& keys);

    // A save that cannot be read is first kept as KeepBeforeReplacing keeps it.
    void ClearAllPlayerData();
    // Keeps the save whole under a dated name beside the file, and tells the player where (Notices): what a step that
    // replaces a save not at the player's word does first. The path of the copy (the last one again while nothing was
    // written since), or none for a save that holds nothing. Throws DatabaseError when no copy can be made, as on a
    // full disk.
    std::optional<std::string> KeepBeforeReplacing();

    // The writes that `steps` makes reach the file together or not at all: a kill never leaves half of them. Throws
    // DatabaseError when one of them failed, also one that warned; the file is then as it was.
    void AllOrNothing(const std::function<void()>& steps);

protected:
    using Step = std::function<void(SqlConnection&)>;

    void Use(const Step& step);

    std::shared_ptr<SharedConnection> m_Connection;
    std::string m_Path;
    // The copy that KeepBeforeReplacing made, while nothing has been written since.
    std::optional<std::string> m_Kept;

private:
    // The flags say whether it was done.
    bool Write(const Table& table, OnError onError, const Step& step);
    Task<> WriteAsync(const Table& table, Step step);
    // Tells SaveTrouble how a write of the player's records went: through, or refused with the error.
    static void NoteWrite(const Table& table, const DatabaseError* error);
    bool IsReadable(const Table& table);
    bool HoldsPlayerRows();
    bool CopyAside(OnError onError);
    static bool Fail(OnError onError, const std::string& message);
};
