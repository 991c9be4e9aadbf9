/*
 * Holds the records that the endless-mode answers are read into. Each GV_FIELDS list names the
 * members that the codec reads and writes under the same names, so renaming a member changes the
 * JSON too. The DataResponse aliases wrap these records as whole answers, and the hero and weapon
 * records are shared by the player's entry and the ranking rows.
 */
#pragma once

#include <string>
#include <vector>

#include "data/rewards/base_response.h"
#include "engine/time/date_time.h"

// A declaration is enough for the Shared pointers below; code that reads or writes the rows needs
// the full type.
struct DBLeaderBoardUser;

// The backend's answers about endless play and its leaderboards.

struct EndlessHeroInfo {
    std::string name_code;
    int level = 0;
    int evolve = 0;

    GV_FIELDS(name_code, level, evolve);
};

struct EndlessWeaponInfo {
    std::string name_code;
    int level = 0;
    int rarity = 0;

    GV_FIELDS(name_code, level, rarity);
};

struct TopEndlessData {
    std::vector<Shared<DBLeaderBoardUser>> top;
    // Stays 0 when the answer leaves it out, so 0 cannot be told from a missing rank.
    int my_rank = 0;
    double remain = 0;  // of the time frame

    GV_FIELDS(top, my_rank, remain);
};
using GetTopEndlessResponse = DataResponse<TopEndlessData>;

struct EndlessRankData {
    int rank = 0;

    GV_FIELDS(rank);
};
using GetRankEndlessResponse = DataResponse<EndlessRankData>;

// The player's entry: its id is what a line-up edit names.
struct EndlessUserInfoData {
    int id = 0;
    std::vector<EndlessHeroInfo> team_formation;
    // Null when the answer gives no weapon, so check it before use; the line-up above is then
    // simply whatever list arrived, possibly empty.
    Shared<EndlessWeaponInfo> weapon;
    std::string playerUid;
    int season_id = 0;
    bool is_received_gift = false;
    DateTime createdAt;
    DateTime updatedAt;

    GV_FIELDS(id, team_formation, weapon, playerUid, season_id, is_received_gift, createdAt, updatedAt);
};
using CreateEndlessPlayerResponse = DataResponse<EndlessUserInfoData>;

// Adds one level of nesting: this answer carries the entry inside a further data member, while
// CreateEndlessPlayerResponse carries EndlessUserInfoData directly. The pointer is null when no
// entry is given.
struct EndlessUserInfo {
    Shared<EndlessUserInfoData> data;

    GV_FIELDS(data);
};
using EndlessPlayerInfoResponse = DataResponse<EndlessUserInfo>;

struct EndlessUserRanking {
    int id = 0;
    int player_endless_mode_id = 0;
    int floor = 0;
    float time_play = 0;
    std::vector<EndlessHeroInfo> team_formation;
    Shared<EndlessWeaponInfo> weapon;
    std::string playerUid;
    std::string username;
    std::string avatar;
    std::string email;
    int season_id = 0;
    // Text, unlike the whole-number rank in EndlessRankData, so ordering rows by it needs a
    // conversion first.
    std::string ranking;

    GV_FIELDS(id, player_endless_mode_id, floor, time_play, team_formation, weapon, playerUid, username, avatar, email,
              season_id, ranking);
};

struct EndlessCurrentRankData {
    int season_number = 0;
    std::vector<EndlessUserRanking> season_ranking;
    // Kept apart from the season's list and null when the answer has no row for the player.
    Shared<EndlessUserRanking> user_ranking;

    GV_FIELDS(season_number, season_ranking, user_ranking);
};
using GetEndlessCurrentRankData = DataResponse<EndlessCurrentRankData>;

struct EndlessSeasonInfoData {
    int id = 0;
    int season_number = 0;
    DateTime start_date;
    DateTime end_date;
    DateTime createdAt;
    DateTime updatedAt;

    GV_FIELDS(id, season_number, start_date, end_date, createdAt, updatedAt);
};
using EndlessSeasonInfoResponse = DataResponse<EndlessSeasonInfoData>;
