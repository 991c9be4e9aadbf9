#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/fields.h"
#include "engine/reflect/ordered_map.h"

// How long a mini event runs, and who may play it.
struct DBMiniEventConfig {
    int id = 0;
    int version = 0;
    std::string mini_event_name_code;
    std::string mini_event_duration;  // such as "7d", "12h" or "90m"
    std::string mini_event_cond;      // "Level" or "Chapter" must reach `cond_value`; anything else is no condition
    int cond_value = 0;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, version, mini_event_name_code, mini_event_duration, mini_event_cond, cond_value, data);

    std::string getId() const { return std::to_string(id); }
};

// A quest that may be drawn for a day.
struct DBMiniEventDailyQuest {
    int id = 0;
    int version = 0;
    std::string mini_event_name_code;
    std::string questId;
    std::string difficult;  // "easy", "hard" or "special"
    std::string variable;   // a MiniEventDailyQuestType name
    int value = 0;
    std::vector<ItemRewardDataConfig> rewards;

    GV_FIELDS(id, version, mini_event_name_code, questId, difficult, variable, value, rewards);

    std::string getId() const { return fmt::format("{}_{}", mini_event_name_code, questId); }
};

// A reward for reaching an event score.
struct DBMiniEventReward {
    int id = 0;
    int version = 0;
    int index = 0;  // the chest's id within its event
    std::string mini_event_name_code;
    std::string category;      // a MiniEventRewardCategory name
    int show_reward_item = 0;  // 1: drawn as its first reward, not as a chest
    int goal = 0;
    std::vector<ItemRewardDataConfig> rewards;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, version, index, mini_event_name_code, category, show_reward_item, goal, rewards, data);

    std::string getId() const { return std::to_string(id); }
};

// A slot of the dice board.
struct DBMiniEventMonopolySpin {
    int id = 0;
    int version = 0;
    int slot_number = 0;
    std::string slot_type;  // a MonopolySlotType name
    std::vector<ItemRewardDataConfig> rewards;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, version, slot_number, slot_type, rewards, data);

    std::string getId() const { return std::to_string(id); }
};

// A kind of mole.
struct DBMiniEventWhackAMoleHole {
    int id = 0;
    int version = 0;
    std::string mode_type;  // a MoleHoleType name
    int health = 0;
    int point = 0;           // may be negative
    std::string show_time;   // seconds above ground at each game level, separated by "|"
    std::string spawn_rate;  // its weight at each game level, likewise
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, version, mode_type, health, point, show_time, spawn_rate, data);

    std::string getId() const { return std::to_string(id); }
};
