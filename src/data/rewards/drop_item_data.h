/*
 * Holds one drop, whose type, count and value ItemRewardData::ConvertFromDropData copies into a
 * reward entry.
 */
#pragma once

#include "data/rewards/reward_type.h"
#include "engine/reflect/fields.h"

// Something that drops during a run.
struct DropItemData {
    RewardType type = RewardType::gold;
    int count = 0;
    float value = 0;
    int isFromBoss = 0;
    int chest_number = 0;

    GV_FIELDS(type, count, value, isFromBoss, chest_number);
};
