/*
 * Holds one enemy weapon as its table row gives it: plain columns, plus a nested record for
 * aiming, range and the bullet's prefab. GetEnemyGunModelFromDB turns such a row into an
 * EnemyGunModel.
 */
#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The nested record may be absent. The gun model then keeps its own defaults, which are the same
// as these: aim at the player, angle 0, range 10, ground not ignored.
struct EnemyWeaponData {
    int ignore_ground = 0;
    int aim_at_player = 1;
    float default_aim_angle = 0;
    float range = 10;
    std::string bullet_prefab;

    GV_FIELDS(ignore_ground, aim_at_player, default_aim_angle, range, bullet_prefab);
};

// One enemy weapon. Its switches are numbers, on above 0.
struct DBEnemyWeapon {
    int id = 0;
    int version = 0;
    std::string name_code;
    std::string fire_type;  // a FireType name
    // Copied as it stands, so a row left at 0 gives a gun model with 0 bullets, not that model's
    // default of 1.
    int bullets_per_shot = 0;
    float bullet_delta_time = 0;  // seconds between the bullets of a shot
    float bullet_speed = 0;
    float bullet_delta_angle = 0;  // degrees between the bullets of a spread
    float phase1 = 0;
    float knockback = 0;
    float bullet_accelerate = 0;
    float bullet_gravity_scale = 0;
    float angle_velocity = 0;
    int boom_at_impact = 0;
    int ground_reflect = 0;
    int homing = 0;
    int piercing = 0;
    int removable = 0;
    int reflect_count = 0;
    int batch_count = 0;
    float batch_delay = 0;
    float bullet_angle_accuracy = 0;
    Shared<EnemyWeaponData> data;
    int be_lazer = 0;

    GV_FIELDS(id, version, name_code, fire_type, bullets_per_shot, bullet_delta_time, bullet_speed, bullet_delta_angle,
              phase1, knockback, bullet_accelerate, bullet_gravity_scale, angle_velocity, boom_at_impact,
              ground_reflect, homing, piercing, removable, reflect_count, batch_count, batch_delay,
              bullet_angle_accuracy, data, be_lazer);

    std::string getId() const { return name_code; }
};
