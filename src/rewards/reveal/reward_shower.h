#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "rewards/reveal/open_next_action.h"

struct BaseRewardData;
struct ChestResultData;
struct DBPlayerHero;

// Reveals a granted reward after a claim, a purchase or a run: the chest reveal first, then the account's level-up,
// then the heroes that the reward unlocked, each after the one before has closed. The caller acts on the answer.
class RewardShower {
public:
    explicit RewardShower(Shared<BaseRewardData> reward, bool noGoToChest = false)
        : data(std::move(reward)), disableGoToChest(noGoToChest) {}

    Shared<BaseRewardData> data;
    // Carried for the caller; the reveal calls neither.
    Action<OpenNextAction> FinishAction;
    Action<> ClickReplayAction;
    bool disableGoToChest = false;
    // Skips the chest reveal.
    bool disableChest = false;
    // The chest that opens in the reveal; none when empty.
    std::string animChest;

    bool ForceCheckFeatures() const { return forceCheckFeatures; }
    void SetForceCheckFeatures(bool force) { forceCheckFeatures = force; }

    static Shared<ChestResultData> GetChestResultData(const BaseRewardData& reward);
    // The chest reveal's answer, or None without one. An error in a step fails the task with it.
    Task<OpenNextAction> ShowReward(bool showAllItem = false) const;

    // The popup of the heroes that a reward unlocked: loadout shows them, and registers how before main.
    using HeroUnlock = Task<bool> (*)(std::vector<Shared<DBPlayerHero>> heroes);
    static void SetHeroUnlock(HeroUnlock show);

private:
    static Task<OpenNextAction> Reveal(RewardShower shower, bool showAllItem);

    // Asks the home screen to look at newly unlocked features once the chest reveal closes.
    bool forceCheckFeatures = false;
};
