#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"
#include "engine/reflect/ordered_map.h"

// What the quests of the seven-day challenge count.
GV_ENUM(ChallengeQuestType, LOGIN = 1, COMPLETE_WORLD, REACH_LEVEL, GET_PERK, TALENT_UPGRADE, EQUIPMENT_UPGRADE,
        KILL_BOSS, OPEN_CHEST, WATCH_AD, GET_GOLD, GET_RUBY);

// A quest of the seven-day challenge, as the table holds it.
struct DBChallengePeriod {
    int id = 0;
    int quest_id = 0;
    int version = 0;
    int day = 0;
    std::string quest_type;  // a ChallengeQuestType
    int quest_goal = 0;
    int token = 0;
    int ruby = 0;
    RewardList rewards;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, quest_id, version, day, quest_type, quest_goal, token, ruby, NullIfEmpty(rewards), NullIfEmpty(data));

    std::string getId() const { return std::to_string(id); }
};

// A token milestone of the seven-day challenge, as the table holds it.
struct DBChallengePeriodReward {
    int id = 0;
    int index = 0;
    int version = 0;
    int token_goal = 0;
    int show_reward = 0;
    RewardList rewards;
    OrderedMap<std::string, std::string> data;

    GV_FIELDS(id, index, version, token_goal, show_reward, NullIfEmpty(rewards), NullIfEmpty(data));

    std::string getId() const { return std::to_string(id); }
};

// A quest, as the screens use it.
struct Challenge7DaysModel {
    std::string c_uid;  // its key in the claim maps
    int day = 0;
    ChallengeQuestType quest_type = ChallengeQuestType::LOGIN;
    int quest_goal = 0;
    RewardList rewards;

    GV_FIELDS(c_uid, day, quest_type, quest_goal, rewards);
};

// A milestone, as the screens use it.
struct Challenge7DaysRewardModel {
    std::string c_uid;
    int index = 0;  // its key in the claim map
    int token = 0;
    int show_reward = 0;  // 1 shows the reward itself, anything else a chest
    RewardList rewards;

    GV_FIELDS(c_uid, index, token, show_reward, rewards);
};

struct Challenge7DaysConfig {
    std::vector<Challenge7DaysModel> listModel;

    GV_FIELDS(listModel);
};

struct Challenge7DaysRewardConfig {
    std::vector<Challenge7DaysRewardModel> listReward;

    GV_FIELDS(listReward);
};
