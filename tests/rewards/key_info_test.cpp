/*
 * Checks that the kinds of key have an explanatory text in English and Portuguese. The kinds are
 * gathered from the shipped tables and the English currency names, then looked up twice per
 * language: in that language's own text files, and through the reward icon that shows the text.
 */
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/package.h"
#include "engine/scene/prefab.h"
#include "foundation/kit/kit.h"
#include "platform/translations.h"
#include "rewards/icons/item_reward.h"
#include "support/data_test.h"
#include "support/ui_test.h"

namespace {

using Json = nlohmann::json;

// Walks the JSON tree and collects kinds from three places: tokenName beside an item_type of key,
// a string key_type, and a price_unit such as key_special, which is cut to special.
void CollectKeyKinds(const Json& value, std::set<std::string>& kinds) {
    if (value.is_array()) {
        for (const Json& item : value) CollectKeyKinds(item, kinds);
        return;
    }
    if (!value.is_object()) return;
    // The value is const, so operator[] must not be used on a missing name; contains comes first.
    if (value.value("item_type", "") == "key" && value.contains("tokenName")) kinds.insert(value["tokenName"]);
    if (value.contains("key_type") && value["key_type"].is_string()) kinds.insert(value["key_type"]);
    for (const auto& [name, item] : value.items()) {
        if (name == "price_unit" && item.is_string() && item.get<std::string>().starts_with("key_"))
            kinds.insert(item.get<std::string>().substr(4));
        CollectKeyKinds(item, kinds);
    }
}

// Every kind of key that a reward can be: those that the shipped rows give or ask for, and those that the game names.
std::set<std::string> KeyKinds() {
    std::set<std::string> kinds;
    // A file that cannot be loaded is read as null, which the walk passes over.
    for (const std::string& file : Package::List("tables", ".json"))
        CollectKeyKinds(Json::parse(Package::Load(file).value_or("null")), kinds);
    for (const std::string& file : Package::List("text/en/Currency", ".json")) {
        const Json names = Json::parse(Package::Load(file).value_or("{}"));
        for (const auto& [name, text] : names.items())
            if (name.starts_with("key_")) kinds.insert(name.substr(4));
    }
    return kinds;
}

// The terms of a language's own files of a category, without the fall-back on English.
std::set<std::string> OwnTerms(std::string_view language, std::string_view category) {
    std::set<std::string> terms;
    for (const std::string& file : Package::List(fmt::format("text/{}/{}", language, category), ".json")) {
        const Json texts = Json::parse(Package::Load(file).value_or("{}"));
        for (const auto& [name, text] : texts.items()) terms.insert(name);
    }
    return terms;
}

class KeyInfoTest : public WithUi<ShippedDataTest> {
protected:
    // The language belongs to a shared service; resetting it in the destructor also covers a test
    // that an ASSERT ends early.
    ~KeyInfoTest() override { Services::Get<Translations>().SetLanguage("en"); }

    static ItemReward& MakeIcon() {
        Ref<Node> holder;
        kit::Hud(Node::Create("Screen"), kit::View("Holder").Size(104).Over(kit::Anchor::Center).Into(holder));
        return Prefab<ItemReward>::Load(ItemReward::kTemplate).Instantiate({.parent = &*holder});
    }
};

TEST_F(KeyInfoTest, EveryKindOfKeyTellsWhatItOpensInEveryLanguage) {
    const std::set<std::string> kinds = KeyKinds();
    // Without this an empty set would let the loops below pass without checking a thing.
    ASSERT_TRUE(kinds.contains("special") && kinds.contains("hero_shard") && kinds.contains("ekey0"));
    ItemReward& icon = MakeIcon();
    for (const std::string language : {"en", "pt"}) {
        ASSERT_TRUE(Services::Get<Translations>().SetLanguage(language));
        // Needed because the icon alone could answer a Portuguese lookup with the English text.
        const std::set<std::string> own = OwnTerms(language, "Info_Item");
        for (const std::string& kind : kinds) {
            const std::string term = "info_key_" + kind;
            EXPECT_TRUE(own.contains(term)) << language << " lacks " << term;
            ItemRewardData key(RewardType::key, 1);
            key.tokenName = kind;
            icon.SetData(key);
            EXPECT_NE(icon.GetInfo(), term) << language;
        }
    }
}

}  // namespace
