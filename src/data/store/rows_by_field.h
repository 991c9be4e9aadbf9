#pragma once

#include "data/store/tables.h"

// The rows, or the first row, in which one field has a given value.
namespace DBHelper {

template <CachableObject T, class Field, class Value>
Rows<T> GetListBy(Field T::* field, const Value& value) {
    return GetListWhere<T>([&](const T& row) { return row.*field == value; });
}

template <CachableObject T, class Field, class Value>
Shared<T> GetFirstBy(Field T::* field, const Value& value) {
    return GetFirstWhere<T>([&](const T& row) { return row.*field == value; });
}

}  // namespace DBHelper
