/*
 * Builds SQL text from a table's description and runs it on the connection it is given. Table and
 * column names are written into the text, while row and condition values are bound as parameters.
 * Select, Insert and Update all list the columns in the order of RowCodec::Columns, so a row's
 * values match them by position alone. Conditions become a where clause shared by Select and
 * Delete, and none at all means the whole table.
 */
#include "data/store/table_sql.h"

#include <algorithm>

#include "data/store/row_codec.h"
#include "engine/reflect/source_text.h"

using Reflection::Field;

namespace {

// The columns, each written out by `format`, with commas between.
std::string ColumnList(const Table& table, const std::function<std::string(const Field&)>& format) {
    std::string list;
    for (const Field* column : RowCodec::Columns(table)) list += (list.empty() ? "" : ", ") + format(*column);
    return list;
}

std::string QuotedName(const Field& column) {
    return '"' + column.column + '"';
}

std::string Declaration(const Table& table, const Field& column) {
    std::string declaration = fmt::format("{} {}", QuotedName(column), RowCodec::DeclaredType(*column.type));
    if (column.column != table.key) return declaration;
    // With autoincrement SQLite does not give the id of a deleted row to a new one.
    const bool assigned = RowCodec::IsAssignedKey(table, column);
    return declaration + (assigned ? " primary key autoincrement not null" : " primary key not null");
}

// Names are bracketed because SQLite takes a double-quoted one that matches no column for a text.
std::string WhereClause(const Conditions& conditions, SqlRow& values) {
    std::string clause;
    // Each condition adds one placeholder and one value, in the same order. AtMost 5 on level and
    // Equals 2 on world give " where [level] <= ? and [world] = ?" with the values 5 and 2.
    for (const Where& where : conditions) {
        clause += clause.empty() ? " where " : " and ";
        if (where.test == Where::AtMost) {
            clause += fmt::format("[{}] <= ?", where.column);
        } else if (where.test == Where::Differs) {
            clause += fmt::format("[{}] is not ?", where.column);
        } else if (where.test == Where::EqualsAnyCase) {
            // SQLite's built-in lower folds ASCII letters only, so accented letters still have to
            // match in case.
            clause += fmt::format("lower([{}]) = lower(?)", where.column);
        } else if (where.value == SqlValue("")) {
            // In SQL a comparison of NULL with = is not true, so NULL is turned into empty text
            // first.
            clause += fmt::format("ifnull([{}], '') = ?", where.column);
        } else {
            clause += fmt::format("[{}] = ?", where.column);
        }
        values.push_back(where.value);
    }
    return clause;
}

void CreateOrAddColumns(SqlConnection& connection, const Table& table) {
    const auto present = connection.Run("select name from pragma_table_info(?)", {std::string(table.name)});
    if (present.empty()) {
        const std::string columns = ColumnList(table, [&](const Field& column) { return Declaration(table, column); });
        connection.Run(fmt::format(R"(create table if not exists "{}"({}))", table.name, columns));
        return;
    }
    for (const Field* column : RowCodec::Columns(table)) {
        // SQLite ignores case in column names, so adding Level to a table that has level would
        // fail as a duplicate.
        const bool exists = std::ranges::any_of(present, [&](const SqlRow& row) {
            return Reflection::SameIgnoringCase(std::get<std::string>(row.at(0)), column->column);
        });
        // Rows already stored read NULL in the new column. SQLite cannot add a primary key in this
        // way, so a table's key has to be there from its creation.
        if (!exists)
            connection.Run(fmt::format(R"(alter table "{}" add column {})", table.name, Declaration(table, *column)));
    }
}

}  // namespace

void TableSql::CreateOrWiden(SqlConnection& connection, const Table& table) {
    // Columns come before the index, which may name one that has just been added.
    CreateOrAddColumns(connection, table);
    // An older file gets it at its next start.
    if (!table.lookup.empty())
        connection.Run(
            fmt::format(R"(create index if not exists "{0}_lookup" on "{0}"({1}))", table.name, table.lookup));
}

std::vector<SqlRow> TableSql::Select(SqlConnection& connection, const Table& table, const Conditions& conditions,
                                     int limit) {
    SqlRow values;
    const std::string where = WhereClause(conditions, values);
    // Without the explicit order, SQLite could return rows in the order of whichever index served
    // the condition.
    return connection.Run(fmt::format(R"(select {} from "{}"{} order by rowid limit {})", ColumnList(table, QuotedName),
                                      table.name, where, limit),
                          values);
}

void TableSql::Insert(SqlConnection& connection, const Table& table, const std::vector<SqlRow>& rows,
                      OnConflict onConflict) {
    // The text is the same for every row, so the connection prepares it once and only binds new
    // values.
    const std::string sql =
        fmt::format(R"(insert{} into "{}"({}) values ({}))", onConflict == OnConflict::Replace ? " or replace" : "",
                    table.name, ColumnList(table, QuotedName), ColumnList(table, [](const Field&) { return "?"; }));
    for (const SqlRow& row : rows) connection.Run(sql, row);
}

void TableSql::Update(SqlConnection& connection, const Table& table, SqlRow row) {
    const std::vector<const Field*> columns = RowCodec::Columns(table);
    const auto key = std::ranges::find(columns, table.key, &Field::column);
    if (key == columns.end()) throw DatabaseError("the table has no primary key");
    // The key is needed twice, once among the assignments and once in the condition. For columns
    // id and name, the row 7, "x" is bound as 7, "x", 7 to set "id" = ?, "name" = ? where "id" =
    // ?.
    row.push_back(SqlValue(row.at(key - columns.begin())));
    const std::string assignments = ColumnList(table, [](const Field& column) { return QuotedName(column) + " = ?"; });
    // A key that matches no stored row changes nothing and raises no error.
    connection.Run(fmt::format(R"(update "{}" set {} where "{}" = ?)", table.name, assignments, table.key), row);
}

void TableSql::Delete(SqlConnection& connection, const Table& table, const Conditions& conditions) {
    SqlRow values;
    const std::string where = WhereClause(conditions, values);
    connection.Run(fmt::format(R"(delete from "{}"{})", table.name, where), values);
}
