/*
 * Translates reward words into bundles, both for loot rows and for the short reward strings.
 * GetByBoxItemByName offers a word to the counted rewards, then equipment, then stones, then the
 * prefixed words, and last to the equipment catalogue. Throughout, null means "not a word known
 * here" and lets the next step try, while an empty bundle means that the word was understood but
 * gave nothing. GetBPOffer splits a string at its colons, works out which piece is the count, and
 * mostly goes through the same path.
 */
#include "rules/loot/reward_words.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "data/catalogue/equipment/equipment.h"
#include "data/enums/item_rarity.h"
#include "data/patrol/patrol.h"
#include "engine/core/math.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"

namespace GachaManager {
namespace {

// One row of a word table. `meaning` is whatever the word stands for in that table: a field, a key
// or a number.
template <class Meaning>
struct Word {
    std::string_view text;
    Meaning meaning;
};

// Each word points at the int field that it fills, so a plain counter needs no code of its own
// beyond a row here.
constexpr Word<int RewardAmounts::*> kCounterWords[] = {
    {"Gold", &OfferData::gold},
    {"Ruby", &OfferData::ruby},
    {"Stamina", &OfferData::stamina},
    {"Revive", &OfferData::revive},
    {"HealthKit", &OfferData::healthKit},
    {"Medal", &OfferData::medal},
    {"Spin", &OfferData::spin},
    {"Rune", &OfferData::rune},
    {"EventItem", &OfferData::event_item},
    {"PuzzlePiece", &OfferData::puzzle_piece},
    {"HeroMaterial", &OfferData::hero_material},
    {"RemoveAds", &OfferData::remove_ads},
    {"SeasonEventToken", &OfferData::season_event_token},
    {"SeasonEventCoin", &OfferData::season_event_coin},
    {"MonopolyToken", &OfferData::mini_event_monopoly_token},
    {"MonopolyElectiveDice", &OfferData::mini_event_monopoly_elective_dice},
    {"WhackAMoleToken", &OfferData::mini_event_whackamole_token},
};
constexpr Word<const char*> kKeyWords[] = {
    {"KeyGold", "gold"}, {"KeySilver", "silver"}, {"KeyWood", "wood"}, {"EKey0", "ekey0"},
    {"EKey1", "ekey1"},  {"EKey2", "ekey2"},      {"EKey3", "ekey3"},
};
constexpr Word<int> kElementWords[] = {
    {"Element0", 0}, {"Element1", 1}, {"Element2", 2}, {"Element3", 3}, {"Element1000", 1000},
};
constexpr Word<const char*> kSlotWords[] = {
    {"Equipment", "equipment"}, {"Weapon", "weapon"}, {"Armor", "armor"}, {"Helmet", "helmet"},
    {"Gloves", "gloves"},       {"Belt", "belt"},     {"Boots", "boots"}, {"Gear", "gear"},
};

// Reward strings know fewer words than loot rows do: these, which take a count, and the key and element words.
constexpr std::string_view kCountedStringWords[] = {
    "Gold",    "Ruby",     "Stamina",   "Revive",        "HealthKit",       "Medal",
    "Element", "Material", "Component", "ComponentGear", "ComponentWeapon", "ComponentArmor",
};
// And these, which take a rarity and a count.
constexpr std::string_view kGearStringWords[] = {"Equipment", "Weapon", "Armor", "Gear"};

// The answer points into the static table, and null means that the word is absent. Callers must
// test the pointer and not the value, since "Element0" has the valid meaning 0.
template <class Meaning, size_t Size>
const Meaning* Lookup(const Word<Meaning> (&words)[Size], std::string_view text) {
    const auto found = std::ranges::find(words, text, &Word<Meaning>::text);
    return found == std::end(words) ? nullptr : &found->meaning;
}

bool IsOneOf(std::span<const std::string_view> words, std::string_view text) {
    return std::ranges::find(words, text) != words.end();
}

// Empty when the text has fewer pieces.
std::string PieceOf(const std::string& text, char separator, size_t index) {
    const std::vector<std::string> pieces = StringUtils::Split(text, separator);
    return index < pieces.size() ? pieces[index] : std::string();
}

// Text that is not a number counts as 0 and raises no error.
int NumberOrZero(const std::string& text) {
    return StringUtils::TryParseInt(text).value_or(0);
}

Shared<OfferData> Counter(int RewardAmounts::* counter, int count) {
    Shared<OfferData> bundle = MakeShared<OfferData>();
    (*bundle).*counter = count;
    return bundle;
}

Shared<OfferData> Heroes(const std::string& hero, int count) {
    Shared<OfferData> bundle = MakeShared<OfferData>();
    // Without a name the count goes under the key "random"; no hero is drawn here.
    bundle->heroes[hero.empty() ? "random" : hero] = count;
    return bundle;
}

// "bp_boost/exp" with 25 is a quarter more experience.
Shared<OfferData> Boost(const std::string& word, float percent) {
    // A word with no name after the slash gives null.
    const std::string name = PieceOf(word, '/', 1);
    if (name.empty()) return nullptr;
    SimpleLog::Log("BP Boost:", name);
    Shared<OfferData> bundle = MakeShared<OfferData>();
    bundle->bp_boost[name] = percent / 100;
    return bundle;
}

Shared<OfferData> CataloguePiece(const std::string& nameCode, int count, int rarity) {
    // GetSpecificEquipment would answer an unknown name with an empty bundle. Checking first gives
    // null instead, which lets a loot row go on to open a table of that name.
    return DBHelper::GetEquipmentByNameCode(nameCode) ? GetSpecificEquipment(nameCode, count, rarity) : nullptr;
}

// Handles the rewards that need no rarity, and answers null for any other word.
Shared<OfferData> ResolveCounted(const std::string& word, const std::string& tag, int count, bool each) {
    if (const auto* counter = Lookup(kCounterWords, word)) return Counter(*counter, count);
    if (const auto* kind = Lookup(kKeyWords, word)) return GetKeys(*kind, count);
    if (const auto* heroClass = Lookup(kElementWords, word)) return GetElement(*heroClass, count);
    if (word == "PatrolGold_Hour") {
        // `count` is a number of hours. The product is truncated, not the rate: 3 hours at 100.5
        // would come to 301.
        return Counter(&OfferData::gold, TruncateToInt(static_cast<double>(count) * DBHelper::GetGoldPatrolHourly()));
    }
    if (word == "Material" || word == "Component") {
        return tag.empty() ? RandomMaterial(count) : RandomMaterialType(tag, count);
    }
    if (word == "ComponentRainbow") return RandomMaterialType(word, count);
    if (word == "Element") {
        // No tag, or a negative number, means a random element. A tag that is not a number becomes
        // element 0.
        const int heroClass = tag.empty() ? -1 : NumberOrZero(tag);
        return heroClass < 0 ? RandomElement(count, each) : GetElement(heroClass, count);
    }
    if (word == "Shard") return tag.empty() ? RandomShard(count, each) : GetShard(tag, count);
    if (word == "Hero") return Heroes(tag, count);
    if (word == "Skin") return GetSkin(tag, count, each);
    return nullptr;
}

// Only "SpecialEquipment", "Equipment" and "Weapon" look at the tag; the other slot words always
// draw at random within their slot.
Shared<OfferData> ResolveEquipment(const std::string& word, const std::string& tag, int count, int rarity, bool hide) {
    if (word == "SpecialEquipment") {
        // Without a tag the pieces are Epic and named at once, so the row's rarity and `hide` play
        // no part.
        return tag.empty() ? RandomSpecialEquipmentType(count, static_cast<int>(ItemRarity::Epic), false)
                           : GetSpecificSpecialEquipment(tag, count, rarity);
    }
    if (word == "Equipment" && !tag.empty()) return GetSpecificEquipment(tag, count, rarity);
    if (word == "Weapon") {
        // Null for an unknown or missing weapon name is expected here, and the word then falls
        // through to a random weapon below.
        if (Shared<OfferData> weapon = GetSpecificWeapon(tag, count, rarity)) return weapon;
    }
    const auto* slot = Lookup(kSlotWords, word);
    return slot ? RandomEquipmentType(*slot, count, rarity, hide) : nullptr;
}

Shared<OfferData> ResolveStones(const std::string& word, const std::string& tag, int count, int rarity, bool hide,
                                const LootParams& data) {
    if (word == "Alchemy") {
        // The extra parameters go along only when there is a tag.
        return tag.empty() ? RandomAlchemyStoneType("alchemy", count, rarity, hide)
                           : GetSpecificAlchemyStone(tag, count, rarity, data);
    }
    if (word != "Alchemy_ATK" && word != "Alchemy_HP") return nullptr;
    // The builder takes lowercase kinds, so "Alchemy_ATK" becomes "alchemy_atk".
    const std::string kind = StringUtils::ToLower(word);
    // The tag "random" forces hidden stones and passes on the extra parameters; any other tag
    // leaves hiding to the caller and drops them.
    return StringUtils::CompareStringAlphabet(tag, "random", true)
               ? RandomAlchemyStoneType(kind, count, rarity, true, data)
               : RandomAlchemyStoneType(kind, count, rarity, hide);
}

}  // namespace

Shared<OfferData> GetByBoxItemByName(const std::string& word, const std::string& tag, int count, int rarity,
                                     bool randomEach, bool hideEquipment, const LootParams& data) {
    // A row without an item is a valid blank that pays nothing. Null here would make the roll
    // treat it as a nested table.
    if (word.empty()) return MakeShared<OfferData>();
    if (auto bundle = ResolveCounted(word, tag, count, randomEach)) return bundle;
    if (auto bundle = ResolveEquipment(word, tag, count, rarity, hideEquipment)) return bundle;
    if (auto bundle = ResolveStones(word, tag, count, rarity, hideEquipment, data)) return bundle;
    // The prefixes are tried after the exact words, so "Shard" with its tag has already been
    // handled above.
    if (word.starts_with("Shard_")) return GetShard(PieceOf(word, '_', 1), count);
    if (word.starts_with("bp_boost")) return Boost(word, static_cast<float>(count));
    // The last resort is a piece of equipment by its name code. For a loot row, null from here
    // means that the word is read as a table.
    return CataloguePiece(word, count, rarity);
}

// The pieces after the word change their meaning with it, and a missing number counts as 0.
// "Gold:500" is 500 gold, while "Weapon:3:2" is 2 weapons of rarity 3.
Shared<OfferData> GetBPOffer(const std::string& rewardString) {
    const std::string word = PieceOf(rewardString, ':', 0);
    const std::string first = PieceOf(rewardString, ':', 1);
    const std::string second = PieceOf(rewardString, ':', 2);

    if (IsOneOf(kCountedStringWords, word) || Lookup(kKeyWords, word) || Lookup(kElementWords, word)) {
        return GetByBoxItemByName(word, "", NumberOrZero(first));
    }
    // Shards put the count before the hero, while skins below put the name before the count.
    if (word == "Shard") return GetByBoxItemByName(word, second, NumberOrZero(first));
    if (word == "Skin") return GetByBoxItemByName(word, first, NumberOrZero(second));
    if (IsOneOf(kGearStringWords, word)) {
        // Gear from a reward string is hidden, so it carries its slot but no name.
        return GetByBoxItemByName(word, "", NumberOrZero(second), NumberOrZero(first), false, true);
    }
    // Goes straight to Boost to keep the fraction, since the shared path takes whole counts:
    // "bp_boost/exp:12.5" gives 0.125.
    if (word.starts_with("bp_boost")) return Boost(word, StringUtils::TryParseFloat(first).value_or(0));
    // Any other word is taken as a name code followed by rarity and count, and gives null if the
    // catalogue lacks it.
    return CataloguePiece(word, NumberOrZero(second), NumberOrZero(first));
}

// Adds up the strings between semicolons, so "Gold:100;Ruby:5" gives one bundle with both.
Shared<OfferData> GetListBPOffer(const std::string& rewardStrings) {
    Shared<OfferData> sum = MakeShared<OfferData>();
    for (const std::string& piece : StringUtils::Split(rewardStrings, ';')) sum->AddOffer(GetBPOffer(piece));
    return sum;
}

}  // namespace GachaManager
