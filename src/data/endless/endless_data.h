#pragma once

#include "engine/reflect/fields.h"

struct EndlessHighScore {
    int match_id = 0;
    float time_play = 0;  // seconds
    int floor = 0;

    GV_FIELDS(match_id, time_play, floor);
};

// The endless season that this device is registered for, and its best run in it.
struct EndlessData {
    bool isInit = false;
    int season_id = 0;
    int season_player_id = 0;
    EndlessHighScore local_high_score;

    GV_FIELDS(isInit, season_id, season_player_id, local_high_score);

    void InitEndlessData() { isInit = true; }
    // Forgets the season, but not that the device has registered.
    void ResetEndlessData() {
        season_id = 0;
        season_player_id = 0;
        local_high_score = {};
    }
};
