/*
 * Describes a C++ type at run time by its kind and a few function pointers, through which a codec
 * can walk or fill in a value it knows only by address. TypeOf picks the description at compile
 * time and keeps one for each type. For a record, FieldsOf lists a sample object once and turns
 * the field addresses into offsets. Descriptions name one another through functions, so nothing
 * inner is built before it is asked for.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

class Json;

// Run-time descriptions of types. The JSON and SQL codecs are written once against these, so that a record costs the
// compiler a few small functions and no codec of its own.
namespace Reflection {

enum class Kind { Bool, Int, Int64, Float, Double, Text, Date, Enum, FreeJson, Nullable, List, Map, Record };

struct Type;

struct Field {
    std::string name;
    std::string jsonKey;
    std::string column;  // the name, with "db_" before it for a nested value
    const Type* type;
    // Bytes from the start of the record, so it holds for any object of the type that was listed.
    size_t offset;
    FieldOptions options;

    void* In(void* record) const { return static_cast<char*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const char*>(record) + offset; }
};

// Receives the entries of a container. A list has no keys.
struct EntryReader {
    // Count on both pointers only during the call; key is null for a list.
    virtual void Read(const void* key, const void* value) = 0;
};
// Fills in a new entry of a container.
struct EntryWriter {
    // Called on fresh default values before they go into the container, so when it throws nothing
    // is added. key is null for a list.
    virtual void Write(void* key, void* value) = 0;
};

// Only the members that suit the kind are set.
struct Type {
    Kind kind;
    // These are functions so that a record may hold a list of itself. If elements and fields were
    // described at once, describing such a record would need its own description first.
    const Type& (*key)() = nullptr;
    const Type& (*element)() = nullptr;
    const EnumInfo& (*members)() = nullptr;
    const std::vector<Field>& (*fields)() = nullptr;
    void (*clear)(void* container) = nullptr;
    void (*forEach)(const void* container, EntryReader& reader) = nullptr;
    void (*add)(void* container, EntryWriter& writer) = nullptr;
    // The address of the value inside, or null when there is none.
    const void* (*held)(const void* nullable) = nullptr;
    // Puts a fresh default value in place of whatever was held, and returns its address to be
    // filled in.
    void* (*renew)(void* nullable) = nullptr;

    // Lists, maps, records and free JSON, possibly absent: what a column holds as JSON text.
    bool IsNested() const;
};

template <class T>
const Type& TypeOf();

// Gathers what GV_FIELDS lists.
class FieldList {
public:
    struct Entry {
        // A bare field is an lvalue and comes here; a temporary Marked goes to the next
        // constructor.
        template <class T>
        Entry(T& field) : address(&field), type(&TypeOf<T>()) {}
        template <class T>
        Entry(Marked<T>&& marked) : address(marked.field), type(&TypeOf<T>()), options(marked.options) {}

        const void* address;
        const Type* type;
        FieldOptions options;
    };

    // Must be the object whose fields are then added, as offsets are counted from it.
    explicit FieldList(const void* record) : m_Record(record) {}
    void Add(const char* sourceText, std::initializer_list<Entry> entries);
    std::vector<Field> Take();

private:
    const void* m_Record;
    std::vector<Field> m_Fields;
};

template <class T>
concept Record = requires(T record, FieldList list) { record.ListFields(list); };

template <class T>
const std::vector<Field>& FieldsOf() {
    // Built on the first call and then kept. The sample is gone afterwards, but only offsets are
    // left of it.
    static const std::vector<Field> fields = [] {
        T sample{};
        FieldList list(&sample);
        // A library type cannot be given ListFields, so its fields are named here.
        if constexpr (std::is_same_v<T, glm::vec2>) {
            list.Add("x, y", {sample.x, sample.y});
        } else {
            sample.ListFields(list);
        }
        return list.Take();
    }();
    return fields;
}

namespace detail {

template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<Shared<T>> = true;

template <class T>
void Clear(void* value) {
    *static_cast<T*>(value) = T();
}

template <class T>
constexpr Type DescribeNullable() {
    using Held = std::remove_cvref_t<decltype(*std::declval<T>())>;
    return {.kind = Kind::Nullable,
            .element = TypeOf<Held>,
            .clear = Clear<T>,
            .held = [](const void* nullable) -> const void* {
                const T& holder = *static_cast<const T*>(nullable);
                return holder ? &*holder : nullptr;
            },
            .renew = [](void* nullable) -> void* {
                T& holder = *static_cast<T*>(nullable);
                if constexpr (kIsShared<T>) {
                    // The handle is given a new object; the old one is not written to.
                    holder = MakeShared<Held>();
                } else {
                    holder = Held();
                }
                return &*holder;
            }};
}

template <class T>
constexpr Type DescribeMap() {
    return {.kind = Kind::Map,
            .key = TypeOf<typename T::key_type>,
            .element = TypeOf<typename T::mapped_type>,
            .clear = [](void* map) { static_cast<T*>(map)->clear(); },
            .forEach =
                [](const void* map, EntryReader& reader) {
                    for (const auto& entry : *static_cast<const T*>(map)) reader.Read(&entry.first, &entry.second);
                },
            .add =
                [](void* map, EntryWriter& writer) {
                    typename T::key_type key{};
                    typename T::mapped_type value{};
                    // The key is complete before it decides the entry's place. For a key that
                    // comes twice, the later value wins.
                    writer.Write(&key, &value);
                    (*static_cast<T*>(map))[key] = std::move(value);
                }};
}

template <class T>
constexpr Type DescribeList() {
    using Element = typename T::value_type;
    return {.kind = Kind::List,
            .element = TypeOf<Element>,
            .clear = [](void* list) { static_cast<T*>(list)->clear(); },
            .forEach =
                [](const void* list, EntryReader& reader) {
                    for (const Element& element : *static_cast<const T*>(list)) reader.Read(nullptr, &element);
                },
            .add =
                [](void* list, EntryWriter& writer) {
                    Element element{};
                    writer.Write(nullptr, &element);
                    // Sets have a key_type and no push_back. A repeated element of a std::set is
                    // dropped.
                    if constexpr (requires { typename T::key_type; }) {
                        static_cast<T*>(list)->insert(std::move(element));
                    } else {
                        static_cast<T*>(list)->push_back(std::move(element));
                    }
                }};
}

// The order of the tests matters. A string has clear and would pass for a list if it were not
// caught earlier, and so would a map, which is told by its mapped_type. What is left with clear,
// such as a vector or a set, is a list.
template <class T>
constexpr Type Describe() {
    if constexpr (std::is_same_v<T, bool>)
        return {Kind::Bool};
    else if constexpr (std::is_same_v<T, int>)
        return {Kind::Int};
    else if constexpr (std::is_same_v<T, int64_t>)
        return {Kind::Int64};
    else if constexpr (std::is_same_v<T, float>)
        return {Kind::Float};
    else if constexpr (std::is_same_v<T, double>)
        return {Kind::Double};
    else if constexpr (std::is_same_v<T, std::string>)
        return {Kind::Text};
    else if constexpr (std::is_same_v<T, DateTime>)
        return {Kind::Date};
    else if constexpr (std::is_same_v<T, Json>)
        return {Kind::FreeJson};
    else if constexpr (DescribedEnum<T>)
        return {.kind = Kind::Enum, .members = InfoOf<T>};
    else if constexpr (Record<T> || std::is_same_v<T, glm::vec2>)
        return {.kind = Kind::Record, .fields = FieldsOf<T>};
    else if constexpr (kIsShared<T> || requires(T value) { value.has_value(); })
        return DescribeNullable<T>();
    else if constexpr (requires { typename T::mapped_type; })
        return DescribeMap<T>();
    else if constexpr (requires(T value) { value.clear(); })
        return DescribeList<T>();
    else
        static_assert(false, "This type cannot be stored: describe it with GV_FIELDS or GV_ENUM");
}

}  // namespace detail

template <class T>
const Type& TypeOf() {
    static const Type type = detail::Describe<T>();
    return type;
}

}  // namespace Reflection
