#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// Bullet options that travel with a weapon's row.
struct WeaponSkillData {
    bool dam_aoe = false;
    bool split_at_impact = false;
    float sub_range = 0;
    float sub_dam_ratio = 0.5f;
    float sub_accurency = 0;
    int bullet_sub = 0;
    int reflect_ground = 0;
    bool boom_at_shoot = false;
    bool boom_at_impact = false;
    int pierce_auto_lock = 0;
    int count_special_bullet = 0;

    GV_FIELDS(dam_aoe, split_at_impact, sub_range, sub_dam_ratio, sub_accurency, bullet_sub, reflect_ground,
              boom_at_shoot, boom_at_impact, pierce_auto_lock, count_special_bullet);
};

// One kind of hero weapon. Its stats are in the DBEquipment row of the same name code.
struct DBWeaponConfig {
    int id = 0;
    std::string name;
    std::string name_code;
    float dmg = 0;
    float reload = 0;
    std::string attack_pose;  // a WeaponPoseType name
    std::string weapon_type;
    int version = 0;
    int weaponId = 0;
    int base_power = 0;
    Shared<WeaponSkillData> skill_data;

    GV_FIELDS(id, name, name_code, dmg, reload, attack_pose, weapon_type, version, weaponId, base_power, skill_data);

    std::string getId() const { return name_code; }
};
