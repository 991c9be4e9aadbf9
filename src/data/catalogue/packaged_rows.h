#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/package.h"
#include "engine/reflect/json.h"

// A content table's rows, read where the packer read them: one file of the table's name, or the files of its folder.
// Templates are registered before the database is open, so families built from rows read them this way.
template <class Row>
std::vector<Row> ReadPackagedRows(const std::string& table) {
    std::vector<std::string> files = Package::List(table, ".json");
    files.insert(files.begin(), fmt::format("{}.json", table));
    std::vector<Row> rows;
    for (const std::string& file : files) {
        const std::optional<std::string> text = Package::Find(file);
        if (!text) continue;
        for (Row& row : FromJson<std::vector<Row>>(*text, JsonRules::Strict)) rows.push_back(std::move(row));
    }
    return rows;
}
