#pragma once

#include "data/store/table.h"
#include "engine/reflect/type.h"

// Compiles a record's codec. Only the two table lists do so; everything else finds it there.
template <CachableObject T>
Table DescribeTable(int position, std::string_view name, std::string_view key, std::string_view lookup = {}) {
    return {.position = position,
            .name = name,
            .key = key,
            .lookup = lookup,
            .record = &typeid(T),
            .type = &Reflection::TypeOf<T>(),
            .create = []() -> AnyRow { return std::make_shared<T>(); },
            .cacheKey = [](const void* row) -> std::string { return static_cast<const T*>(row)->getId(); }};
}

#define GV_TABLE(position, Record, ...) DescribeTable<Record>(position, #Record, __VA_ARGS__)
