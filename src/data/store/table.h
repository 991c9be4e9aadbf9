#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/shared.h"

namespace Reflection {
struct Type;
}

// A record that has a table. getId is its key in the cache, which is not always the table's primary key.
template <class T>
concept CachableObject = requires(const T& row) {
    { row.getId() } -> std::convertible_to<std::string>;
};

// Rows are shared: whoever changes one changes it for every reader.
template <class T>
using Rows = std::vector<Shared<T>>;

// The store is written once, for rows of any type; its typed verbs only put the type back.
using AnyRow = std::shared_ptr<void>;
using AnyRows = std::vector<AnyRow>;

template <class T>
Shared<T> TypedRow(const AnyRow& row) {
    return std::static_pointer_cast<T>(row);
}

template <class T>
Rows<T> TypedRows(const AnyRows& rows) {
    Rows<T> typed;
    typed.reserve(rows.size());
    for (const AnyRow& row : rows) typed.push_back(TypedRow<T>(row));
    return typed;
}

// Leaves out absent rows.
template <class T>
AnyRows UntypedRows(const Rows<T>& rows) {
    AnyRows untyped;
    for (const Shared<T>& row : rows) {
        if (row) untyped.push_back(row.Pointer());
    }
    return untyped;
}

// A failure of the database, or a stored row that cannot be read. The message never holds a row's values.
class DatabaseError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the store knows of one record type.
struct Table {
    int position;  // From 1: the order in which the tables are created.
    std::string_view name;
    std::string_view key;  // Empty for a table without one. An optional key is assigned by the database.
    // The columns, with commas between, of an index for a look-up that is made often on a table that only grows;
    // empty for none.
    std::string_view lookup;
    const std::type_info* record;
    const Reflection::Type* type;
    AnyRow (*create)();
    std::string (*cacheKey)(const void* row);
};

// What the package and the configuration sync fill.
const std::vector<Table>& ConfigTables();
// What belongs to the player, in the order in which it is cleared.
const std::vector<Table>& PlayerTables();
const std::vector<const Table*>& AllTables();

// These throw for a record that is in neither list.
const Table& FindTable(const std::type_info& record);
const Table& FindTable(std::string_view name);

template <CachableObject T>
const Table& TableOf() {
    static const Table& table = FindTable(typeid(T));
    return table;
}
