#pragma once

#include <string>
#include <vector>

#include "data/rewards/item_reward_data_config.h"

// A mission of the challenge mode.
struct DBChallengeMode {
    int id = 0;
    int world = 0;
    int number = 0;  // within its chapter
    int version = 0;
    int index = 0;  // across all chapters
    RewardList rewards;

    GV_FIELDS(id, world, number, version, index, NullIfEmpty(rewards));

    std::string getId() const { return std::to_string(index); }
};

// The challenge mission that a run is about.
struct ChallengeMissionModel {
    int m_ChapNumber = 0;
    int m_MissionNumber = 0;
    std::vector<ItemRewardData> m_Rewards;

    GV_FIELDS(m_ChapNumber, m_MissionNumber, m_Rewards);

    Shared<ChallengeMissionModel> Clone() const { return ShareCopy(*this); }
};

// How far the player has taken a challenge mission. Flags are 0 or 1, and merging never clears one.
struct PlayerChallengeMission {
    Shared<ChallengeMissionModel> m_MissionData;
    int m_IsComplete = 0;
    int m_IsClaimed = 0;

    GV_FIELDS(m_MissionData, m_IsComplete, m_IsClaimed);

    void UpdateMission(const PlayerChallengeMission& other) {
        if (!m_IsComplete) m_IsComplete = other.m_IsComplete;
        if (!m_IsClaimed) m_IsClaimed = other.m_IsClaimed;
    }
};

namespace DBHelper {

std::vector<Shared<DBChallengeMode>> GetListChallenge();
std::vector<Shared<DBChallengeMode>> GetlistChallengeByChapter(int chapterId);
Shared<DBChallengeMode> GetChallengeByIndex(int index);
// Chapter 0, mission 0 for an index without a row.
Shared<ChallengeMissionModel> GetChallengeMissionModelByIndex(int index);

}  // namespace DBHelper
