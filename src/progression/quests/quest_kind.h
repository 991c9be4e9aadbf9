#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/enums/game_feature.h"
#include "data/quests/quest_rows.h"
#include "rules/frame/operation.h"

// Where a quest row's go-to button leads, by the counter that it tests.
struct QuestGoTo {
    const char* variable;
    GameFeature feature;
};

// What tells the three tabs of the quest popup apart: the daily quests, the weekly quests and the lifetime
// achievements. The panel, its rows and its token chests are one mechanism over this table; a kind without a token
// icon has no token bar and no chests, one without a countdown never ends, one without a second claim offers no ad.
struct QuestKind {
    int tab;
    const char* title;          // the tab's caption and the popup's title while it shows
    const char* descPrefix;     // followed by the counter's name: the row's text, with the goal as {0}
    const char* tokenIcon;      // the picture of the tokens that open the chests
    const char* tokenVariable;  // the counter that the chests test
    // The rows that the tab shows, in table order: the lifetime ladders give the lowest unclaimed stage of each.
    std::vector<Shared<QuestRow>> (*quests)();
    std::vector<Shared<QuestRow>> (*chests)();
    int (*count)(const std::string& variable);
    bool (*isCompleted)(const std::string& questId);
    bool (*isClaimed)(const std::string& questId);
    bool (*isReclaimed)(const std::string& questId);
    bool (*reclaimOn)();
    const char* adPlacement;
    BaseRewardResponse (*claim)(const std::string& questId);
    BaseRewardResponse (*reclaim)(const std::string& questId);
    BaseRewardResponse (*claimChest)(const std::string& questId);
    int (*tokens)();
    double (*secondsLeft)();
    bool (*hasUnclaim)();
    std::span<const QuestGoTo> goTo;

    bool HasChests() const { return tokenIcon != nullptr; }
    bool OffersReclaim() const { return isReclaimed && reclaimOn(); }
    // None for a counter that leads nowhere.
    GameFeature GoToFeature(const std::string& variable) const;
};

namespace QuestKinds {

extern const QuestKind Daily;
extern const QuestKind Weekly;
extern const QuestKind Achievement;

// In the order of the popup's tabs.
std::span<const QuestKind* const> All();

}  // namespace QuestKinds
