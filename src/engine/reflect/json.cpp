/*
 * Converts values to JSON trees and back, guided by a runtime description of their type. Write and
 * Read each choose by the type's kind and call themselves for elements and fields, while small
 * callback objects carry the entries of lists and maps across. A value that does not fit throws a
 * Misfit, and each list, map or record it passes through adds its own step to the path, until
 * ReadJson turns it into a JsonError. Reading fills the target in place, so what was read before a
 * failure stays changed.
 */
#include "engine/reflect/json.h"

#include <nlohmann/json.hpp>

#include "engine/reflect/json_scalars.h"
#include "engine/reflect/raw_value.h"
#include "engine/reflect/source_text.h"

namespace Reflection {

namespace {

using JsonNode = nlohmann::ordered_json;

// `byName` carries through nullables, lists and maps down to the enumerations in them, but stops
// at a record, whose fields each bring their own option.
JsonNode Write(const Type& type, const void* value, bool byName = false);

// Builds the node for a list or a map from the entries that `forEach` hands over one at a time. An
// entry without a key belongs to a list.
struct ContainerWriter final : EntryReader {
    ContainerWriter(const Type& type, bool byName)
        : type(type), byName(byName), node(type.kind == Kind::Map ? JsonNode::object() : JsonNode::array()) {}

    void Read(const void* key, const void* value) override {
        JsonNode element = Write(type.element(), value, byName);
        if (!key) return node.push_back(std::move(element));
        // JSON keys must be text, so an enumeration key goes by its name and a key that is not
        // text by its dump: 5 becomes "5". Keys that come out the same share one member, and the
        // last one stays.
        const JsonNode name = Write(type.key(), key, true);
        node[name.is_string() ? name.get<std::string>() : name.dump()] = std::move(element);
    }

    const Type& type;
    bool byName;
    JsonNode node;
};

// Members are appended straight to the vector beneath the ordered object, with no search for an
// equal key, so a record's keys and column names must differ from one another.
JsonNode WriteRecord(const Type& type, const void* record) {
    JsonNode::object_t members;
    members.reserve(type.fields().size());
    for (const Field& field : type.fields()) {
        if (!field.options.inJson) continue;
        JsonNode node = Write(*field.type, field.In(record), field.options.byName);
        // `empty()` is false for a text node even when the text has no characters, hence the
        // second test. This comes before the check for null so that a field marked with both
        // options is left out when empty.
        if (field.options.nullIfEmpty && (node.empty() || node == "")) node = nullptr;
        if (node.is_null() && field.options.omitNull) continue;
        members.emplace_back(field.jsonKey, std::move(node));
        if (field.options.columnInJson) {
            const Json nested = WriteJson(*field.type, field.In(record));
            // The second member holds the same value as a string of JSON text, not as a nested
            // tree. A field omitted above gets neither member.
            members.emplace_back(field.column, nested.IsNull() ? JsonNode() : JsonNode(nested.Dump()));
        }
    }
    JsonNode object = JsonNode::object();
    object.get_ref<JsonNode::object_t&>().swap(members);
    return object;
}

JsonNode Write(const Type& type, const void* value, bool byName) {
    switch (type.kind) {
        case Kind::Bool:
            return As<bool>(value);
        case Kind::Int:
            return As<int>(value);
        case Kind::Int64:
            return As<int64_t>(value);
        case Kind::Float:
            return Widen(As<float>(value));
        case Kind::Double:
            return As<double>(value);
        case Kind::Text:
            return As<std::string>(value);
        case Kind::Date:
            return As<DateTime>(value).ToIsoString();
        case Kind::Enum:
            // A value that no member has is still written under `byName`, as its digits in a
            // string.
            return byName ? JsonNode(type.members().NameOf(LoadEnum(value))) : JsonNode(LoadEnum(value));
        case Kind::FreeJson:
            return As<Json>(value).Tree();
        case Kind::Record:
            return WriteRecord(type, value);
        case Kind::Nullable: {
            const void* held = type.held(value);
            return held ? Write(type.element(), held, byName) : JsonNode();
        }
        case Kind::List:
        case Kind::Map:
            break;
    }
    ContainerWriter writer(type, byName);
    type.forEach(value, writer);
    // A member of a local object is not moved by a plain return, which would copy the whole tree.
    return std::move(writer.node);
}

// A problem on its way out of the tree, gathering its path as it goes. It never quotes a value: that may be a secret.
struct Misfit {
    std::string problem;
    std::string path;
};

void Read(const Type& type, void* value, const JsonNode& node, JsonRules rules);

// Unwraps a conversion's result or throws, naming only the kind of node found, as in "expected a
// list, found this string".
template <class T>
T Expect(const std::optional<T>& value, std::string_view wanted, const JsonNode& node) {
    if (!value) throw Misfit{fmt::format("expected {}, found this {}", wanted, node.type_name())};
    return *value;
}

void Require(bool fits, std::string_view wanted, const JsonNode& node) {
    Expect(fits ? std::optional(true) : std::nullopt, wanted, node);
}

int ReadInt(const JsonNode& node) {
    const int64_t number = Expect(WholeNumberOf(node), "a whole number", node);
    // 5000000000 fits in 64 bits but not in an int, so it is refused here instead of being cut
    // short by the cast.
    Require(std::in_range<int>(number), "a whole number within 32 bits", node);
    return static_cast<int>(number);
}

// A number is taken under all rules, whether or not a member has it. Text may be a name or digits,
// and only Strict minds the case of the name.
int ReadEnum(const EnumInfo& info, const JsonNode& node, JsonRules rules) {
    if (!node.is_string()) return ReadInt(node);
    return Expect(info.Parse(node.get_ref<const std::string&>(), rules != JsonRules::Strict),
                  fmt::format("a member of {}", info.Name()), node);
}

void ReadScalar(const Type& type, void* value, const JsonNode& node, JsonRules rules) {
    const bool lenient = rules != JsonRules::Strict;
    switch (type.kind) {
        case Kind::Bool:
            // Strict looks at the node's own kind first; the other rules leave it to the
            // conversion to decide.
            Require(lenient || node.is_boolean(), "true or false", node);
            As<bool>(value) = Expect(FlagOf(node), "true or false", node);
            return;
        case Kind::Text:
            Require(node.is_string() || (lenient && node.is_primitive()), "text", node);
            // Under the looser rules the number 12 is stored as the text "12".
            As<std::string>(value) = node.is_string() ? node.get<std::string>() : node.dump();
            return;
        case Kind::Date:
            Require(node.is_string(), "a date", node);
            As<DateTime>(value) = Expect(DateTime::TryParse(node.get_ref<const std::string&>()), "a date", node);
            return;
        case Kind::Enum:
            return StoreEnum(value, ReadEnum(type.members(), node, rules));
        default:
            break;
    }
    // Only the four number kinds get this far: the cases above return, and Read sends nested and
    // nullable types elsewhere.
    Require(lenient || node.is_number(), "a number", node);
    if (type.kind == Kind::Int) As<int>(value) = ReadInt(node);
    if (type.kind == Kind::Int64) As<int64_t>(value) = Expect(WholeNumberOf(node), "a whole number", node);
    if (type.kind == Kind::Float) As<float>(value) = static_cast<float>(Expect(NumberOf(node), "a number", node));
    if (type.kind == Kind::Double) As<double>(value) = Expect(NumberOf(node), "a number", node);
}

// The counterpart of ContainerWriter: passed to `type.add`, it fills the new entry from one node.
// `name` is null for a list element.
struct EntryFiller final : EntryWriter {
    EntryFiller(const Type& type, const std::string* name, const JsonNode& node, JsonRules rules)
        : type(type), name(name), node(node), rules(rules) {}

    void Write(void* key, void* value) override {
        // A key in JSON is always text, so Strict would refuse "5" for a whole-number key; keys
        // are therefore read leniently under all rules.
        if (name) Read(type.key(), key, *name, JsonRules::Lenient);
        Read(type.element(), value, node, rules);
    }

    const Type& type;
    const std::string* name;
    const JsonNode& node;
    JsonRules rules;
};

void ReadList(const Type& type, void* list, const JsonNode& node, JsonRules rules) {
    Require(node.is_array(), "a list", node);
    // The list read replaces the old contents and is not added to them.
    type.clear(list);
    for (size_t i = 0; i < node.size(); ++i) {
        try {
            EntryFiller filler(type, nullptr, node[i], rules);
            type.add(list, filler);
        } catch (Misfit& misfit) {
            if (rules == JsonRules::Forgiving) continue;
            // The path grows from the inside out: ".name" becomes "[2].name" here and
            // ".items[2].name" one level up. Catching by reference lets the bare throw pass on the
            // changed object.
            misfit.path.insert(0, fmt::format("[{}]", i));
            throw;
        }
    }
}

// An exact key wins wherever its field stands in the list, so a match that differs only in case is
// merely remembered until the loop ends. Fields kept out of JSON count as unknown.
void ReadField(const Type& type, void* record, const std::string& key, const JsonNode& node, JsonRules rules) {
    const Field* nearMatch = nullptr;
    for (const Field& field : type.fields()) {
        if (!field.options.inJson) continue;
        if (field.jsonKey == key) return Read(*field.type, field.In(record), node, rules);
        if (field.options.columnInJson && field.column == key) {
            // A null here says nothing about the value, so what the field's own key may have set
            // is kept.
            if (node.is_null()) return;
            Require(node.is_string(), "text", node);
            const Json nested = Expect(Json::TryParse(node.get_ref<const std::string&>()), "JSON text", node);
            // The text fills the same field as its own key does, so if both are present the later
            // one in the document is read over the earlier.
            return Read(*field.type, field.In(record), nested.Tree(), rules);
        }
        if (!nearMatch && SameIgnoringCase(field.jsonKey, key)) nearMatch = &field;
    }
    // Strict refuses a key in the wrong case as well as an unknown one; the other rules pass over
    // unknown keys in silence.
    if (rules == JsonRules::Strict) throw Misfit{"no such field"};
    if (nearMatch) Read(*nearMatch->type, nearMatch->In(record), node, rules);
}

void ReadMembers(const Type& type, void* value, const JsonNode& node, JsonRules rules) {
    Require(node.is_object(), "an object", node);
    // A map is replaced as a whole, whereas a record keeps the present value of each field that
    // the JSON does not mention.
    if (type.kind == Kind::Map) type.clear(value);
    for (const auto& [key, member] : node.get_ref<const JsonNode::object_t&>()) {
        try {
            if (type.kind == Kind::Map) {
                EntryFiller filler(type, &key, member, rules);
                type.add(value, filler);
            } else {
                ReadField(type, value, key, member, rules);
            }
        } catch (Misfit& misfit) {
            // Forgiving gives up only the member that failed and goes on with the next.
            if (rules == JsonRules::Forgiving) continue;
            misfit.path.insert(0, "." + key);
            throw;
        }
    }
}

void Read(const Type& type, void* value, const JsonNode& node, JsonRules rules) {
    // Comes before the test for null, because free JSON stores a null as a value of its own.
    if (type.kind == Kind::FreeJson) {
        As<Json>(value) = Json::Adopt(JsonNode(node));
    } else if (node.is_null()) {
        // Forgiving treats null as no answer and leaves the value as it was. Strict and Lenient
        // both accept null, even for a number, which then keeps its value.
        if (rules == JsonRules::Forgiving) return;
        // Null empties what can be empty, and leaves the rest at its default.
        if (type.clear) type.clear(value);
        if (type.kind == Kind::Text) As<std::string>(value).clear();
    } else if (type.kind == Kind::Nullable) {
        // Checked before the holder is filled, so that a misfit leaves an absent value absent.
        const Type& held = type.element();
        if (held.kind == Kind::List) Require(node.is_array(), "a list", node);
        if (held.IsNested() && held.kind != Kind::List && held.kind != Kind::FreeJson) {
            Require(node.is_object(), "an object", node);
        }
        Read(held, type.renew(value), node, rules);
    } else if (type.kind == Kind::List) {
        ReadList(type, value, node, rules);
    } else if (type.IsNested()) {
        ReadMembers(type, value, node, rules);
    } else {
        ReadScalar(type, value, node, rules);
    }
}

}  // namespace

Json WriteJson(const Type& type, const void* value) {
    return Json::Adopt(Write(type, value));
}

// Even Forgiving can end in an error, since a misfit of the outermost value has no list or record
// around it to catch it.
void ReadJson(const Type& type, void* value, const Json& json, JsonRules rules) {
    try {
        Read(type, value, json.Tree(), rules);
    } catch (const Misfit& misfit) {
        if (misfit.path.empty()) throw JsonError(misfit.problem);
        // `starts_with` counts as 1 or 0, so just a leading dot is cut: ".items[2].name" is
        // reported as "items[2].name", and "[2].name" stays whole.
        throw JsonError(fmt::format("{}: {}", misfit.path.substr(misfit.path.starts_with('.')), misfit.problem));
    }
}

}  // namespace Reflection
