#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/fields.h"

// A quest that runs through the whole event and pays at every multiple of `value`.
struct DBSeasonEventQuest {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string questId;
    std::string variable;  // a SeasonEventQuestType name
    int value = 0;
    std::vector<ItemRewardDataConfig> rewards;

    GV_FIELDS(id, version, event_code, questId, variable, value, rewards);

    std::string getId() const { return fmt::format("{}_{}", event_code, questId); }
};

// A quest that may be drawn for a day.
struct DBSeasonEventDailyQuest {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string questId;
    std::string difficult;  // "easy", "hard", or "special" for the reward for finishing them all
    std::string variable;   // a SeasonEventDailyQuestType name
    int value = 0;
    std::vector<ItemRewardDataConfig> rewards;

    GV_FIELDS(id, version, event_code, questId, difficult, variable, value, rewards);

    std::string getId() const { return fmt::format("{}_{}", event_code, questId); }
};

// A check-in reward.
struct DBSeasonEventCheckin {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string name_code;
    std::string type;  // "Daily" pays on event day `day`, "Sum" after `day` check-ins
    int day = 0;
    std::vector<ItemRewardDataConfig> rewards;

    GV_FIELDS(id, version, event_code, name_code, type, day, rewards);

    std::string getId() const { return fmt::format("{}_{}", event_code, name_code); }
};
