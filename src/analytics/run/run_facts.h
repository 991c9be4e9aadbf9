#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/enums/game_mode.h"
#include "data/enums/time_mode.h"

// What the run reports read of a run, gathered at the moment of the report (RunFactsReader::Read). The reports
// themselves only format these.
struct RunFacts {
    struct Perk {
        std::string nameCode;
        int stacks = 0;
    };
    struct Item {
        std::string nameCode;
        int level = 0;
        int rarity = 0;
    };
    // Health, damage, crit damage, cooldown reduction, move speed, crit chance: in that order.
    using Stats = std::array<float, 6>;
    struct Hero {
        std::string nameCode;
        int level = 0;
    };
    struct PlayCount {
        int plays = 0, wins = 0, losses = 0;
    };

    GameMode mode = GameMode::StoryMode;
    PlayType playType = PlayType::Standard;
    EventDifficult eventDifficult = EventDifficult::Normal;
    int world = 1;
    std::string runId;
    int runLevel = 1;
    int revives = 0;  // every revive of the run, the free ones included
    Hero runHero;     // the hero the run was started with, whoever leads now
    int accountLevel = 1;

    // The scene's clock, in seconds of run time; the planned length is 0 until known.
    float timer = 0;
    float totalMapTime = 0;
    TimeMode timeMode = TimeMode::None;
    std::string mapName;  // of the loaded map, as its template is named

    // The rounds: zones of the room, or in a boss raid its bosses, of which `currentRound` are behind.
    int currentRound = 0;
    int roundCount = 0;
    // In a boss raid, whether the round controller is one that lists its bosses.
    bool isBossRaidController = false;
    bool bossFight = false;
    float bossHp = 0;      // of the bosses fought now
    float bossFullHp = 0;  // the same bosses' configured health
    float secondsSinceBossAppeared = 0;
    std::vector<float> bossFightTimes;

    // The leader hero: its base record's name and level, and its stats at the start, at most and now.
    Hero hero;
    Stats statStart{}, statMax{}, statEnd{};
    float liveMoveSpeed = 0;
    std::array<std::optional<Item>, 6> equipment;  // weapon, armor, helmet, gloves, belt, boots
    std::vector<Perk> activePerks, passivePerks;
    std::vector<std::string> perkTrackIds;  // of the owned weapon and active perks that are tracked, in pick order
    std::vector<Hero> party;                // of an endless run, leader first

    float dmgReceived = 0, dmgCaused = 0;
    int kills = 0;
    int claimAllPerkByAd = 0, rerollByAd = 0, luckyWheelSpins = 0, revivesByAd = 0;
    bool canUseSpeedUp = false, speedUpAdWatched = false;
    int magnetBlessing = 0;
    int rerollRuby = 0, reviveRuby = 0;
    PlayCount playCount;  // of this mode and world, or of endless runs
};
