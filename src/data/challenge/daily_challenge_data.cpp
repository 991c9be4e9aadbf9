/*
 * Rolls the daily challenge's rules and map, and records which chests were opened.
 */
#include "data/challenge/daily_challenge_data.h"

#include <algorithm>

#include "engine/core/random.h"

namespace {

constexpr int kMaps = 7;

// Any member but the first, which is None.
template <class Rule>
Rule DrawRule() {
    const std::vector<Rule> rules = EnumValues<Rule>();
    // The upper bound is exclusive: three members give index 1 or 2, and None at 0 is not drawn.
    return rules[Random::Range(1, static_cast<int>(rules.size()))];
}

template <class Rule>
bool IsRule(Rule rule) {
    return rule != Rule::None && IsEnumMember(rule);
}

}  // namespace

// A default record fails, since both its rules are None, although its map is already 1.
bool DailyChallengeData::Validate() const {
    return IsRule(advantage) && IsRule(disadvantage) && challenge_map > 0;
}

void DailyChallengeData::ResetData() {
    *this = {};
    advantage = DrawRule<DailyChallengeAdvantage>();
    disadvantage = DrawRule<DailyChallengeDisadvantage>();
    challenge_map = Random::Range(1, kMaps + 1);
}

bool DailyChallengeData::OpenChest(int number) {
    if (std::ranges::count(list_chest_claimed, number) > 0) return false;
    list_chest_claimed.push_back(number);
    return true;
}
