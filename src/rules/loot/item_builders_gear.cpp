/*
 * Builds bundles of equipment and alchemy stones, one list entry per unit rather than a count on a
 * key. Each builder prepares a sample item, and then Copies repeats it or Draw also gives every
 * copy a random name. Items without a name code are deliberate: they carry their rarity, slot,
 * kind or selection flag for a later step to settle. Unknown names give an empty bundle, except in
 * the two builders that answer null so that their callers can try something else.
 */
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/weapons/weapons.h"
#include "data/enums/item_rarity.h"
#include "engine/core/random.h"
#include "foundation/util/string_utils.h"
#include "rules/equipment/random_gear.h"
#include "rules/loot/item_builders.h"

namespace GachaManager {
namespace {

bool IsRandomTag(const std::string& tag) {
    return StringUtils::CompareStringAlphabet(tag, "random", true);
}

bool IsSelectTag(const std::string& tag) {
    return StringUtils::CompareStringAlphabet(tag, "select_item", true);
}

EquipmentItem Piece(int rarity, int special, const std::string& nameCode = {}) {
    EquipmentItem piece;
    piece.e_name_code = nameCode;
    piece.special = special;
    piece.level = 1;
    piece.rarity = rarity;
    return piece;
}

AlchemyStoneItem Stone(int rarity, const LootParams& data = {}) {
    AlchemyStoneItem stone;
    stone.rarity = rarity;
    stone.data = data;
    // Only the exact text "1" turns this on.
    stone.custom_random = data.GetOr("custom_random") == "1";
    return stone;
}

// The second parameter only selects the overload by item type, which lets Copies and Draw serve
// both equipment and stones.
std::vector<EquipmentItem>& ListFor(OfferData& bundle, const EquipmentItem&) {
    return bundle.equipments;
}

std::vector<AlchemyStoneItem>& ListFor(OfferData& bundle, const AlchemyStoneItem&) {
    return bundle.alchemy_stones;
}

template <class Item>
Shared<OfferData> Copies(const Item& item, int count) {
    Shared<OfferData> bundle = MakeShared<OfferData>();
    // The list takes an unsigned size, so without the floor at 0 a negative count would turn into
    // a huge one.
    ListFor(*bundle, item).assign(std::max(count, 0), item);
    return bundle;
}

// Copies of `item`, each named after a candidate of its own unless the names are hidden.
template <class Item, class Candidates>
Shared<OfferData> Draw(const Item& item, int count, const Candidates& candidates, bool hide) {
    // With no candidates even hidden items are left out, and the loop below never picks from an
    // empty list.
    Shared<OfferData> bundle = Copies(item, candidates.empty() ? 0 : count);
    if (hide) return bundle;
    // Every copy gets a draw of its own, so three copies may carry different names or repeat one.
    for (Item& copy : ListFor(*bundle, item)) copy.e_name_code = Random::Pick(candidates)->name_code;
    return bundle;
}

}  // namespace

Shared<OfferData> RandomEquipmentType(const std::string& slot, int count, int rarity, bool hide) {
    const std::string wantedSlot = slot == "equipment" ? "" : slot;
    EquipmentItem piece = Piece(rarity, 0);
    // A hidden piece has no name to tell its slot by, so the wanted slot travels with it.
    if (hide) piece.slot_type = wantedSlot;
    return Draw(piece, count, GetListCanRandom(EquipmentUtils::GetEquipmentOfSlot(0, wantedSlot)), hide);
}

Shared<OfferData> RandomSpecialEquipmentType(int count, int rarity, bool hide) {
    // A lower rarity is raised to Epic, and a higher one is kept.
    const EquipmentItem piece = Piece(std::max(rarity, static_cast<int>(ItemRarity::Epic)), 1);
    return Draw(piece, count, DBHelper::GetEquipmentBySpecial(1), hide);
}

Shared<OfferData> GetSpecificEquipment(const std::string& tag, int count, int rarity) {
    // Both tags give pieces without a name; `select_item` is what tells the player's choice from a
    // random piece.
    if (IsRandomTag(tag) || IsSelectTag(tag)) {
        EquipmentItem piece = Piece(rarity, 0);
        piece.select_item = IsSelectTag(tag);
        return Copies(piece, count);
    }
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(tag);
    // `special` comes from the catalogue, so a named S piece remains one.
    return row ? Copies(Piece(rarity, row->special, tag), count) : MakeShared<OfferData>();
}

Shared<OfferData> GetSpecificSpecialEquipment(const std::string& tag, int count, int rarity) {
    Shared<OfferData> bundle = GetSpecificEquipment(tag, count, rarity);
    // Overrides what GetSpecificEquipment set, on nameless pieces as well as named ones.
    for (EquipmentItem& piece : bundle->equipments) piece.special = 1;
    return bundle;
}

Shared<OfferData> GetSpecificWeapon(const std::string& nameCode, int count, int rarity) {
    if (!DBHelper::GetWeaponConfigByNameCode(nameCode)) return nullptr;
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(nameCode);
    // The weapon table decides whether the weapon exists; the equipment row only adds `special`,
    // which is 0 when there is no row.
    return Copies(Piece(rarity, row ? row->special : 0, nameCode), count);
}

Shared<OfferData> GetSpecialEquipment(int count, int rarity) {
    return Copies(Piece(rarity, 0), count);
}

std::vector<Shared<DBEquipment>> GetListCanRandom(std::vector<Shared<DBEquipment>> pieces) {
    // Pieces with `special` 0 stay, those with 1 stay if the player's equipment has the name, and
    // any other value is dropped.
    std::erase_if(pieces, [](const auto& piece) {
        return piece->special != 0 &&
               !(piece->special == 1 && DBHelper::GetPlayerEquipmentByNameCode(piece->name_code));
    });
    return pieces;
}

Shared<OfferData> RandomAlchemyStoneType(const std::string& kind, int count, int rarity, bool hide,
                                         const LootParams& data) {
    // "alchemy" stands for every kind and is no stone type itself, so it has to be let through by
    // name.
    if (kind != "alchemy" && !EquipmentUtils::StoneTypeOfKind(kind)) return MakeShared<OfferData>();
    AlchemyStoneItem stone = Stone(rarity, data);
    stone.type = kind;
    return Draw(stone, count, EquipmentUtils::GetAlchemyStonesOfKind(kind), hide);
}

Shared<OfferData> GetSpecificAlchemyStone(const std::string& tag, int count, int rarity, const LootParams& data) {
    if (IsRandomTag(tag)) return Copies(Stone(rarity, data), count);
    if (IsSelectTag(tag)) {
        // A stone for the player to choose is built without the row's extra parameters, unlike a
        // random one.
        AlchemyStoneItem stone = Stone(rarity);
        stone.select_item = true;
        return Copies(stone, count);
    }
    const Shared<OfferData> named = GetSpecificAlchemyItems(tag, count, rarity);
    // Turns the null for an unknown stone into an empty bundle, so this builder always answers
    // one.
    return named ? named : MakeShared<OfferData>();
}

Shared<OfferData> GetSpecificAlchemyItems(const std::string& nameCode, int count, int rarity) {
    if (!DBHelper::GetAlchemyStoneByNameCode(nameCode)) return nullptr;
    AlchemyStoneItem stone = Stone(rarity);
    stone.e_name_code = nameCode;
    return Copies(stone, count);
}

}  // namespace GachaManager
