#pragma once

#include "data/catalogue/heroes/db_stat.h"
#include "engine/core/shared.h"

// A promotion, which a hero reaches by passing `level`.
struct DBHeroPromo {
    int id = 0;
    int version = 0;
    std::string name_code;
    int level = 0;
    int medal = 0;
    int all_hero = 0;  // 1: every hero gets the stat
    Shared<DBStat> stat;

    GV_FIELDS(id, version, name_code, level, medal, all_hero, stat);

    std::string getId() const { return std::to_string(id); }
};
