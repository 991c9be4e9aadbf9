#pragma once

#include <string>
#include <vector>

#include "data/challenge/daily_challenge_chest_rule.h"

// The tunable values that are read too widely to be looked up by name, with what they hold until the configuration
// table says otherwise.
struct GameConfigValues {
    GameConfigValues();

    // Takes over what the configuration table holds. Never fails.
    void LoadInitValues();

    // The analytics events that are forwarded.
    std::vector<std::string> ENABLE_EVENTS;
    std::string CF_URL_PRIVACY_POLICY = "https://gorvask.example/privacy";
    std::string CF_URL_TERM_OF_SERVICE = "https://gorvask.example/terms";
    // JSON: each chapter's lowest enemy scale.
    std::string CF_STUCK_CHAPTER;

    // No key changes these. The camera widens to _WITH_MAX once a skill has evolved.
    float CF_MIN_CAM_WIDTH = 2;
    float CF_MAX_CAM_WIDTH = 42;
    float CF_CAM_WIDTH_NORMAL_WAVE = 6.5f;
    float CF_CAM_WIDTH_NORMAL_WAVE_WITH_MAX = 8.5f;
    float CF_CAM_WIDTH_HUGE_WAVE = 7.5f;
    float CF_CAM_WIDTH_HUGE_WAVE_WITH_MAX = 9;
    float CF_CAM_WIDTH_BOSS_WAVE = 7.5f;
    float CF_CAM_WIDTH_BOSS_WAVE_WITH_MAX = 9;
    int CF_MAX_ENEMY_TYPE = 150;  // The size of each enemy's pool.
    bool ENABLE_UI_HITTED_EFFECT = true;

    // Runs. Times are in seconds.
    float CF_ENEMY_TIME_TO_HIT = 0.2f;
    float CF_HERO_IMMORTAL_AFTER_HIT = 0.2f;
    int CF_SHOW_SETTING_IN_GAME = 1;
    int CF_STORY_EVENT_STAMINA = 5;
    float CF_SHOW_BLESSING = 10;
    float CF_HERO_DECREASE_SPEED_ICE = 0.5f;
    float CF_KNOCKBACK_FORCE = 600;
    float CF_DECREASE_DIFFICULT_BY_LOSE = 0.2f;
    bool CF_TEST_ANIM_ENEMY = false;
    int CF_BOSS_RAID_DROP_MULTIPLIER = 1;
    float CF_MAX_COOLDOWN_REDUCTION_RATE = 0.75f;

    // Patrol.
    int CF_MAX_PATROL_DEPLOY = 4;
    float CF_PATROL_RATE_EACH_STAR = 0.1f;
    float CF_PATROL_RATE_EACH_RARITY = 0.1f;

    // Event battles.
    int CF_EVENT_STAMINA = 10;
    int CF_EVENT_STAMINA_EASY = 5;
    int CF_EVENT_STAMINA_NORMAL = 10;
    int CF_EVENT_STAMINA_HARD = 15;
    int CF_MIN_EVENT_TOKEN_BOSS = 1;
    int CF_MAX_EVENT_TOKEN_BOSS = 2;
    int CF_MIN_EVENT_TOKEN_MINIBOSS = 1;
    int CF_MAX_EVENT_TOKEN_MINIBOSS = 2;

    // Revives offered beyond the hero's free ones, and the share of health they restore.
    int CF_SAVE_ME_STORYMODE_MAX = 1;
    int CF_SAVE_ME_QUARROW_MAX = 1;
    int CF_SAVE_ME_CHALLENGE_MAX = 1;
    float CF_SAVE_ME_HP_RATIO = 1;

    // What the surprise present may drop in one run.
    int CF_SANTA_MAX_RUBY = 100;
    int CF_SANTA_MAX_EQUIPMENT = 5;

    // Endless runs.
    int CF_GOLD_PER_ROUND_ENDLESS = 500;
    int CF_ROUND_PER_EQUIPMENT_ENDLESS = 5;
    int CF_ENDLESS_STAMINA = 10;
    float CF_ENDLESS_SWAP_HERO_CD = 20;
    int CF_PICK_MAP_ENDLESS_RATE = 30;
    bool CF_MAGNET_ITEMS_WHEN_KILL_BOSS = true;
    int CF_SAVE_ME_ENDLESS_MAX = 3;

    // Defense.
    int CF_MAX_PERK_PER_SELECT_DEFEND_EVENT = 1;
    float CF_DEFENSE_SPEED_MULTIPLIER = 0.5f;
    float CF_DEFENSE_SCALE_SPEED_EASY = 1;
    float CF_DEFENSE_SCALE_SPEED_NORMAL = 1;
    float CF_DEFENSE_SCALE_SPEED_HARD = 1;

    // The daily challenge.
    float CF_DAILY_CHALLENGE_HERO_ATK_UP = 0.3f;
    float CF_DAILY_CHALLENGE_ENEMY_SHIELD = 0.5f;
    float CF_DAILY_CHALLENGE_ENEMY_EXPLODE = 0.2f;
    DailyChallengeChestRule CF_DAILY_CHALLENGE_CHEST_RULE = DailyChallengeChestRule::Round;
    int CF_DAILY_CHALLENGE_MAX_PLAY = 10;

    // In defense, standing still hurts.
    float CF_DEFENSE_IDLE_MAX_TIME = 2;
    float CF_DEFENSE_IDLE_DMG_TIME = 1;
    float CF_DEFENSE_IDLE_DMG_RATIO = 0.01f;
    bool CF_DEFENSE_IDLE_LOWER_HP_KILL = true;

    // Traps.
    float CF_DURATION_TRAP_BLACKHOLE = 5;
    float CF_TIME_EFFECT_TRAP_SCARECROW = 5;
    float CF_TIME_EFFECT_TRAP_THORNVINES = 5;
    float CF_TIME_EFFECT_TRAP_HYPNO_SHROOM = 5;
    float CF_TIME_EFFECT_TRAP_HANDCUFF = 5;
    float CF_BASE_DMG_TRAP_SPIKE = 10;

    // What watching an ad can earn, and from when.
    bool CF_SEASON_EVENT_RECHECKIN_AD = true;
    bool CF_SEASON_EVENT_EASY_QUEST_SKIP_AD = true;
    bool CF_DAILY_QUEST_RECLAIM_AD = true;
    bool CF_WEEKLY_QUEST_RECLAIM_AD = true;
    bool CF_BEGINNER_QUEST_RECLAIM_AD = true;
    bool CF_BP_RECLAIM_AD = true;
    bool CF_GF_RECLAIM_AD = true;
    bool CF_CLAIM_WEAPON_S_AD = true;
    int CF_CLAIM_WEAPON_S_AD_TIME = 50;
    int CF_UNLOCK_CLAIM_WEAPON_S_AD_CHAPTER = 2;
    int CF_UNLOCK_CLAIM_WEAPON_S_AD_LEVEL = 1;
    bool CF_ENABLE_HERO_FOR_HIRE = true;
    bool CF_ENABLE_AD_HERO_OFFER = true;
    int CF_UNLOCK_OFFER_AD_HERO_CHAPTER = 1;
    int CF_UNLOCK_OFFER_AD_HERO_LEVEL = 1;
    int CF_UNLOCK_HIRE_HERO_CHAPTER = 1;
    int CF_UNLOCK_HIRE_HERO_LEVEL = 1;

    // How waves are thinned on weak devices.
    float CF_LOW_DEVICE_GROUPS_SPAWN_RATE = 0.7f;
    float CF_LOW_DEVICE_LIMIT_ENEMY_RATE = 0.7f;
    float CF_LOW_DEVICE_DELTA_TIME_RATE = 1;
    int CF_MINIMUM_GROUPS_SPAWN = 1;
    int CF_MINIMUM_LIMIT_ENEMIES = 1;
    float CF_MINIMUM_DELTA_TIME = 0.01f;
};
