/*
 * Checks how reward words from the tables become bundles. GetByBoxItemByName takes a single word
 * with a tag, a count and a rarity, while GetBPOffer reads the same kind of words from text with
 * fields separated by colons, and GetListBPOffer adds up several such texts. The tables of cases
 * also fix the difference between no bundle, for a word that is not known, and an empty one, for a
 * known word that yields nothing.
 */
#include "rules/loot/reward_words.h"

#include "support/loot_test.h"

using namespace GachaManager;

namespace {

// `expected` is a bundle's JSON, or null for no bundle.
void ExpectBundle(const Shared<OfferData>& bundle, const char* expected) {
    // Both sides are written out by the same ToString, so the expected JSON need not match in
    // spacing or field order. A null bundle becomes none and so stays distinct from an empty one.
    EXPECT_EQ(bundle ? bundle->ToString() : "none", expected ? OfferData::FromString(expected)->ToString() : "none");
}

using RewardWordsTest = LootTest;

TEST_F(RewardWordsTest, WordsResolveWithTheirTags) {
    SetConfig("max_patrol_level", "2");
    SetConfig("patrol_base_gold", "100|160");
    const struct {
        const char *word, *tag, *expected;
    } cases[] = {
        {"Gold", "", R"({"gold": 1})"},
        {"PatrolGold_Hour", "", R"({"gold": 60})"},
        {"EKey2", "", R"({"keys": {"ekey2": 1}})"},
        {"Element", "x", R"({"element": {"0": 1}})"},
        {"Component", "", R"({"material": {"random": 1}})"},
        {"Shard", "", R"({"shards": {"Knight": 1}})"},
        {"Shard_Witch_Red", "", R"({"shards": {"Witch": 1}})"},
        {"Hero", "", R"({"heroes": {"random": 1}})"},
        {"Skin", "blue", R"({"skins": {"blue": 1}})"},
        {"Skin", "", R"({"skins": {"red": 1}, "EnableRandom": true})"},
        {"bp_boost/gold", "", R"({"bp_boost": {"gold": 0.01}})"},
        {"Armor", "", R"({"equipments": [{"e_name_code": "Mail", "level": 1, "rarity": 2}]})"},
        {"Weapon", "Mail", R"({"equipments": [{"e_name_code": "Bow", "level": 1, "rarity": 2}]})"},
        {"Aegis", "", R"({"equipments": [{"e_name_code": "Aegis", "level": 1, "rarity": 2, "special": 1}]})"},
        {"SpecialEquipment", "",
         R"({"equipments": [{"e_name_code": "Aegis", "level": 1, "rarity": 3, "special": 1}]})"},
        {"Equipment", "SELECT_ITEM", R"({"equipments": [{"level": 1, "rarity": 2, "select_item": true}]})"},
        {"Alchemy_HP", "", R"({"alchemy_stones": [{"e_name_code": "Moss", "rarity": 2, "type": "alchemy_hp"}]})"},
        {"Alchemy_ATK", "RANDOM", R"({"alchemy_stones": [{"rarity": 2, "type": "alchemy_atk", "custom_random": true,
            "data": {"custom_random": "1"}}]})"},
        {"Helmet", "", "{}"},
        {"SpecialEquipment", "Unknown", "{}"},
        {"", "", "{}"},
        {"gold", "", nullptr},
        {"bp_boost", "", nullptr},
    };
    // Every word is asked for with count 1 and rarity 2. Boosts are percentages, so 1 turns into
    // 0.01. SpecialEquipment comes out at rarity 3 in spite of the 2 passed in. The custom_random
    // value is offered to all rows, but only the one tagged RANDOM takes it over. Words are
    // case-sensitive, which is why gold gives no bundle while Gold does.
    for (const auto& [word, tag, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} / {}", word, tag));
        ExpectBundle(GetByBoxItemByName(word, tag, 1, 2, false, false, {{"custom_random", "1"}}), expected);
    }
}

TEST_F(RewardWordsTest, RandomEachSpreadsTheCount) {
    // Without spreading, one element is drawn and receives the whole 100.
    EXPECT_EQ(GetByBoxItemByName("Element", "-1", 100, 0, false)->element.size(), 1u);
    const Shared<OfferData> spread = GetByBoxItemByName("Element", "-1", 100, 0, true);
    // With spreading the count is divided among the four elements. Each is read with at, so the
    // test relies on every one having received a share.
    EXPECT_EQ(spread->element.at(0) + spread->element.at(1) + spread->element.at(2) + spread->element.at(3), 100);
}

TEST_F(RewardWordsTest, RewardStringsReadTheirFieldsAndSurviveMissingOnes) {
    // Counters read word:count, while equipment reads word:rarity:count. A slot word such as Armor
    // keeps only its slot here and leaves the piece unnamed, unlike the lookup by word above,
    // which settles on a name at once. A missing or non-numeric field gives an empty bundle, and a
    // trailing colon does no harm.
    const std::pair<const char*, const char*> cases[] = {
        {"KeySilver:2", R"({"keys": {"silver": 2}})"},
        {"Shard:10:", R"({"shards": {"Knight": 10}})"},
        {"Skin:blue:1", R"({"skins": {"blue": 1}})"},
        {"bp_boost/exp:25", R"({"bp_boost": {"exp": 0.25}})"},
        {"Armor:3:1", R"({"equipments": [{"level": 1, "rarity": 3, "slot_type": "armor"}]})"},
        {"Equipment:3:1", R"({"equipments": [{"level": 1, "rarity": 3}]})"},
        {"Clogs:4:1", R"({"equipments": [{"e_name_code": "Clogs", "level": 1, "rarity": 4}]})"},
        {"Gold:lots", "{}"},
        {"Armor", "{}"},
        {"Rune:5", nullptr},
        {"", nullptr},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        ExpectBundle(GetBPOffer(text), expected);
    }
    // Repeated words are added up, 100 + 1 = 101. The unknown Rune is skipped without spoiling the
    // rest, and so is the empty piece after the last semicolon.
    ExpectBundle(GetListBPOffer("Gold:100;Rune:5;Ruby:5;Gold:1;"), R"({"gold": 101, "ruby": 5})");
}

}  // namespace
