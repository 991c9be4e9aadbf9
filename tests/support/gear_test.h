#pragma once

#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/store/tables.h"
#include "data/update_tasks/db_update_task.h"
#include "support/rules_test.h"

// The loot catalogue with upgrade costs that are easy to add up: level L costs 100 L gold and L of the slot's material.
// Items are owned by name code and rarity, at a level, under a uid of the test's choosing.
class GearTest : public RulesTest {
protected:
    GearTest() {
        std::string rows = "[";
        for (int level = 1; level <= 40; ++level) {
            rows += fmt::format(R"({}{{"level": {}, "price": {}, "material": {}}})", level > 1 ? "," : "", level,
                                100 * level, level);
        }
        AddRows<DBEquipmentUpgrade>(rows + "]");
    }

    static Shared<EquipmentModel> Own(const std::string& uid, const std::string& nameCode, int rarity, int level = 1) {
        DBHelper::AddNewItem(ShareCopy(DBPlayerEquipmentItem{
            .uid = uid, .playerUid = kPlayerId, .level = level, .rarity = rarity, .e_name_code = nameCode}));
        return Item(uid);
    }
    static Shared<EquipmentModel> Item(const std::string& uid) { return DBHelper::GetPlayerEquipmentItemByUid(uid); }
    static Shared<DBPlayerEquipmentItem> Row(const std::string& uid) {
        return DBHelper::GetDBPlayerEquipmentFromDB(uid);
    }
    static size_t CountItems() { return DBHelper::GetList<DBPlayerEquipmentItem>().size(); }
    // The uploads waiting, as "name data" lines.
    static std::set<std::string> Queued() {
        std::set<std::string> tasks;
        for (const auto& task : DBHelper::GetList<DBUpdateTask>()) tasks.insert(task->name_code + " " + task->data);
        return tasks;
    }

    static void Wear(EquipmentSlot slot, const std::string& uid) {
        const auto loadout = DBHelper::GetPlayerEquipment();
        loadout->SetItem(slot, uid);
        DBHelper::AddNewItem(loadout);
    }
    static std::string Worn(EquipmentSlot slot) { return DBHelper::GetPlayerEquipment()->GetItem(slot); }

    static void Hold(int64_t gold, int material, const std::string& slot = "weapon") {
        Game()->gold = gold;
        Game()->ruby = 0;
        Progress().material[slot] = material;
    }
};
