#pragma once

#include "data/catalogue/heroes/db_stat.h"
#include "engine/core/shared.h"

// One level of a talent. Its stat is the talent's whole effect at that level, not a step over the level below.
struct DBUpgrade {
    int id = 0;
    int version = 0;
    std::string upgrade_name;
    int level = 0;
    Shared<DBStat> stat;

    GV_FIELDS(id, version, upgrade_name, level, stat);

    std::string getId() const { return upgrade_name + "_" + std::to_string(level); }
};

// What one talent purchase costs, whichever talent it raises.
struct DBUpgradePrice {
    int id = 0;
    int version = 0;
    int number = 0;  // how many purchases came before
    int price = 0;
    int ruby_price = 0;
    int unlock_level = 0;  // the account level needed
    std::string force;     // the talent to raise; empty for a random one
    std::string exclude;

    GV_FIELDS(id, version, number, price, ruby_price, unlock_level, force, exclude);

    std::string getId() const { return std::to_string(number); }
};
