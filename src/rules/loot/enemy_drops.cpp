/*
 * Turns a kill into an offer by choosing which loot tables to roll and adding up the results. The
 * full version passes through the player's level, the one-time first drop, the room's tables and
 * the enemy's own table, in that order, and then rolls for bonus rubies. The first drop is
 * remembered by a flag in the user data, so it returns early and sets that flag on the way out.
 */
#include "rules/loot/enemy_drops.h"

#include "data/catalogue/enemies/enemies.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "data/catalogue/worlds/db_room.h"
#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/core/random.h"
#include "foundation/util/simple_log.h"

namespace GachaManager {
namespace {

constexpr int kBonusRubies = 5;
constexpr int kRubyChanceScale = 10'000;

// Due while the flag is unset, in world 1 or later, and only in the configured room, which is room
// 3 by default.
bool IsFirstDropDue(const DBRoom& room) {
    return UserData::GetDataInt(UserData::FIRST_DROP_FINISH, 0) <= 0 && room.worldId >= 1 &&
           room.room_number == DBHelper::GetConfigInt("first_drop_room", 3);
}

Shared<OfferData> TakeFirstDrop() {
    Shared<OfferData> drop = OpenGachaBox(DBHelper::GetConfigString("first_drop_box", "FirstDrop"));
    UserData::SetDataInt(UserData::FIRST_DROP_FINISH, 1);
    return drop;
}

// The result is never null: tables that are skipped or answer none simply add nothing.
Shared<OfferData> RollTables(const std::vector<std::string>& tables, const DropData& data) {
    Shared<OfferData> drop = MakeShared<OfferData>();
    for (const std::string& table : tables) {
        if (IsAdBoostTable(table) || IsMerchantTable(table)) continue;
        SimpleLog::Log("Enemy drop", table);
        SimpleLog::Log("get offer", table);
        const Shared<OfferData> roll = OpenGachaBox(table, 1, 0, &data);
        if (!roll) {
            SimpleLog::Log("result null");
            continue;
        }
        if (SimpleLog::IsOn()) SimpleLog::Log("result ", roll->healthKit, roll->ToString());
        drop->AddOffer(roll);
    }
    return drop;
}

}  // namespace

Shared<OfferData> GetDropOffer(const Shared<DBRoom>& room, const Shared<DBEnemy>& enemy, const DropData& data) {
    if (!room || !enemy) return nullptr;
    const int firstDropLevel = DBHelper::GetConfigInt("first_drop_level", 3);
    SimpleLog::Log("first drop level", firstDropLevel);

    // A beginner gets nothing from the room's tables.
    std::vector<std::string> tables;
    // Below this level the first drop is not used up either; it stays due until the player gets
    // here.
    if (DBHelper::GetGameData()->level >= firstDropLevel) {
        if (IsFirstDropDue(*room)) return TakeFirstDrop();
        if (room->gachabox.empty()) return nullptr;
        tables = room->gachabox;
    }
    if (!enemy->drop.empty()) tables.push_back(enemy->drop);

    Shared<OfferData> drop = RollTables(tables, data);
    // A rate of 0.02 becomes 200, so a roll of 200 or less out of 10,000 hits. The test for a rate
    // above 0 is needed because a roll of 0 would otherwise hit at a rate of 0.
    if (data.rateRuby > 0 &&
        data.rateRuby * kRubyChanceScale >= static_cast<float>(Random::Range(0, kRubyChanceScale))) {
        drop->ruby += kBonusRubies;
    }
    return drop;
}

Shared<OfferData> GetDropOffer(const ZombieModel& enemy) {
    const Shared<DBEnemy> row = DBHelper::GetDBEnemyByNameCode(EnumName(enemy.m_EnemyNameCode));
    return row ? OpenGachaBox(row->drop) : nullptr;
}

Shared<OfferData> GetDropOffer(const std::string& boxId) {
    return OpenGachaBox(boxId);
}

}  // namespace GachaManager
