/*
 * Holds the operations that gear and stones do differently, as overloads, so that the shared merge
 * screens can call one name for either. A screen draws an item with Draw, which binds the slot
 * through Show, and sets its tap with OnTap. The new marks are cleared on the saved row, found by
 * the item's uid, and not on the model that was passed in.
 */
#include "loadout/merge/item_kinds.h"

#include <fmt/format.h>
#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_player_alchemy_stone_item.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/store/tables.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/alchemy_perks.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rules/equipment/upgrade_requirement.h"

namespace {

// True means that the row exists, not that it changed: a row whose mark was already clear also
// gives true. It is handed to DBHelper only when the mark was set, so repeated calls cause no
// further saving.
template <class Row>
bool ClearNew(const Shared<Row>& row) {
    if (!row) return false;
    if (row->onNew != 0) {
        row->onNew = 0;
        DBHelper::AddNewItem(row);
    }
    return true;
}

}  // namespace

namespace ItemKinds {

void Show(BasicSlotItem& slot, const Shared<EquipmentModel>& item, bool loadAsync) {
    slot.SetEquipmentModel(item, loadAsync);
}

void Show(AlchemySlotItem& slot, const Shared<AlchemyStoneModel>& stone, bool loadAsync) {
    slot.SetAlchemyStoneModel(stone, loadAsync, EquipmentType::armor);
}

template <class Slot, class Item>
void Draw(Slot& slot, const Shared<Item>& item, bool loadAsync) {
    // The binding comes first, so that no badge it may turn on outlasts the calls below.
    Show(slot, item, loadAsync);
    slot.ShowCanEquip(false);
    slot.ShowPowerUp(false, true, false);
    slot.ShowNewNotice(false);
}
// Draw is a template defined in this source; a new slot and item pair needs a line here to link.
template void Draw(BasicSlotItem&, const Shared<EquipmentModel>&, bool);
template void Draw(AlchemySlotItem&, const Shared<AlchemyStoneModel>&, bool);

// The tap is assigned, not added, so a cell that is bound again for another item keeps a single
// handler.
void OnTap(BasicSlotItem& slot, Action<const Shared<EquipmentModel>&> tap) {
    slot.ActionClickEquipment = std::move(tap);
}

void OnTap(AlchemySlotItem& slot, Action<const Shared<AlchemyStoneModel>&> tap) {
    slot.ActionClickAlchemyStone = std::move(tap);
}

bool ClearNewMark(const EquipmentModel& item) {
    return ClearNew(DBHelper::GetDBPlayerEquipmentFromDB(item.m_Uid));
}

bool ClearNewMark(const AlchemyStoneModel& stone) {
    return ClearNew(DBHelper::GetDBPlayerAlchemyFromDB(stone.m_Uid));
}

// The cast drops the fraction instead of rounding: 12.9 is written as "12".
std::string MainStatText(EquipmentModel& item) {
    return std::to_string(static_cast<int>(item.CalcMainStat()));
}

std::string MainStatText(const AlchemyStoneModel& stone) {
    return fmt::format("{}", GameUtils::GetMainAlchemyStats(stone));
}

std::string_view StatIcon(const EquipmentModel& item) {
    if (item.main_stat == "atk") return "Images/UI/icon_atk";
    if (item.main_stat == "hp") return "Images/UI/icon_hp";
    // Any other stat gives an empty path, which callers have to take as no icon.
    return {};
}

std::string LevelText(const EquipmentModel& item) {
    return LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Hero) + ": " +
           std::to_string(item.m_Level) + "/" + std::to_string(EquipmentUtils::GetEquipmentMaxLevel(item));
}

// A stone has no empty case: whatever is not an attack stone gets the hp icon.
std::string_view StatIcon(const AlchemyStoneModel& stone) {
    return stone.m_EquipType == EquipmentType::atk_alchemy_stone ? "Images/UI/icon_atk" : "Images/UI/icon_hp";
}

}  // namespace ItemKinds
