#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// A hero that the player owns.
struct DBPlayerHero {
    std::string uid;
    int level = 0;
    int evolve = 0;  // 1 to 5
    int current_skin = 0;
    std::string playerUid;
    std::string hero_name_code;
    int busy_status = 0;
    int power = 0;

    GV_FIELDS(uid, level, evolve, current_skin, playerUid, hero_name_code, busy_status, power);

    std::string getId() const { return uid; }
    // The store calls this, so that the cached hero models follow their rows.
    static void OnWritten(const std::vector<Shared<DBPlayerHero>>& rows, bool replacedAll);

    void Normalize() {
        level = std::max(level, 1);
        evolve = std::max(evolve, 1);
    }
};
