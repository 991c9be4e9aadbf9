#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

struct DBUserProperty;
struct ItemRewardData;

struct DBStamina {
    static constexpr int kCounted = 1;
    static constexpr int kUnlimited = 2;

    int type = 0;
    int value = 0;
    DateTime start_time;  // Regeneration counts from here.

    GV_FIELDS(type, value, start_time);
};

// The player's whole progress outside a run: one row, with the currencies as columns and the rest in `data`.
struct DBGameData {
    std::string uid;
    std::string playerUid;
    int64_t gold = 0;
    int64_t ruby = 0;
    int64_t exp = 0;
    int level = 0;
    int name_change_count = 0;
    int last_mission_id = 0;
    int chest_time = 0;
    int shop_time = 0;
    int shop_token = 0;
    DateTime daily_reset_time;
    int64_t total_gold = 0;  // Held and spent.
    int total_power = 0;
    int best_hero = 0;  // The power of the strongest hero.
    int revive = 0;
    Shared<DBUserProperty> data;
    Shared<DBStamina> stamina;
    DateTime createdAt;
    DateTime updatedAt;

    GV_FIELDS(uid, playerUid, gold, ruby, exp, level, name_change_count, last_mission_id, chest_time, shop_time,
              shop_token, daily_reset_time, total_gold, total_power, best_hero, revive, data, stamina, createdAt,
              updatedAt);

    // A new player's record, not yet stored and with no playerUid.
    static Shared<DBGameData> NewGameData();
    static Shared<DBStamina> NewStamina();
    static Shared<DBUserProperty> NewUserProperties();

    // Repairs what no rule can work with. Afterwards `data` and `stamina` are present.
    void Normalize();
    // What the inventory popup lists.
    std::vector<ItemRewardData> GetListInventoryItems() const;
    std::string getId() const { return playerUid; }
};
