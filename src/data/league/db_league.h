#pragma once

#include <string>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"
#include "engine/time/date_time.h"

// A line of a leaderboard.
struct DBLeaderBoardUser {
    int id = 0;
    std::string playerUid;
    std::string username;
    std::string league;
    std::string time_frame;
    int floor = 0;
    int room = 0;
    int score = 0;
    float time = 0;

    GV_FIELDS(id, playerUid, username, league, time_frame, floor, room, score, time);

    std::string getId() const { return std::to_string(id); }
};

struct LeagueData {
    GV_FIELDS();
};

// A league's timing and prizes.
struct DBLeagueCycle {
    int id = 0;
    int version = 0;
    std::string name_code;
    DateTime start_date;  // UTC, of the first cycle
    int duration = 0;     // days in a cycle
    int count = 0;
    std::string rewards;  // by rank, separated by commas
    Shared<LeagueData> data;

    GV_FIELDS(id, version, name_code, start_date, duration, count, rewards, data);

    std::string getId() const { return name_code; }
};
