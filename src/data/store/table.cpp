/*
 * Merges the configuration and player tables into one list sorted by position, and searches it by
 * record type or by name. The list is built on first use and points into the two source vectors,
 * so these must not change afterwards.
 */
#include "data/store/table.h"

#include <algorithm>

#include <fmt/core.h>

const std::vector<const Table*>& AllTables() {
    static const std::vector<const Table*> tables = [] {
        std::vector<const Table*> all;
        for (const Table& table : ConfigTables()) all.push_back(&table);
        for (const Table& table : PlayerTables()) all.push_back(&table);
        std::ranges::sort(all, {}, &Table::position);
        return all;
    }();
    return tables;
}

const Table& FindTable(const std::type_info& record) {
    for (const Table* table : AllTables()) {
        if (*table->record == record) return *table;
    }
    // Not a DatabaseError, so handlers for that type let it pass.
    throw std::logic_error(fmt::format("{} is listed neither in ConfigTables nor in PlayerTables", record.name()));
}

const Table& FindTable(std::string_view name) {
    for (const Table* table : AllTables()) {
        if (table->name == name) return *table;
    }
    throw DatabaseError(fmt::format("There is no table {}", name));
}
