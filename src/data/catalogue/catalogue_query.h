#pragma once

#include <string_view>
#include <vector>

#include "data/store/tables.h"
#include "engine/reflect/enum.h"

// What the catalogue's queries are made of.
namespace Catalogue {

// The first row whose field equals `value`, if any.
template <class Row, class Field, class Value>
Shared<Row> FirstWith(Field Row::* field, const Value& value) {
    return DBHelper::GetFirstWhere<Row>([&](const Row& row) { return row.*field == value; });
}

// All such rows, in table order.
template <class Row, class Field, class Value>
std::vector<Shared<Row>> AllWith(Field Row::* field, const Value& value) {
    return DBHelper::GetListWhere<Row>([&](const Row& row) { return row.*field == value; });
}

// What `build` makes of each element.
template <class List, class Build>
auto BuildEach(const List& list, Build build) {
    std::vector<decltype(build(*std::begin(list)))> built;
    for (const auto& element : list) built.push_back(build(element));
    return built;
}

template <class T>
std::vector<Shared<T>> WithoutNulls(std::vector<Shared<T>> list) {
    std::erase(list, nullptr);
    return list;
}

// Rows name enumerations in text. One that names no member reads as 0.
template <class E>
E Named(std::string_view text) {
    return ParseEnum<E>(text).value_or(E{});
}
template <class E>
E NamedInAnyCase(std::string_view text) {
    return ParseEnum<E>(text, true).value_or(E{});
}

}  // namespace Catalogue
