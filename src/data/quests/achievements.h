#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/item_reward_data_config.h"

// How a reported value changes an achievement's progress.
GV_ENUM(AchivementRecordType, Accumulate, Max, Min);

// The goal behind a battle-pass task or a world's achievement.
struct DBAchievement {
    int id = 0;
    int version = 0;
    std::string achieveId;
    std::string type;  // "PassDaily", "PassSeason", or "World" and a world id
    RewardList rewards;
    std::string gachabox;  // a reward string; for a battle-pass task, its second field is the tokens
    std::string variable;  // the task name that feeds it, or for a world the user property that it measures
    std::string comparison;
    int value = 0;
    int rtype = 0;  // an AchivementRecordType

    GV_FIELDS(id, version, achieveId, type, NullIfEmpty(rewards), gachabox, variable, comparison, value, rtype);

    std::string getId() const { return achieveId; }
};

namespace DBHelper {

Shared<DBAchievement> GetAchievement(const std::string& achievementId);
std::vector<Shared<DBAchievement>> GetListAchievementByType(std::string_view type);
std::vector<Shared<DBAchievement>> GetListAchievementByVariable(std::string_view variable);

}  // namespace DBHelper
