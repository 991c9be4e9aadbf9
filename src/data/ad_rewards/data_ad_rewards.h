#pragma once

#include "engine/reflect/fields.h"

// The player's way up the ad-reward ladder today.
struct DataAdRewards {
    int current_level = 1;     // the next to claim
    int ad_watched_today = 0;  // at any placement
    int current_level_big_reward = 1;

    GV_FIELDS(current_level, ad_watched_today, current_level_big_reward);
};
