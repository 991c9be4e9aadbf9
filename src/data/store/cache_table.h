#pragma once

#include <tsl/ordered_map.h>

#include "data/store/table.h"

// The rows of one table in memory, by cache key, in the order in which their keys first came.
class CacheTable {
public:
    explicit CacheTable(const Table& table) : m_Table(&table) {}

    AnyRow GetItem(std::string_view id) const;
    AnyRows GetListItems() const;
    bool NeedReload() const { return m_Data.empty(); }

    // A row without a key is not cached.
    void SaveItem(const AnyRow& item);
    void AddItems(const AnyRows& items);
    void ReplaceItems(const AnyRows& items);
    void DeleteIds(const std::vector<std::string>& ids);
    void ClearItems() { m_Data.clear(); }

private:
    const Table* m_Table;
    tsl::ordered_map<std::string, AnyRow, std::hash<std::string_view>, std::equal_to<>> m_Data;
};
