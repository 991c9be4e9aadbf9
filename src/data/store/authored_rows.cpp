/*
 * Turns hand-written JSON into typed rows and checks that no two share a key. Add parses a source
 * and keeps each row with its place, Finish fills in the missing ids, and RequireDistinctKeys
 * compares the keys. That check belongs after Finish, because until then the rows without an id
 * all hold the same default.
 */
#include "data/store/authored_rows.h"

#include <algorithm>
#include <map>

#include "engine/reflect/json.h"
#include "engine/reflect/raw_value.h"

using Reflection::Field;

namespace {

// Null when no field has the column that the table gives as its key; the callers then leave the
// primary key alone.
const Field* KeyField(const Table& table) {
    const std::vector<Field>& fields = table.type->fields();
    const auto key = std::ranges::find(fields, table.key, &Field::column);
    return key == fields.end() ? nullptr : &*key;
}

// The line on which each row of `json` begins: each object of the list, or the one object.
std::vector<int> RowLines(std::string_view json) {
    std::vector<int> lines;
    int line = 1;
    int depth = 0;
    bool inList = false, quoted = false, escaped = false;
    for (const char c : json) {
        if (c == '\n') ++line;
        // Brackets inside a string do not count, and an escaped quote does not end the string.
        if (quoted) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            if (depth == 0) inList = c == '[';
            if (c == '{' && depth == (inList ? 1 : 0)) lines.push_back(line);
            ++depth;
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return lines;
}

}  // namespace

void AuthoredRows::Add(std::string_view source, std::string_view json) {
    std::string place(source);
    try {
        const Json document = Json::Parse(json);
        const std::vector<Json> items = document.IsArray() ? document.Items() : std::vector<Json>(1, document);
        const std::vector<int> lines = RowLines(json);
        for (size_t number = 1; number <= items.size(); ++number) {
            const Json& item = items[number - 1];
            // The list [1, {}] has two items but one object, so lines cannot be paired with rows
            // and the place goes without one.
            place = lines.size() == items.size() ? fmt::format("{}:{}: row {}", source, lines[number - 1], number)
                                                 : fmt::format("{}: row {}", source, number);
            if (!item.IsObject()) throw JsonError("expected an object");
            const AnyRow row = m_Table.create();
            Reflection::ReadJson(*m_Table.type, row.get(), item, JsonRules::Strict);
            // Whether the key was written is what counts, so an explicit id of 0 is kept.
            m_Entries.push_back({row, place, item.Has(m_Table.key)});
        }
    } catch (const JsonError& error) {
        throw DatabaseError(fmt::format("{}: {}", place, error.what()));
    }
}

AnyRows AuthoredRows::Finish(int lastUsedId) {
    if (const Field* key = KeyField(m_Table); key && key->type->kind == Reflection::Kind::Int) {
        const auto idOf = [&](const Entry& entry) -> int& { return Reflection::As<int>(key->In(entry.row.get())); };
        // Every given id is read before any is handed out. With lastUsedId 10 and the ids 5, none,
        // 12, none, the gaps become 13 and 14.
        for (const Entry& entry : m_Entries) lastUsedId = std::max(lastUsedId, idOf(entry));
        for (const Entry& entry : m_Entries) {
            if (!entry.hasId) idOf(entry) = ++lastUsedId;
        }
    }
    AnyRows rows;
    for (const Entry& entry : m_Entries) rows.push_back(entry.row);
    return rows;
}

void AuthoredRows::RequireDistinctKeys() const {
    // One map serves both kinds of key; the text put before each keeps an id of 5 apart from a
    // cache key of 5.
    std::map<std::string, std::string> placeOfKey;
    const auto claim = [&](const Entry& entry, const std::string& key) {
        if (const auto [first, added] = placeOfKey.emplace(key, entry.place); !added)
            throw DatabaseError(fmt::format("{}: {} is taken by {}", entry.place, key, first->second));
    };
    const Field* key = KeyField(m_Table);
    for (const Entry& entry : m_Entries) {
        if (key)
            claim(entry,
                  fmt::format("{}: {}", key->name, Reflection::WriteJson(*key->type, key->In(entry.row.get())).Dump()));
        const std::string cacheKey = m_Table.cacheKey(entry.row.get());
        // CacheTable::SaveItem would drop such a row without a word.
        if (cacheKey.empty())
            throw DatabaseError(fmt::format("{}: the field that names the row is empty", entry.place));
        claim(entry, fmt::format("the cache key \"{}\"", cacheKey));
    }
}
