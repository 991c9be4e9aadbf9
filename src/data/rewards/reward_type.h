#pragma once

#include "engine/reflect/enum.h"

// Every kind of reward. Tables name them, and saves hold their numbers: add only at the end.
GV_ENUM(RewardType, gold, exp, ruby, shard, hero, hero_material, hero_upgrade, equipment, chest, material, element,
        token, revive, stamina, trophy, arena_token, arena_ticket, shop_token, health_kit, attack_boost, hp_boost,
        defense_boost, medal, bp_token, key, bp_boost, skin, skin_button, event_item, spin, event_pieces, magnet, bomb,
        perk_chest, gold_chest, challenge_token, gacha_box, rune, daily_quest_token, weekly_quest_token, gold_magnet,
        season_event_token, season_event_coin, remove_ads, alchemy_stone, equipment_special, merge_material,
        mini_event_monopoly_token, mini_event_monopoly_elective_dice, mini_event_whackamole_token);
