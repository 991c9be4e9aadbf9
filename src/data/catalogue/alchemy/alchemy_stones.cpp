/*
 * Joins the stones that a player owns with their catalogue rows and answers queries on the result.
 * GetPlayerAlchemyStoneFromDB builds the models, and the list queries filter what it returns. The
 * equipped queries start from the loadout instead and turn the uid in each alchemy slot into a
 * model.
 */
#include "data/catalogue/alchemy/alchemy_stones.h"

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/player_equipment.h"

using namespace Catalogue;

namespace {

// An owned stone whose name code has no catalogue row is left out, so the result can be shorter
// than `items`.
std::vector<Shared<AlchemyStoneModel>> ModelsOf(const std::vector<Shared<DBPlayerAlchemyStoneItem>>& items) {
    return WithoutNulls(BuildEach(items, DBHelper::GetPlayerAlchemyStoneFromDB));
}

}  // namespace

namespace DBHelper {

std::vector<Shared<DBAlchemyStone>> GetListAlchemyStones() {
    return GetList<DBAlchemyStone>();
}

Shared<DBAlchemyStone> GetAlchemyStoneByNameCode(std::string_view nameCode) {
    return FindItem<DBAlchemyStone>(nameCode);
}

Shared<DBPlayerAlchemyStoneItem> GetDBPlayerAlchemyFromDB(std::string_view uid) {
    return FindItem<DBPlayerAlchemyStoneItem>(uid);
}

Shared<DBPlayerAlchemyStoneItem> GetPlayerAlchemyByNameCode(std::string_view nameCode) {
    // A player may own several stones of one name code; this gives just the first.
    return FirstWith(&DBPlayerAlchemyStoneItem::e_name_code, nameCode);
}

// Null for a null item or one without a catalogue row, so callers must check. The item's fields
// are copied, and changing them in the model leaves the stored item as it was. Catalogue type 0 is
// an attack stone, every other number an HP stone. m_Type keeps its default here.
Shared<AlchemyStoneModel> GetPlayerAlchemyStoneFromDB(const Shared<DBPlayerAlchemyStoneItem>& item) {
    const auto row = item ? GetAlchemyStoneByNameCode(item->e_name_code) : nullptr;
    if (!row) return nullptr;
    return ShareCopy(AlchemyStoneModel{
        .m_Uid = item->uid,
        .m_PlayerUid = item->playerUid,
        .m_NameCode = item->e_name_code,
        .m_Rarity = item->rarity,
        .m_OnNew = item->onNew > 0,
        .m_EquipType = row->type == 0 ? EquipmentType::atk_alchemy_stone : EquipmentType::hp_alchemy_stone,
        .m_PerkName = NamedInAnyCase<PerkType>(row->perk_support),
        .type = row->type,
        .m_ListPerks = EquipmentPerkModel::GetListEquipmentPerkModel(row->perks),
    });
}

Shared<AlchemyStoneModel> GetPlayerAlchemyItemByUid(std::string_view uid) {
    // An empty uid gives null without a search.
    return uid.empty() ? nullptr : GetPlayerAlchemyStoneFromDB(GetDBPlayerAlchemyFromDB(uid));
}

std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems() {
    return ModelsOf(GetList<DBPlayerAlchemyStoneItem>());
}

std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems(std::string_view nameCode) {
    return ModelsOf(AllWith(&DBPlayerAlchemyStoneItem::e_name_code, nameCode));
}

std::vector<Shared<AlchemyStoneModel>> GetListPlayerAlchemyItems(std::string_view nameCode, ItemRarity rarity) {
    auto stones = GetListPlayerAlchemyItems(nameCode);
    std::erase_if(stones, [&](const auto& stone) { return stone->m_Rarity != static_cast<int>(rarity); });
    return stones;
}

// The other type is removed first, so that its stones cannot raise the maximum. Ties are all kept:
// rarities 1, 3, 3 give the two stones of 3. Without a stone of the type the list is empty.
std::vector<Shared<AlchemyStoneModel>> GetHighestRarityPlayerAlchemyStones(int type) {
    auto stones = GetListPlayerAlchemyItems();
    std::erase_if(stones, [&](const auto& stone) { return stone->type != type; });
    int highest = 0;
    for (const auto& stone : stones) highest = std::max(highest, stone->m_Rarity);
    std::erase_if(stones, [&](const auto& stone) { return stone->m_Rarity < highest; });
    return stones;
}

// Holds one entry for each of kAlchemySlots, in that order, with null where no stone is found.
// CheckAlchemyNamecodeEquipped relies on these positions to get back to the slot, so nulls must
// not be removed here.
std::vector<Shared<AlchemyStoneModel>> GetListEquippedAlchemyStones() {
    const auto loadout = GetPlayerEquipment();
    return BuildEach(kAlchemySlots,
                     [&](EquipmentSlot slot) { return GetPlayerAlchemyItemByUid(loadout->GetItem(slot)); });
}

std::vector<Shared<AlchemyStoneModel>> GetListEquippedAlchemyStonesWithoutNull() {
    return WithoutNulls(GetListEquippedAlchemyStones());
}

std::vector<std::string> GetListEquippedAlchemyStonesNamecodeWithoutNull() {
    return BuildEach(GetListEquippedAlchemyStonesWithoutNull(), [](const auto& stone) { return stone->m_NameCode; });
}

// Returns the EquipmentSlot number, not the position in the list, or -1 when no slot holds the
// name code. If several do, the first slot wins.
int CheckAlchemyNamecodeEquipped(std::string_view nameCode) {
    const auto stones = GetListEquippedAlchemyStones();
    for (size_t i = 0; i < stones.size(); ++i)
        if (stones[i] && stones[i]->m_NameCode == nameCode) return static_cast<int>(kAlchemySlots[i]);
    return -1;
}

void DeletePlayerAlchemyIds(const std::vector<std::string>& uids) {
    DeleteItems<DBPlayerAlchemyStoneItem>(uids);
}

// The list is taken by value and moved on, so the caller's own list is not tied to the task.
Task<> DeletePlayerAlchemyIdsAsync(std::vector<std::string> uids) {
    return DeleteItemsAsync<DBPlayerAlchemyStoneItem>(std::move(uids));
}

}  // namespace DBHelper
