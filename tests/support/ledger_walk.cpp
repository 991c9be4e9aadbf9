/*
 * Keeps the steps in a function-local static, built on first use, so initialisers in other files
 * can add theirs in whatever order they run.
 */
#include "support/ledger_walk.h"

namespace {

std::vector<WalkStep>& Registry() {
    static std::vector<WalkStep> steps;
    return steps;
}

}  // namespace

bool AddWalkSteps(std::vector<WalkStep> steps) {
    for (WalkStep& step : steps) Registry().push_back(std::move(step));
    return true;
}

const std::vector<WalkStep>& WalkSteps() {
    return Registry();
}
