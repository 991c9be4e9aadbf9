#pragma once

#include <string>
#include <vector>

#include "engine/core/shared.h"
#include "engine/reflect/fields.h"

// The tokens paid when the defended target keeps this share of its health.
struct BattleDefendConfigData {
    float hp_goal = 0;
    int reward_token = 0;

    GV_FIELDS(hp_goal, reward_token);
};

// The defend battle at one difficulty.
struct BattleDefendConfig {
    float difficulty_scale = 0;
    int chapter_diff = 0;  // worlds added to the player's best
    float hp_scale = 0;    // the target's health, as a multiple of the hero's
    std::vector<BattleDefendConfigData> defend_config;

    GV_FIELDS(difficulty_scale, chapter_diff, hp_scale, defend_config);
};

struct SeasonEventBattleDefendConfig {
    Shared<BattleDefendConfig> easy_config;
    Shared<BattleDefendConfig> normal_config;
    Shared<BattleDefendConfig> hard_config;
    int defense_formation = 0;
    int defense_hp_loss_idle = 0;

    GV_FIELDS(easy_config, normal_config, hard_config, defense_formation, defense_hp_loss_idle);
};

// A season's art, games, offers and battle.
struct SeasonEventConfigData {
    std::string token_ic;
    std::string token_img;
    std::string coin_img;
    std::string center_bar_img;
    std::string home_ic;
    std::string offer_header_img;
    std::string top_bg_img;
    std::string bot_bg_img;
    std::string popup_bg;
    std::string x2_token_ic;
    std::string lottery_ticket_ic;
    std::string spin_bg;

    std::string mini_games;           // SeasonEventMiniGame names, separated by commas
    std::string list_special_offers;  // shop name codes, separated by commas
    std::string battle_map;
    std::string battle_mode;  // a PlayType name
    std::string enemy_skin;
    std::string perk_skin;
    Shared<SeasonEventBattleDefendConfig> battle_defend_config;

    GV_FIELDS(token_ic, token_img, coin_img, center_bar_img, home_ic, offer_header_img, top_bg_img, bot_bg_img,
              popup_bg, x2_token_ic, lottery_ticket_ic, spin_bg, mini_games, list_special_offers, battle_map,
              battle_mode, enemy_skin, perk_skin, battle_defend_config);
};

// One season event. The rows follow one another: the first that has not ended is the one that runs.
struct DBSeasonEventConfig {
    int id = 0;
    int version = 0;
    std::string event_code;
    std::string event_activity;  // the wheel's layout: "spin1" or "spin2"
    std::string event_name;
    std::string start_date;
    std::string end_date;
    std::string show_date;  // the home button shows from here
    std::string hide_date;
    Shared<SeasonEventConfigData> data;

    GV_FIELDS(id, version, event_code, event_activity, event_name, start_date, end_date, show_date, hide_date, data);

    std::string getId() const { return event_code; }
};
