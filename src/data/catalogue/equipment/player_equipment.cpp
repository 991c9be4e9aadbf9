/*
 * Joins the player's stored item rows with catalogue rows to build item models. There are two ways
 * through: the overloads that take getPerkStat accept merge materials and normalise the result,
 * while the one without it copies the stored values and gives null when the catalogue has no row.
 * Loadout, uid and name code lookups use the second way, the list of all items the first. Deleting
 * works on the stored rows alone.
 */
#include "data/catalogue/equipment/player_equipment.h"

#include <algorithm>

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/merge_material.h"
#include "data/save/account.h"
#include "platform/crypto.h"

using namespace Catalogue;

namespace {

// Overwrites the model it is given and returns that same one, so it needs a model that is not null
// and that nobody else shares. The name code is copied too, because a merge material starts from a
// blank model.
Shared<EquipmentModel> AsOwned(Shared<EquipmentModel> model, const DBPlayerEquipmentItem& item) {
    model->m_Uid = item.uid;
    model->m_PlayerUid = item.playerUid;
    model->m_NameCode = item.e_name_code;
    model->m_Level = item.level;
    model->m_Rarity = item.rarity;
    model->m_OnNew = item.onNew > 0;
    return model;
}

std::vector<Shared<EquipmentModel>> AsStored(const std::vector<Shared<DBPlayerEquipmentItem>>& items) {
    return BuildEach(items, [](const auto& item) { return DBHelper::GetPlayerEquipmentFromDB(item); });
}

}  // namespace

namespace DBHelper {

Shared<DBPlayerEquipment> GetPlayerEquipment() {
    const std::string playerId = GetPlayerId();
    if (auto stored = FindItem<DBPlayerEquipment>(playerId)) return stored;
    auto loadout = MakeShared<DBPlayerEquipment>();
    // The new loadout is not stored here, so two calls before it is saved give two different uids.
    loadout->uid = Crypto::NewGuid();
    loadout->playerUid = playerId;
    return loadout;
}

std::vector<Shared<EquipmentModel>> GetListEquippedItems() {
    const auto loadout = GetPlayerEquipment();
    // An empty slot or an unknown uid leaves a null entry, so that each position still matches its
    // slot in kGearSlots.
    return BuildEach(kGearSlots,
                     [&](EquipmentSlot slot) { return GetPlayerEquipmentItemByUid(loadout->GetItem(slot)); });
}

bool CheckPlayerEquipping(std::string_view uid) {
    const auto loadout = GetPlayerEquipment();
    // The empty uid is ruled out first, since it would otherwise equal a slot that holds nothing.
    return !uid.empty() &&
           std::ranges::any_of(kGearSlots, [&](EquipmentSlot slot) { return loadout->GetItem(slot) == uid; });
}

Shared<DBPlayerEquipmentItem> GetDBPlayerEquipmentFromDB(std::string_view uid) {
    return FindItem<DBPlayerEquipmentItem>(uid);
}

Shared<DBPlayerEquipmentItem> GetPlayerEquipmentByNameCode(std::string_view nameCode) {
    return FirstWith(&DBPlayerEquipmentItem::e_name_code, nameCode);
}

int GetHighestLevelEquipment() {
    // Stays 0 for a player without items. The levels are read from the stored rows, before any
    // normalising.
    int highest = 0;
    for (const auto& item : GetList<DBPlayerEquipmentItem>()) highest = std::max(highest, item->level);
    return highest;
}

Shared<EquipmentModel> GetPlayerEquipmentFromDB(const DBPlayerEquipmentItem& item, const Shared<DBEquipment>& row,
                                                bool getPerkStat) {
    // A missing catalogue row is accepted only for a merge material, which is then built from a
    // blank model.
    if (!row && !item.IsMergeMaterial()) return nullptr;
    auto model = AsOwned(row ? row->MakeModel(getPerkStat) : MakeShared<EquipmentModel>(), item);
    // The blank model has no stats object; this one reads as 0 at every rarity.
    if (!row) model->m_Stats = MakeShared<StatValue>();
    if (item.IsMergeMaterial()) model->m_Type = EquipmentUtils::GetMergeMaterialSlotType(item.e_name_code);
    // Has to come after AsOwned: it checks the name code copied there, and for a merge material it
    // replaces the stored level and rarity. Run earlier, its results would be overwritten.
    model->Normalize();
    return model;
}

Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item,
                                                const std::vector<Shared<DBEquipment>>& catalogue, bool getPerkStat) {
    // An empty catalogue gives null even for a merge material, unlike a filled one that merely
    // lacks the name code.
    if (!item || catalogue.empty()) return nullptr;
    const auto row = std::ranges::find(catalogue, item->e_name_code, &DBEquipment::name_code);
    return GetPlayerEquipmentFromDB(*item, row == catalogue.end() ? nullptr : *row, getPerkStat);
}

Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item, bool getPerkStat) {
    return item ? GetPlayerEquipmentFromDB(*item, GetEquipmentByNameCode(item->e_name_code), getPerkStat) : nullptr;
}

template <std::same_as<bool> Flag>
std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(Flag getPerkStat) {
    // Fetched once and searched for each item, instead of querying the catalogue item by item.
    const auto catalogue = GetListEquipment();
    return BuildEach(GetList<DBPlayerEquipmentItem>(),
                     [&](const auto& item) { return GetPlayerEquipmentFromDB(item, catalogue, getPerkStat); });
}
// The template's body is visible only in this source file, so other files link to this instance.
// The constraint admits no type but bool, so one is enough.
template std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(bool);

std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems() {
    return GetListPlayerEquipmentItems(true);
}

Shared<EquipmentModel> GetPlayerEquipmentFromDB(const Shared<DBPlayerEquipmentItem>& item) {
    // A null item and a missing row end the same way, in null; merge materials get no exception
    // here.
    const auto row = item ? GetEquipmentByNameCode(item->e_name_code) : nullptr;
    return row ? AsOwned(row->MakeModel(), *item) : nullptr;
}

Shared<EquipmentModel> GetPlayerEquipmentItemByUid(std::string_view uid) {
    return uid.empty() ? nullptr : GetPlayerEquipmentFromDB(GetDBPlayerEquipmentFromDB(uid));
}

std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(std::string_view nameCode) {
    return AsStored(AllWith(&DBPlayerEquipmentItem::e_name_code, nameCode));
}

std::vector<Shared<EquipmentModel>> GetListPlayerEquipmentItems(std::string_view nameCode, ItemRarity rarity) {
    return AsStored(GetListWhere<DBPlayerEquipmentItem>([&](const DBPlayerEquipmentItem& item) {
        // Compares the rarity as stored, not one reduced by Normalize.
        return item.e_name_code == nameCode && item.rarity == static_cast<int>(rarity);
    }));
}

void DeletePlayerEquipmentId(const std::string& uid) {
    DeletePlayerEquipmentIds({uid});
}

void DeletePlayerEquipmentIds(const std::vector<std::string>& uids) {
    DeleteItems<DBPlayerEquipmentItem>(uids);
}

// Not a coroutine itself: it moves its own copy of the uids into DeleteItemsAsync and hands back
// the task from there.
Task<> DeletePlayerEquipmentIdsAsync(std::vector<std::string> uids) {
    return DeleteItemsAsync<DBPlayerEquipmentItem>(std::move(uids));
}

}  // namespace DBHelper
