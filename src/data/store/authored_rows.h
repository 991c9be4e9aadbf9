#pragma once

#include "data/store/table.h"

// Gathers one table's rows from the JSON that we write by hand, holding it to stricter rules than anything stored or
// received. Mistakes throw DatabaseError, naming the source, the row and the field.
class AuthoredRows {
public:
    explicit AuthoredRows(const Table& table) : m_Table(table) {}

    // `json` is a list of rows, or one row.
    void Add(std::string_view source, std::string_view json);
    // Numbers the rows that gave no id, in order, from above both `lastUsedId` and every id that was given.
    AnyRows Finish(int lastUsedId = 0);
    // Two rows with one primary key or one cache key would hide each other.
    void RequireDistinctKeys() const;

    struct Entry {
        AnyRow row;
        std::string place;  // "file:line: row N"
        bool hasId;
    };
    const std::vector<Entry>& Entries() const { return m_Entries; }

private:
    const Table& m_Table;
    std::vector<Entry> m_Entries;
};
