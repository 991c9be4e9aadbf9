/*
 * Checks enumerations, records and ordered maps described by the reflection macros, mostly by way
 * of JSON. Part and Tool are sample records that cover inheritance, renamed and omitted fields,
 * nesting and maps; their tests read text into a Tool and compare what comes out, or the error it
 * raises.
 */
#include <gmock/gmock.h>

#include "engine/reflect/json.h"
#include "engine/reflect/ordered_map.h"

namespace {

// Gold follows 59 and is 60, and Alloy is 256 | 60 = 316. Iron and Steel share a number, so the
// name printed for it is the first one, while both still count as members.
GV_ENUM(Metal, None = -1, Tin, Iron = 59, Steel = 59, Gold, Alloy = 1 << 8 | Gold, );

struct Part {
    int count = 1;
    std::vector<Shared<Part>> parts;
    GV_FIELDS(count, OmitNull(parts));
};

struct Tool : Part {
    std::string kind;
    float weight = 0;
    Metal metal = Metal::Tin;
    std::optional<int64_t> price;
    OrderedMap<Metal, bool> seen;
    std::map<int, std::vector<bool>> marks;
    DateTime made;
    Json extra;
    int scratch = 0;
    // The base's fields come first in the JSON, followed by these in this order.
    GV_FIELDS_AFTER(Part, JsonKey(kind, "class"), weight, ByName(metal), OmitNull(price), seen, marks, made, extra,
                    NoJson(ColumnName(scratch, "s")));
};

TEST(Reflect, EnumerationsKnowTheirMembers) {
    EXPECT_EQ(fmt::format("{} {} {} {}", Metal::None, Metal::Steel, Metal::Alloy, Metal{7}), "None Iron Alloy 7");
    EXPECT_EQ(ParseEnum<Metal>("Gold"), Metal::Gold);
    EXPECT_EQ(ParseEnum<Metal>(" steel", true), Metal::Iron);
    EXPECT_EQ(ParseEnum<Metal>("steel"), std::nullopt);
    EXPECT_EQ(EnumValues<Metal>().size(), 6u);
}

TEST(Reflect, RecordsSurviveJson) {
    // Written exactly as ToJson writes it, since the two are compared as text. The empty price and
    // the scratch field are therefore absent, and "z" stays ahead of "a".
    const std::string text =
        R"({"count":2,"parts":[{"count":3,"parts":[]},null],"class":"axe","weight":0.1,"metal":"Gold",)"
        R"("seen":{"Gold":true,"Tin":false},"marks":{"-4":[true]},"made":"2024-02-29T10:00:00","extra":{"z":[1],"a":2}})";
    const Tool tool = FromJson<Tool>(text, JsonRules::Strict);
    EXPECT_EQ(tool.parts.at(0)->count, 3);
    EXPECT_EQ(tool.extra["z"].At(0).AsInt(), 1);
    EXPECT_EQ(ToJson(tool), text);
    // Without the strict rules a key's case does not matter, a number may come as a string, and
    // unknown keys are skipped.
    EXPECT_EQ(FromJson<Tool>(R"({"Count":"12","unknown":1})").count, 12);
}

TEST(Reflect, JsonThatDoesNotFitNamesThePlace) {
    // The message must lead to the place, by path or by line. The last case nests deeply enough
    // that the reader has to stop at a limit of its own, before the stack runs out.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"parts":[{},{"count":[]}]})", "parts[1].count: expected"},
        {R"({"count":3000000000})", "32 bits"},
        {R"({"count":1.5})", "whole number"},
        {R"({"price":1e300})", "whole number"},
        {R"({"seen":{"Wood":true}})", "seen.Wood: expected a member of Metal"},
        {R"({"made":"soon"})", "made: expected a date"},
        {R"({"scratch":1})", "scratch: no such field"},
        {"{\n\"count\":", "line 2"},
        {std::string(100000, '['), "too deeply"},
    };
    for (const auto& [text, message] : cases) {
        EXPECT_THAT([&] { FromJson<Tool>(text, JsonRules::Strict); },
                    testing::ThrowsMessage<JsonError>(testing::HasSubstr(message)));
    }
}

TEST(Reflect, EditingJsonLeavesItsCopiesAlone) {
    Json whole = Json::Object({{"inner", Json::Object({{"n", 1}})}});
    Json inner = whole["inner"];
    inner.Set("n", 2);
    // Stores the value as it was before the call, so no cycle arises and Dump comes to an end.
    whole.Set("self", whole);
    EXPECT_EQ(whole.Dump(), R"({"inner":{"n":1},"self":{"inner":{"n":1}}})");
}

TEST(Reflect, OrderedMapKeepsInsertionOrder) {
    OrderedMap<std::string, int> map{{"z", 1}, {"a", 2}, {"m", 3}};
    // Assigning to a key that exists keeps its place, while a new key goes to the end.
    map["z"] = 4;
    map.erase(map.find("a"));
    map.emplace("b", 5);
    for (auto& [key, value] : map) ++value;
    EXPECT_EQ(ToJson(map), R"({"z":5,"m":4,"b":6})");
}

}  // namespace
