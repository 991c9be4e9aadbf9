#pragma once

#include "data/store/sql_connection.h"

// The statements that act on a record's table. Rows are in the form that RowCodec gives them.
namespace TableSql {

enum class OnConflict { Fail, Replace };

// Creates the table, or adds the columns that an older file lacks, and its look-up index. Columns are never dropped or
// changed.
void CreateOrWiden(SqlConnection& connection, const Table& table);

// In table order. A negative limit is none.
std::vector<SqlRow> Select(SqlConnection& connection, const Table& table, const Conditions& conditions, int limit);
// One statement a row, so that no list is too long. The caller decides about a transaction.
void Insert(SqlConnection& connection, const Table& table, const std::vector<SqlRow>& rows, OnConflict onConflict);
void Update(SqlConnection& connection, const Table& table, SqlRow row);
void Delete(SqlConnection& connection, const Table& table, const Conditions& conditions = {});

}  // namespace TableSql
