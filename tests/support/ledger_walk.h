#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/rewards/base_response.h"
#include "data/rewards/base_reward_data.h"
#include "engine/core/random.h"

// A seeded random walk through the rules engine that checks the books after every step: no balance below zero, a
// refused operation changes nothing, every item shown as granted is stored, and a restart gives back the same state.
//
// Each topic of the rules adds its own operations from its own test file:
//
//     const bool kAdded = AddWalkSteps({{"upgrade gear", [](RandomStream& random) {
//         return WalkOutcome::Of(OfflineLogic::DoUpgradeEquipment(...));
//     }}});
//
// `prepare` runs once before the walk, to store the rows that the steps need.
struct WalkOutcome {
    bool refused = false;
    Shared<BaseRewardData> granted;

    static WalkOutcome Of(const BaseResponse& answer) { return {.refused = answer.success == 0}; }
    template <class Response>
        requires requires(Response response) { response.data; }
    static WalkOutcome Of(const Response& answer) {
        WalkOutcome outcome{.refused = answer.success == 0};
        if constexpr (std::is_convertible_v<decltype(answer.data), Shared<BaseRewardData>>)
            outcome.granted = answer.data;
        return outcome;
    }
};

struct WalkStep {
    std::string name;
    std::function<WalkOutcome(RandomStream&)> run;
    std::function<void()> prepare;
};

// For a namespace-scope initialiser; answers true.
bool AddWalkSteps(std::vector<WalkStep> steps);
const std::vector<WalkStep>& WalkSteps();
