#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

struct DBEVentData {
    // Added to every room's enemy health and damage increments, by EventDifficult.
    std::vector<float> ehpi;
    std::vector<float> edmgi;
    int rehpi = 0;
    int maxshe = 0;  // the shard runs that the event allows
    int maxshr = 0;
    int redmgi = 0;
    int enemy_v = 0;  // heroes of this element get `v_effect` more attack
    double v_effect = 0;
    std::vector<std::string> prewards;  // the rewards on show
    std::string sh_gacha;               // the loot box of the shard run
    std::vector<std::string> gacha_diff;

    GV_FIELDS(ehpi, edmgi, rehpi, maxshe, maxshr, redmgi, enemy_v, v_effect, prewards, sh_gacha, gacha_diff);
};

// A world that opens for `duration` days in every `day_repeat`.
struct DBEvent {
    int id = 0;
    int version = 0;
    std::string name_code;
    DateTime start_date;
    int day_repeat = 0;
    int duration = 0;
    int stamina = 0;  // per run
    int worldId = 0;
    int daily_cap = 0;       // runs per day
    int recharge_price = 0;  // rubies to refill those
    int max_recharge = 0;
    int difficult = 0;  // how many difficulties it has
    Shared<DBEVentData> data;

    GV_FIELDS(id, version, name_code, start_date, day_repeat, duration, stamina, worldId, daily_cap, recharge_price,
              max_recharge, difficult, data);

    std::string getId() const { return name_code; }
};
