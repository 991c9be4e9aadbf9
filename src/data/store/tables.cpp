/*
 * Puts a cache in memory in front of the database service, with one CacheTable for each table.
 * Reads fill a table's cache when it asks to be loaded, and are answered from it afterwards.
 * Writes change the cache first and then hand the same rows or keys to the service, so a reader
 * sees a change without waiting for the disk. Most reads report a failed load once and go on,
 * while GetItemById lets it through.
 */
#include "data/store/tables.h"

#include <set>

#include "data/store/cache_table.h"
#include "data/store/db_service.h"
#include "engine/core/log.h"
#include "foundation/log/tk_game_log.h"

namespace DBHelper {

namespace {

class MemoryCache {
public:
    // Keyed by the address of the Table, so callers must pass the listed object and not a copy.
    // The reference stays valid while other tables are added, but not after ClearCache.
    CacheTable& GetCacheTable(const Table& table) { return m_Tables.try_emplace(&table, table).first->second; }
    int Generation() const { return m_Generation; }

    void ClearCache() {
        m_Tables.clear();
        // Lets whoever keeps something derived from the cache notice, by comparing numbers, that
        // the cache has been emptied since.
        ++m_Generation;
    }

    // A table that cannot be read is tried again on every use, which may be every frame.
    void ReportOnce(const DatabaseError& error) {
        // Told apart by message, so a different failure is still reported.
        if (!m_Reported.insert(error.what()).second) return;
        Log::Warning("{}", error.what());
        TKGameLog::LogException(error);
    }

private:
    std::unordered_map<const Table*, CacheTable> m_Tables;
    std::set<std::string> m_Reported;
    int m_Generation = 0;
};

CacheTable& CacheOf(const Table& table) {
    return Services::Get<MemoryCache>().GetCacheTable(table);
}

AnyRows Load(const Table& table) {
    // If this throws, the cache has not been touched.
    AnyRows rows = DBService::getInstance().Select(table);
    CacheOf(table).AddItems(rows);
    return rows;
}

AnyRows TryLoad(const Table& table) {
    try {
        return Load(table);
    } catch (const DatabaseError& error) {
        Services::Get<MemoryCache>().ReportOnce(error);
        return {};
    }
}

// Writers come through here too: one row added to an unread table would otherwise hide all the stored ones.
CacheTable& LoadedCacheOf(const Table& table) {
    CacheTable& cache = CacheOf(table);
    if (cache.NeedReload()) TryLoad(table);
    return cache;
}

}  // namespace

AnyRows AnyTable::GetList(const Table& table) {
    const CacheTable& cache = CacheOf(table);
    return cache.NeedReload() ? TryLoad(table) : cache.GetListItems();
}

AnyRow AnyTable::GetItemById(const Table& table, std::string_view itemId) {
    const CacheTable& cache = CacheOf(table);
    // Load rather than TryLoad, so a failure reaches the caller instead of looking like a missing
    // row. It fills the same object that `cache` refers to.
    if (cache.NeedReload()) Load(table);
    return cache.GetItem(itemId);
}

AnyRow AnyTable::FindItem(const Table& table, std::string_view itemId) {
    return LoadedCacheOf(table).GetItem(itemId);
}

void AnyTable::Reload(const Table& table) {
    TryLoad(table);
}

void AnyTable::AddNewItems(const Table& table, const AnyRows& items) {
    LoadedCacheOf(table).AddItems(items);
    DBService::getInstance().Upsert(table, items);
}

// Not a coroutine itself: the cache is already changed when the task is returned, and only the
// store's part is left to wait for.
Task<> AnyTable::AddNewItemsAsync(const Table& table, const AnyRows& items) {
    LoadedCacheOf(table).AddItems(items);
    return DBService::getInstance().UpsertAsync(table, items);
}

void AnyTable::ReplaceItems(const Table& table, const AnyRows& items) {
    // Nothing is loaded first, since the stored rows are all being replaced.
    CacheOf(table).ReplaceItems(items);
    DBService::getInstance().ReplaceAll(table, items, RowStore::OnError::Warn);
}

void AnyTable::SaveConfigs(const Table& table, const AnyRows& items) {
    CacheOf(table).ReplaceItems(items);
    // Unlike ReplaceItems, this asks for errors to be raised. The cache already holds the new rows
    // by then.
    DBService::getInstance().ReplaceAll(table, items, RowStore::OnError::Raise);
}

void AnyTable::DeleteItems(const Table& table, const std::vector<std::string>& uids) {
    CacheOf(table).DeleteIds(uids);
    DBService::getInstance().DeleteKeys(table, uids);
}

Task<> AnyTable::DeleteItemsAsync(const Table& table, const std::vector<std::string>& uids) {
    CacheOf(table).DeleteIds(uids);
    return DBService::getInstance().DeleteKeysAsync(table, uids);
}

int detail::CacheGeneration() {
    return Services::Get<MemoryCache>().Generation();
}

void ClearCache() {
    Services::Get<MemoryCache>().ClearCache();
}

void ClearAllPlayerData() {
    // This empties the configuration tables' caches too, and they are read again at their next
    // use.
    ClearCache();
    DBService::getInstance().ClearAllPlayerData();
}

}  // namespace DBHelper
