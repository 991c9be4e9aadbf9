#include <algorithm>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/package.h"
#include "support/engine_test.h"

namespace {

using Table = std::map<std::string, std::string>;

// Terms whose Portuguese is rightly the English text, each for its reason.
const std::set<std::string, std::less<>> kSameInBoth = {
    "Common/difficulty.json normal",                           // "Normal" is the Portuguese word too
    "Default/event_scene.json normal",                         //
    "SeasonEvent/battle.json season_event_difficulty_Normal",  //
    "Default/free_rewards.json ok",                            // "OK" is what a Brazilian button says
    "Default/heroes.json OK",                                  //
    // The heroes' names, as the hero table gives them to every screen, and names of weapons that a release keeps.
    "Hero/heroes.json Knight", "Hero/heroes.json PirateKing", "Hero/heroes.json Witch", "Hero/heroes.json Ninja",
    "Hero/heroes.json Vampire", "Hero/heroes.json Santa", "Hero/heroes.json Yeti", "Hero/heroes.json LionDancer",
    "Shop/shop_rows.json Hero_PirateKing", "Shop/shop_rows.json Hero_Witch", "Shop/shop_rows.json Hero_Vampire",
    "Shop/shop_rows.json Hero_LionDancer", "Shop/offers.json HeroTrialPack",
    "Perk/perks.json Chakram_name",      //
    "Perk/perks.json Mjolnir_name",      //
    "_/formats.json format_hours",       // "h" and "d" are the units' symbols in both
    "_/formats.json format_days_hours",  //
    "Settings/screens.json discord",     // a service's own name
};

class PortugueseTexts : public EngineTest {};

Table Read(const std::string& file) {
    return nlohmann::json::parse(Package::Load(file).value_or("{}"));
}

// What must come through a translation unchanged: placeholders, markup and line breaks.
std::multiset<std::string> Fixed(const std::string& text) {
    static const std::regex kFixed(R"(\{[^{}]*\}|\[[A-Z_]+\]|<[^<>]*>|\n)");
    std::multiset<std::string> pieces;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kFixed); it != std::sregex_iterator(); ++it)
        pieces.insert(it->str());
    return pieces;
}

// Nothing to translate: digits, signs and placeholders only.
bool HasWords(const std::string& text) {
    const std::string bare = std::regex_replace(text, std::regex(R"(\{[^{}]*\})"), "");
    return std::ranges::any_of(bare, [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

TEST_F(PortugueseTexts, EveryEnglishTermHasAPortugueseTextWithTheSamePlaceholders) {
    const std::vector<std::string> files = Package::List("text/en", ".json");
    const std::vector<std::string> portugueseFiles = Package::List("text/pt", ".json");
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        const std::string name = file.substr(std::string_view("text/en/").size());
        const std::string portugueseFile = "text/pt/" + name;
        if (std::ranges::count(portugueseFiles, portugueseFile) == 0) {
            ADD_FAILURE() << "no " << portugueseFile;
            continue;
        }
        const Table english = Read(file);
        const Table portuguese = Read(portugueseFile);
        for (const auto& [key, text] : english) {
            const auto found = portuguese.find(key);
            if (found == portuguese.end()) {
                ADD_FAILURE() << name << ": no Portuguese for " << key;
                continue;
            }
            EXPECT_FALSE(found->second.empty()) << name << " " << key;
            EXPECT_EQ(Fixed(found->second), Fixed(text)) << name << " " << key << ": " << found->second;
            const bool allowed = kSameInBoth.contains(name + " " + key) || !HasWords(text);
            EXPECT_TRUE(found->second != text || allowed) << name << " " << key << " is left in English: " << text;
        }
        // Portuguese may add a singular ("_one") beside a term that a count fills.
        for (const auto& [key, text] : portuguese) {
            const bool singular = key.ends_with("_one") && english.contains(key.substr(0, key.size() - 4));
            EXPECT_TRUE(english.contains(key) || singular) << name << ": " << key << " is not an English term";
        }
    }
}

// The texts picked by the device's own language come in every language that the game ships, as its terms do.
TEST_F(PortugueseTexts, EveryDeviceLanguageTextHasAPortugueseOne) {
    const nlohmann::json texts = nlohmann::json::parse(Package::Load("Data/gorvask_language.json").value_or("{}"));
    ASSERT_FALSE(texts.empty());
    for (const auto& [key, byLanguage] : texts.items()) {
        ASSERT_TRUE(byLanguage.contains("en")) << key;
        const std::string english = byLanguage["en"];
        const std::string portuguese = byLanguage.value("pt", "");
        EXPECT_FALSE(portuguese.empty()) << key << ": no Portuguese";
        EXPECT_EQ(Fixed(portuguese), Fixed(english)) << key;
        EXPECT_NE(portuguese, english) << key << " is left in English";
    }
}

TEST_F(PortugueseTexts, TheTestCatchesWhatItLooksFor) {
    EXPECT_EQ(Fixed("Win {TIMES} of [VALUE]%\n<b>x</b>"),
              (std::multiset<std::string>{"{TIMES}", "[VALUE]", "\n", "<b>", "</b>"}));
    EXPECT_FALSE(HasWords("-{x}%"));
    EXPECT_TRUE(HasWords("{0}d"));
    EXPECT_TRUE(HasWords("Ação"));
}

}  // namespace
