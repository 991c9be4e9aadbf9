#pragma once

#include "engine/reflect/enum.h"

// The hero stats that talents, bonuses and boosts raise.
GV_ENUM(ItemStatType, hp, heal_level_up, heal_ingame, gold_drop, attack_speed, atk, dodge, re_dmg_all, re_dmg_melee,
        re_dmg_ranged, bonus_dmg_all, bonus_dmg_melee, bonus_dmg_gunner, equipment_drop, material_drop, energy_add,
        crit_chance, movement_speed, armor, hp_percent, atk_percent, skill_dmg);

// The stats of a GearModel.
GV_ENUM(BaseStat, HP, Dmg, Crit, Crit_Chance, Move_Speed, CD_Reduce, Max_Bullet, Reload_Reduce, Aim_Range, Attack);
