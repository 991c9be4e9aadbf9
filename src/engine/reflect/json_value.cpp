/*
 * Implements a JSON value as a shared handle on a library tree. Parsing checks the depth of the
 * text, then Adopt wraps the finished tree. Reading goes through Tree, which gives a null node for
 * an empty handle, and the lookups hand out children that share ownership of the whole tree. Set,
 * Push and Remove get their node from Edit, which copies it first when another handle shares it,
 * so a change does not show in other values.
 */
#include "engine/reflect/json_value.h"

#include <charconv>
#include <cmath>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/reflect/json_scalars.h"
#include "engine/reflect/source_text.h"

using JsonNode = nlohmann::ordered_json;

namespace {

// Copying and writing a tree recurse, so hostile text must not be able to build a deep one.
constexpr int kMaxDepth = 128;

}  // namespace

// Counts brackets outside strings and stops as soon as the depth passes the limit: 128 open
// brackets pass, 129 do not. Whether they match is left to the parser.
bool Json::NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size() && depth <= kMaxDepth; ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the character after a backslash, so that the escaped quote in "a\"[" does not
            // end the string.
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > kMaxDepth;
}

namespace {

template <class Number>
std::optional<Number> NumberInText(const JsonNode& node) {
    if (!node.is_string()) return std::nullopt;
    const std::string_view text = Reflection::TrimBlanks(node.get_ref<const std::string&>());
    Number value{};
    // The number must fill the whole trimmed text: " 12 " gives 12, while "12px" gives none, as
    // does "1.5" when a whole number is wanted.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<bool> Reflection::FlagOf(const JsonNode& node) {
    if (node.is_boolean()) return node.get<bool>();
    if (node.is_string()) {
        if (SameIgnoringCase(node.get_ref<const std::string&>(), "true")) return true;
        if (SameIgnoringCase(node.get_ref<const std::string&>(), "false")) return false;
    }
    // A whole number other than 0 counts as true, also as text, so "0" is false and 0.5 gives
    // none.
    const std::optional<int64_t> number = WholeNumberOf(node);
    return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> Reflection::NumberOf(const JsonNode& node) {
    return node.is_number() ? node.get<double>() : NumberInText<double>(node);
}

std::optional<int64_t> Reflection::WholeNumberOf(const JsonNode& node) {
    // The library counts an unsigned node as an integer too, and one above INT64_MAX would turn
    // negative in the next line.
    if (node.is_number_unsigned() && node.get<uint64_t>() > INT64_MAX) return std::nullopt;
    if (node.is_number_integer()) return node.get<int64_t>();
    if (!node.is_number_float()) return NumberInText<int64_t>(node);
    const double number = node.get<double>();
    // NaN fails the first test and infinity the second. From 2^63 up the cast would be undefined.
    // 3.0 gives 3 and 3.5 gives none.
    if (number != std::trunc(number) || std::abs(number) >= 0x1p63) return std::nullopt;
    return static_cast<int64_t>(number);
}

double Reflection::Widen(float value) {
    char digits[32];
    double wide = value;
    // A plain cast of 0.1f gives 0.10000000149, so the float's shortest text is read back as a
    // double instead.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), value).ptr, wide);
    return wide;
}

Json::Json(bool value) : m_Tree(std::make_shared<JsonNode>(value)) {}
Json::Json(int value) : m_Tree(std::make_shared<JsonNode>(value)) {}
Json::Json(int64_t value) : m_Tree(std::make_shared<JsonNode>(value)) {}
Json::Json(float value) : Json(Reflection::Widen(value)) {}
Json::Json(double value) : m_Tree(std::make_shared<JsonNode>(value)) {}
// Without this overload a literal would turn into a bool, which the language prefers to building a
// string_view. The text must not be null.
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const std::string& text) : m_Tree(std::make_shared<JsonNode>(text)) {}

Json Json::Object(std::initializer_list<Member> members) {
    Json object = Adopt(JsonNode::object());
    for (const auto& [key, value] : members) object.Set(key, value);
    return object;
}

Json Json::Array(std::initializer_list<Json> items) {
    Json array = Adopt(JsonNode::array());
    for (const Json& item : items) array.Push(item);
    return array;
}

Json Json::Parse(std::string_view text) {
    if (NestsTooDeeply(text)) throw JsonError("not valid JSON: nested too deeply");
    try {
        return Adopt(JsonNode::parse(text));
    } catch (const JsonNode::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        const std::string_view read = text.substr(0, error.byte);
        throw JsonError(
            fmt::format("not valid JSON at line {}, byte {}", std::ranges::count(read, '\n') + 1, error.byte));
    } catch (const JsonNode::exception&) {
        throw JsonError("not valid JSON: a number is out of range");
    }
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

std::string Json::Dump(int indent) const {
    // Bytes that are not UTF-8 are written as the replacement character, where the library's
    // default is to throw.
    return Tree().dump(indent, ' ', false, JsonNode::error_handler_t::replace);
}

bool Json::IsNull() const {
    return Tree().is_null();
}
bool Json::IsBool() const {
    return Tree().is_boolean();
}
bool Json::IsNumber() const {
    return Tree().is_number();
}
bool Json::IsInteger() const {
    return Tree().is_number_integer();
}
bool Json::IsString() const {
    return Tree().is_string();
}
bool Json::IsArray() const {
    return Tree().is_array();
}
bool Json::IsObject() const {
    return Tree().is_object();
}

bool Json::AsBool(bool fallback) const {
    return Reflection::FlagOf(Tree()).value_or(fallback);
}
int Json::AsInt(int fallback) const {
    return TruncateToInt(AsDouble(fallback));
}
float Json::AsFloat(float fallback) const {
    return static_cast<float>(AsDouble(fallback));
}
double Json::AsDouble(double fallback) const {
    return Reflection::NumberOf(Tree()).value_or(fallback);
}
std::string Json::AsString(std::string_view fallback) const {
    if (IsNull()) return std::string(fallback);
    return IsString() ? Tree().get<std::string>() : Dump();
}

size_t Json::Size() const {
    // The library counts a lone number or string as one element.
    return Tree().is_structured() ? Tree().size() : 0;
}
bool Json::Has(std::string_view key) const {
    return Tree().contains(std::string(key));
}

Json Json::operator[](std::string_view key) const {
    const auto found = Tree().find(std::string(key));
    return found == Tree().end() ? Json() : Child(*found);
}

Json Json::At(size_t index) const {
    return IsArray() && index < Size() ? Child(Tree()[index]) : Json();
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (IsArray())
        for (const JsonNode& item : Tree()) items.push_back(Child(item));
    return items;
}

std::vector<Json::Member> Json::Members() const {
    std::vector<Member> members;
    if (IsObject())
        for (const auto& [key, value] : Tree().get_ref<const JsonNode::object_t&>())
            members.emplace_back(key, Child(value));
    return members;
}

Json& Json::Set(std::string_view key, const Json& value) {
    // Copied before anything changes, because value may be this very object or share its tree:
    // with x = 5, x.Set("a", x) gives {"a":5}.
    JsonNode copy = value.Tree();
    if (!IsObject()) *this = Object();
    Edit()[std::string(key)] = std::move(copy);
    return *this;
}

Json& Json::Push(const Json& item) {
    JsonNode copy = item.Tree();
    if (!IsArray()) *this = Array();
    Edit().push_back(std::move(copy));
    return *this;
}

void Json::Remove(std::string_view key) {
    // Has also keeps Edit from copying a shared tree in vain, and erase from a value that is no
    // object, where it would throw.
    if (Has(key)) Edit().erase(std::string(key));
}

bool Json::operator==(const Json& other) const {
    return Tree() == other.Tree();
}

Json Json::Adopt(JsonNode&& tree) {
    Json json;
    json.m_Tree = std::make_shared<JsonNode>(std::move(tree));
    return json;
}

const JsonNode& Json::Tree() const {
    static const JsonNode kNull;
    return m_Tree ? *m_Tree : kNull;
}

// A child shares its parent's tree until either is edited.
Json Json::Child(const JsonNode& node) const {
    Json child;
    // Points at the node but owns the whole tree, so a child may outlive its parent handle. The
    // const_cast holds because Edit copies before writing while the tree is shared.
    child.m_Tree = std::shared_ptr<JsonNode>(m_Tree, const_cast<JsonNode*>(&node));
    return child;
}

JsonNode& Json::Edit() {
    // An empty handle has a count of 0, so it comes here too and gets a null node of its own. A
    // child copies just its own subtree.
    if (m_Tree.use_count() != 1) m_Tree = std::make_shared<JsonNode>(Tree());
    return *m_Tree;
}
