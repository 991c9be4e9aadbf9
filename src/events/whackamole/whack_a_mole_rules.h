#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "data/mini_event/mini_event_types.h"
#include "engine/core/shared.h"

struct BaseRewardData;
struct DBMiniEventReward;
struct DBMiniEventWhackAMoleHole;
struct OfferData;

// The whack-a-mole game's configuration: the kinds of mole, their chance at each level, the time between spawns at
// each level, the score tiers and how often a game brings the special mole.
struct WhackAMoleConfig {
    std::map<MoleHoleType, Shared<DBMiniEventWhackAMoleHole>> dbMoleHoles;
    std::vector<std::vector<std::pair<MoleHoleType, double>>> levelSpawnRates;  // by level, in table order
    std::vector<double> spawnSpeeds;                                            // seconds, by level
    std::vector<Shared<DBMiniEventReward>> listReward;
    int matchesPerSpecialMole = 20;

    static WhackAMoleConfig Load();
    // The kind row of a level's draw from 1 to 100; at the last level of the rates only normal moles come.
    Shared<DBMiniEventWhackAMoleHole> GetRandomMoleByLevel(int level, int draw) const;
    Shared<DBMiniEventWhackAMoleHole> GetRandomMoleByLevel(int level) const;
    Shared<DBMiniEventWhackAMoleHole> Row(MoleHoleType type) const;
};

// One game's score, and the score changes that are still to fly to the score label, in order.
struct WhackAMoleScore {
    struct Change {
        std::string text;  // "+10", "-5" or "x2"
        int score = 0;     // the score after it
    };

    int currentScore = 0;
    std::deque<Change> pointFlyQueue;

    // The kind's points, never below 0; a gold mole then doubles the score.
    void AddMole(const DBMiniEventWhackAMoleHole& mole);
    void AddPoint(int point);
    void MultiplyPoint(int multiplier);
};

namespace WhackAMoleRules {

inline constexpr double kGameSeconds = 15;
inline constexpr int kHoleCount = 9;

// 0 below 5 s of play, 1 from 5 s, 2 from 10 s.
int GetCurrentLevel(double gameTimer);
// The level a hole shows its mole at: the field's level, clamped to 1 to 3.
int HoleLevel(int fieldLevel);
// The 21st, 41st... game of the event (counting this one), with the default period.
bool IsSpecialGame(int totalPlayTime, int matchesPerSpecialMole);
// The tier whose goal the score reaches and the next's it does not, or the last when it reaches that; none below all.
Shared<DBMiniEventReward> ChooseTier(const std::vector<Shared<DBMiniEventReward>>& tiers, int score);

// Pays for a game, token or advert, in one save with the mark that it has not yet been scored. False, with nothing
// paid, once the window has ended.
bool SpendPlay(bool byAd);
// A game paid for but never scored (the game was closed or killed) gives its play back.
bool RefundUnfinishedPlay();
// The end of a game: doubles the score with the x2 offer, grants its tier (an empty bundle without one), adds the
// kills to the event's progress and clears the mark of the paid game, in one save.
struct SmashResult {
    int score = 0;
    Shared<OfferData> bundle;
    Shared<BaseRewardData> reward;
};
SmashResult GetSmashPointReward(const WhackAMoleConfig& config, int score, int kills);
// The special mole's epic piece of equipment, granted and saved at once.
Shared<BaseRewardData> GetSpecialMoleReward();

}  // namespace WhackAMoleRules
