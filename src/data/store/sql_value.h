#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// What one column holds. The first alternative is NULL.
using SqlValue = std::variant<std::monostate, int64_t, double, std::string>;
using SqlRow = std::vector<SqlValue>;

// One condition on a column. The column's name always comes from our own code, and the value is always bound.
struct Where {
    enum Test { Equals, EqualsAnyCase, AtMost, Differs };  // Differs also matches NULL

    Where(const char* column, int64_t value, Test test = Equals) : column(column), value(value), test(test) {}
    // A NULL column reads as empty text, and so matches it exactly.
    Where(const char* column, std::string_view value, Test test = Equals)
        : column(column), value(std::string(value)), test(test) {}

    const char* column;
    SqlValue value;
    Test test;
};
using Conditions = std::vector<Where>;
