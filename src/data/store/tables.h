#pragma once

#include <optional>

#include "data/store/table.h"
#include "engine/async/task.h"
#include "engine/core/services.h"

// The tables as the game uses them: each is read whole when first needed and then served from memory, and a write
// goes to the cache first and the file second. Changing a row is seen by every reader at once, but only a verb here
// stores it. Main thread only.
namespace DBHelper {

// The verbs below, for a table that is only known at run time.
namespace AnyTable {
AnyRows GetList(const Table& table);
AnyRow GetItemById(const Table& table, std::string_view itemId);
AnyRow FindItem(const Table& table, std::string_view itemId);
// Reads the file again, over the cached rows of the same keys.
void Reload(const Table& table);
void AddNewItems(const Table& table, const AnyRows& items);
Task<> AddNewItemsAsync(const Table& table, const AnyRows& items);
void ReplaceItems(const Table& table, const AnyRows& items);
void SaveConfigs(const Table& table, const AnyRows& items);
void DeleteItems(const Table& table, const std::vector<std::string>& uids);
Task<> DeleteItemsAsync(const Table& table, const std::vector<std::string>& uids);
}  // namespace AnyTable

namespace detail {
int CacheGeneration();

// A record with models built from it declares: static void OnWritten(const Rows<T>& rows, bool replacedAll).
template <class T>
void TellWritten(const Rows<T>& rows, bool replacedAll) {
    if constexpr (requires { T::OnWritten(rows, replacedAll); }) {
        if (!rows.empty()) T::OnWritten(rows, replacedAll);
    }
}
}  // namespace detail

// A new list of the shared rows. A table that cannot be read is reported and gives none.
template <CachableObject T>
Rows<T> GetList() {
    return TypedRows<T>(AnyTable::GetList(TableOf<T>()));
}

// The rows, or the first row, that `matches` accepts. It is given a const T&.
template <CachableObject T, class Predicate>
Rows<T> GetListWhere(Predicate matches) {
    Rows<T> rows;
    for (const AnyRow& row : AnyTable::GetList(TableOf<T>())) {
        if (matches(*static_cast<const T*>(row.get()))) rows.push_back(TypedRow<T>(row));
    }
    return rows;
}
template <CachableObject T, class Predicate>
Shared<T> GetFirstWhere(Predicate matches) {
    for (const AnyRow& row : AnyTable::GetList(TableOf<T>())) {
        if (matches(*static_cast<const T*>(row.get()))) return TypedRow<T>(row);
    }
    return {};
}

// The row with that cache key, or none: one hash look-up. GetItemById throws when the table cannot be read, where
// FindItem does as GetList does.
template <CachableObject T>
Shared<T> GetItemById(std::string_view itemId) {
    return TypedRow<T>(AnyTable::GetItemById(TableOf<T>(), itemId));
}
template <CachableObject T>
Shared<T> FindItem(std::string_view itemId) {
    return TypedRow<T>(AnyTable::FindItem(TableOf<T>(), itemId));
}

// Adds or replaces. When the file cannot be written, that is logged and the cache stays ahead of it.
template <CachableObject T>
void AddNewItems(const Rows<T>& items) {
    AnyTable::AddNewItems(TableOf<T>(), UntypedRows(items));
    detail::TellWritten(items, false);
}
template <CachableObject T>
void AddNewItem(const Shared<T>& item) {
    if (item) AddNewItems<T>({item});
}

// The caches change inside the call; only the file is written by a worker.
template <CachableObject T>
Task<> AddNewItemsAsync(const Rows<T>& items) {
    const Task<> written = AnyTable::AddNewItemsAsync(TableOf<T>(), UntypedRows(items));
    detail::TellWritten(items, false);
    return written;
}
template <CachableObject T>
Task<> AddNewItemAsync(const Shared<T>& item) {
    return AddNewItemsAsync(item ? Rows<T>{item} : Rows<T>{});
}

// These replace the whole table. SaveConfigs throws when the file cannot be written.
template <CachableObject T>
void ReplaceItems(const Rows<T>& items) {
    AnyTable::ReplaceItems(TableOf<T>(), UntypedRows(items));
    detail::TellWritten(items, true);
}
template <CachableObject T>
void SaveConfigs(const Rows<T>& items) {
    AnyTable::SaveConfigs(TableOf<T>(), UntypedRows(items));
}
template <CachableObject T>
void SaveConfigs(const std::optional<Rows<T>>& items) {
    if (items) SaveConfigs(*items);
}

// For a table whose cache key is its primary key. Unknown uids are skipped.
template <CachableObject T>
void DeleteItems(const std::vector<std::string>& uids) {
    AnyTable::DeleteItems(TableOf<T>(), uids);
}
template <CachableObject T>
Task<> DeleteItemsAsync(const std::vector<std::string>& uids) {
    return AnyTable::DeleteItemsAsync(TableOf<T>(), uids);
}

// The app's one `State`, for what is worked out from rows. ClearCache puts it back to its defaults.
template <class State>
State& CachedState() {
    struct Slot {
        State state{};
        int generation = detail::CacheGeneration();
    };
    Slot& slot = Services::Get<Slot>();
    if (slot.generation != detail::CacheGeneration()) slot = Slot();
    return slot.state;
}

void ClearCache();
// Empties the caches and the player's tables. A save that cannot be read is copied aside first.
void ClearAllPlayerData();

}  // namespace DBHelper
