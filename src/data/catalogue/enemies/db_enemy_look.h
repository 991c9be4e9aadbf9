#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/json_value.h"

// How one kind of enemy is put together: which class drives it, how it is drawn, and the sizes of what touches it.
// Each row becomes the kind's template, named after the kind; what it is worth in a fight is its DBEnemy row.
struct DBEnemyLook {
    int id = 0;
    std::string name_code;                // an EnemyNameCode name, a BossNameCode name for a boss, or a map object's
    std::string enemy_class = "E_Mover";  // a class registered in EnemyClasses
    std::string rig;                      // a figure, "Enemies/act1_orc1"; or else
    std::string frames;                   // whole pictures: "Enemies/act1_slime1" for its _Normal and _Die drawings
    std::string skin;                     // the figure's skin
    std::vector<std::string> skins;       // each a further template, the kind's name + "_" + the skin
    float scale = 1;                      // of the whole enemy
    float center = 0.45f;                 // the body's middle above its feet, where hits land and shields sit
    float radius = 0.28f;                 // the solid that crowds the others and blocks the hero
    float mass = 1;
    float shadow = 0.8f;       // width; 0 for none
    bool flies = false;        // passes over the crowd and the map's objects
    Vec2 hit_box{0.7f, 0.9f};  // what the hero's shots and slashes test
    float contact = 0.34f;     // the reach of its touch; 0 for an enemy that does not hurt by touch
    std::string gun;           // the weapon of the template's own record, a DBEnemyWeapon name code
    std::string path;          // the template's name, when the map asks for it by another than the kind's
    Json tuning;               // a boss's own values: its class's fields by name (GV_BOSS_TUNING)

    GV_FIELDS(id, name_code, JsonKey(enemy_class, "class"), rig, frames, skin, skins, scale, center, radius, mass,
              shadow, flies, hit_box, contact, gun, path, tuning);

    std::string getId() const { return name_code; }
};
