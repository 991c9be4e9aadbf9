#pragma once

#include "data/store/sql_value.h"
#include "data/store/table.h"
#include "engine/reflect/type.h"

// A record to and from the values of its columns.
namespace RowCodec {

// The fields that are columns, in order.
std::vector<const Reflection::Field*> Columns(const Table& table);
// An optional whole-number key, which the database fills in.
bool IsAssignedKey(const Table& table, const Reflection::Field& column);
std::string_view DeclaredType(const Reflection::Type& type);

SqlRow Encode(const Table& table, const void* record);
// NULL reads as zero, false or empty, and leaves a nested value as a new record has it.
AnyRow Decode(const Table& table, const SqlRow& values);
void DecodeField(const Reflection::Field& field, void* record, const SqlValue& value);

}  // namespace RowCodec
