#pragma once

// Lists a record's stored fields once, in order. That list yields its JSON and, for a table, its columns. It costs a
// file nothing until that file converts the record. See docs/data.md.
#define GV_FIELDS(...)                           \
    template <class List>                        \
    void ListFields(List& gvList) {              \
        using namespace Reflection::marks;       \
        gvList.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                            \
    static_assert(true)

// The same for a record that extends another: the fields of `Base` come first.
#define GV_FIELDS_AFTER(Base, ...)               \
    template <class List>                        \
    void ListFields(List& gvList) {              \
        using namespace Reflection::marks;       \
        Base::ListFields(gvList);                \
        gvList.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                            \
    static_assert(true)

namespace Reflection {

struct FieldOptions {
    const char* jsonKey = nullptr;
    const char* column = nullptr;
    bool inJson = true;
    bool omitNull = false;
    bool nullIfEmpty = false;
    bool byName = false;
    bool secret = false;
    bool columnInJson = false;
};

template <class T>
struct Marked {
    T* field;
    FieldOptions options;
};

template <class T, class Option>
Marked<T> Mark(T& field, Option FieldOptions::* option, Option value) {
    return Mark(Marked<T>{&field, {}}, option, value);
}
template <class T, class Option>
Marked<T> Mark(Marked<T>&& marked, Option FieldOptions::* option, Option value) {
    marked.options.*option = value;
    return marked;
}

// What GV_FIELDS can say about a field. Marks nest: NoJson(ColumnName(stats, "db_stat")).
namespace marks {

template <class F>
auto JsonKey(F&& field, const char* key) {
    return Mark(static_cast<F&&>(field), &FieldOptions::jsonKey, key);
}
template <class F>
auto ColumnName(F&& field, const char* name) {
    return Mark(static_cast<F&&>(field), &FieldOptions::column, name);
}
template <class F>
auto NoJson(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::inJson, false);
}
// The key is not written while the field holds nothing.
template <class F>
auto OmitNull(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::omitNull, true);
}
// A text, list or map that is written as null while it is empty.
template <class F>
auto NullIfEmpty(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::nullIfEmpty, true);
}
// An enumeration that JSON holds by name, not by number.
template <class F>
auto ByName(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::byName, true);
}
// A text whose column is protected at rest.
template <class F>
auto SecretColumn(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::secret, true);
}
// A nested value whose JSON form also carries the text of its db_ column.
template <class F>
auto ColumnInJson(F&& field) {
    return Mark(static_cast<F&&>(field), &FieldOptions::columnInJson, true);
}

}  // namespace marks
}  // namespace Reflection
