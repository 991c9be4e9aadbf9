/*
 * Builds the save row of a new player and repairs a row whose values cannot be used. NewGameData
 * assembles the row from config values and the two factories for stamina and progress, then passes
 * it through Normalize. Normalize falls back on the same factories, so a repaired part starts out
 * just as a new player's does.
 */
#include "data/save/db_game_data.h"

#include <algorithm>

#include "data/challenge/challenge_7days.h"
#include "data/config/config_values.h"
#include "data/patrol/patrol_data.h"
#include "data/save/db_user_property.h"
#include "engine/time/wall_clock.h"
#include "foundation/time/my_time_manager.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/simple_log.h"
#include "platform/crypto.h"

namespace {

constexpr int kUnlimitedStaminaShown = 30;

}  // namespace

Shared<DBGameData> DBGameData::NewGameData() {
    const Shared<DBGameData> record = ShareCopy(DBGameData{
        .uid = Crypto::NewGuid(),
        .gold = DBHelper::GetConfigInt("init_gold", 500),
        .ruby = DBHelper::GetConfigInt("init_ruby", 150),
        .level = 1,
        .daily_reset_time = MyTimeManager::Now(),
        .revive = DBHelper::GetConfigInt("init_revive", 0),
        .data = NewUserProperties(),
        .stamina = NewStamina(),
    });
    // Config supplies the starting amounts, so they get the same clamps: an init_gold of -5 would
    // become 0.
    record->Normalize();
    return record;
}

Shared<DBStamina> DBGameData::NewStamina() {
    return ShareCopy(DBStamina{.type = DBStamina::kCounted, .value = GameUtils::GetMaxStaminaConfig()});
}

Shared<DBUserProperty> DBGameData::NewUserProperties() {
    const auto progress = MakeShared<DBUserProperty>();
    progress->login_day_count = 1;
    // world_start is an optional, and this makes it a present but empty map instead of an absent
    // one.
    progress->world_start.emplace();
    progress->init_time = MyTimeManager::Now();
    // The record itself reads no clock, since the local backend reads saves on threads of its own.
    progress->piggy_bank_full_time = WallClock::Now();
    progress->patrol_data = PatrolData::Start();
    progress->challenge_7days = Challenge7Days::New();
    return progress;
}

void DBGameData::Normalize() {
    gold = std::max<int64_t>(gold, 0);
    ruby = std::max<int64_t>(ruby, 0);
    level = std::max(level, 1);
    if (!stamina) stamina = NewStamina();
    // Comes after the null check because it dereferences stamina. The value of an unlimited
    // stamina is overwritten on each call.
    if (stamina->type == DBStamina::kUnlimited) stamina->value = kUnlimitedStaminaShown;
    if (!data) {
        data = NewUserProperties();
        SimpleLog::Log("GameData: normalize - reset data null!");
    }
}
