#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// Text that is not JSON, or JSON that does not fit. The message names the place, such as "rewards[2].amount".
class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any JSON value, for data with no fixed shape. Objects keep their key order. Copies are cheap and independent, and
// reading never throws: what is missing is null, and a value of the wrong kind gives the fallback.
class Json {
public:
    using Member = std::pair<std::string, Json>;

    Json() = default;
    Json(std::nullptr_t) {}
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(const std::string& text);
    static Json Object(std::initializer_list<Member> members = {});
    static Json Array(std::initializer_list<Json> items = {});

    static Json Parse(std::string_view text);  // throws JsonError
    static std::optional<Json> TryParse(std::string_view text);
    // Whether text nests deeper than Parse takes. Copying and writing a tree recurse, so other readers of outside
    // text ask this first.
    static bool NestsTooDeeply(std::string_view text);
    // Compact unless an indent is given.
    std::string Dump(int indent = -1) const;

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    // Numbers and flags are also read out of text; AsString gives any value but null as text.
    bool AsBool(bool fallback = false) const;
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = "") const;

    size_t Size() const;
    bool Has(std::string_view key) const;
    Json operator[](std::string_view key) const;
    Json At(size_t index) const;
    std::vector<Json> Items() const;
    std::vector<Member> Members() const;

    // Each first makes this an object (or an array) when it is not one.
    Json& Set(std::string_view key, const Json& value);
    Json& Push(const Json& item);
    void Remove(std::string_view key);

    bool operator==(const Json& other) const;
    // Only a variable can be assigned to, so that `json["key"] = 1` does not compile into nothing. Use Set.
    Json(const Json&) = default;
    Json(Json&&) = default;
    Json& operator=(const Json&) & = default;
    Json& operator=(Json&&) & = default;

    // For the few files that include the whole JSON library.
    static Json Adopt(nlohmann::ordered_json&& tree);
    const nlohmann::ordered_json& Tree() const;

private:
    Json Child(const nlohmann::ordered_json& node) const;
    nlohmann::ordered_json& Edit();

    std::shared_ptr<nlohmann::ordered_json> m_Tree;
};
