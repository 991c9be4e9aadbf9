/*
 * Converts records to rows of SQL values and back by walking the reflected fields of the table's
 * type. Both directions use the order of fields(), so values are matched to columns by position
 * and not by name. Nested values are stored as JSON text, and reading goes through the JSON reader
 * for plain values too, which turns a value of the wrong kind into a JsonError that Decode reports
 * as a DatabaseError.
 */
#include "data/store/row_codec.h"

#include "engine/reflect/json.h"
#include "engine/reflect/json_scalars.h"
#include "engine/reflect/raw_value.h"

using Reflection::As;
using Reflection::Field;
using Reflection::Kind;
using Reflection::Type;

namespace {

SqlValue ToColumn(const Type& type, const void* value) {
    if (type.IsNested()) {
        // A nested value that writes as JSON null becomes SQL NULL, not the text "null".
        const Json json = Reflection::WriteJson(type, value);
        return json.IsNull() ? SqlValue() : SqlValue(json.Dump());
    }
    switch (type.kind) {
        case Kind::Bool:
            return int64_t{As<bool>(value)};
        case Kind::Int:
            return int64_t{As<int>(value)};
        case Kind::Int64:
            return As<int64_t>(value);
        case Kind::Enum:
            return int64_t{Reflection::LoadEnum(value)};
        case Kind::Float:
            return Reflection::Widen(As<float>(value));
        case Kind::Double:
            return As<double>(value);
        case Kind::Text:
            return As<std::string>(value);
        case Kind::Date:
            return As<DateTime>(value).ToString();
        default:
            break;
    }
    // What is left is an optional value: an empty one becomes NULL, and a filled one is encoded as
    // its element, so an optional int holding 5 is stored as plain 5.
    const void* held = type.held(value);
    return held ? ToColumn(type.element(), held) : SqlValue();
}

// Compares the stored text, so a nested value counts as empty when it was dumped as exactly "[]"
// or "{}".
bool IsEmpty(const Type& type, std::string_view columnText) {
    return type.IsNested() ? columnText == "[]" || columnText == "{}" : columnText.empty();
}

// Stands in for NULL. Text and optional fields get JSON null, a date gets the text of a default
// DateTime, and numbers, flags and enums share the 0.
Json ZeroOf(const Type& type) {
    if (type.kind == Kind::Date) return DateTime().ToString();
    return type.kind == Kind::Text || type.kind == Kind::Nullable ? Json() : Json(0);
}

// SQLite lets any column hold any kind of value, so reading borrows the checked conversions of the JSON reader.
Json AsJson(const Type& type, const SqlValue& value) {
    // Text is parsed just for nested types. In a plain column "12" stays a JSON string, and
    // ReadJson decides whether the field can take it.
    if (const auto* text = std::get_if<std::string>(&value)) return type.IsNested() ? Json::Parse(*text) : Json(*text);
    if (const auto* whole = std::get_if<int64_t>(&value)) return *whole;
    if (const auto* number = std::get_if<double>(&value)) return *number;
    return ZeroOf(type);
}

}  // namespace

std::vector<const Field*> RowCodec::Columns(const Table& table) {
    std::vector<const Field*> columns;
    for (const Field& field : table.type->fields()) columns.push_back(&field);
    return columns;
}

// Such a key is encoded as NULL while it is empty, which lets SQLite choose the number.
bool RowCodec::IsAssignedKey(const Table& table, const Field& column) {
    return column.column == table.key && column.type->kind == Kind::Nullable &&
           column.type->element().kind == Kind::Int;
}

std::string_view RowCodec::DeclaredType(const Type& type) {
    switch (type.kind) {
        case Kind::Bool:
        case Kind::Int:
        case Kind::Enum:
            return "integer";
        case Kind::Int64:
            return "bigint";
        case Kind::Float:
        case Kind::Double:
            return "float";
        case Kind::Date:
            return "datetime";
        case Kind::Nullable:
            // An optional int is thus declared "integer", the exact type name SQLite needs before
            // a primary key stands for the row id and is filled in by itself.
            return DeclaredType(type.element());
        default:
            return "varchar";
    }
}

SqlRow RowCodec::Encode(const Table& table, const void* record) {
    SqlRow values;
    for (const Field& field : table.type->fields()) {
        SqlValue& value = values.emplace_back(ToColumn(*field.type, field.In(record)));
        const auto* text = std::get_if<std::string>(&value);
        // Runs after the conversion, so it sees the text that would be stored, and applies to text
        // and nested fields alike.
        if (field.options.nullIfEmpty && text && IsEmpty(*field.type, *text)) value = SqlValue();
    }
    return values;
}

AnyRow RowCodec::Decode(const Table& table, const SqlRow& values) {
    const AnyRow record = table.create();
    size_t column = 0;
    for (const Field& field : table.type->fields()) {
        try {
            // The row must hold a value for each field in the same order; at() throws when it is
            // shorter.
            DecodeField(field, record.get(), values.at(column++));
        } catch (const JsonError& error) {
            throw DatabaseError(fmt::format("a row is damaged in column {}: {}", field.column, error.what()));
        }
    }
    return record;
}

void RowCodec::DecodeField(const Field& field, void* record, const SqlValue& value) {
    // Returning early keeps the defaults that the new record was made with.
    if (field.type->IsNested() && std::holds_alternative<std::monostate>(value)) return;
    Reflection::ReadJson(*field.type, field.In(record), AsJson(*field.type, value));
}
