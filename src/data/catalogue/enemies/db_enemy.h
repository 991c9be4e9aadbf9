#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// Skin names, grouped by the key that an event run asks for.
using EnemySkins = OrderedMap<std::string, std::vector<std::string>>;

struct DBEnemyData {
    std::string gun;  // the name code of a DBEnemyWeapon
    int auto_expire = 0;
    float expire_time = 12;
    int spawn_outside_bound = 0;
    int drop_gold = 0;
    int default_aoe_die = 0;  // above 0: it explodes when it dies
    std::string aoe_type;     // a DamEffect name
    float aoe_time = 1;
    float aoe_value = 1;
    EnemySkins skins;

    GV_FIELDS(gun, auto_expire, expire_time, spawn_outside_bound, drop_gold, default_aoe_die, aoe_type, aoe_time,
              aoe_value, skins);
};

// One kind of mob, elite or boss, before any scaling by world and minute.
struct DBEnemy {
    int id = 0;
    int version = 0;
    std::string name_code;  // an EnemyNameCode name, or a BossNameCode name for a boss
    std::string enemy_class;
    std::string type;       // an EnemyRank name
    std::string move_type;  // an EnemyMoveType name
    std::string atk_type;
    float hp = 0;
    float atk_ds = 0;  // damage of a shot
    float atk_dm = 0;  // damage of a melee hit
    float move_speed = 0;
    float atk_cd = 0;
    float spawn_radius = 0;
    std::string drop;  // the loot box rolled when it dies
    Shared<DBEnemyData> data;

    GV_FIELDS(id, version, name_code, enemy_class, type, move_type, atk_type, hp, atk_ds, atk_dm, move_speed, atk_cd,
              spawn_radius, drop, data);

    std::string getId() const { return std::to_string(id); }
};
