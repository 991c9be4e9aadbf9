/*
 * Holds the table that ties each plain counter to its reward kind, and the merging and scaling
 * built on it. Counters are handled by walking the table, maps by ForEachMap, so neither operation
 * names the fields one by one.
 */
#include "data/rewards/reward_amounts.h"

#include <algorithm>

namespace {

// A counter without a row here is neither merged, scaled nor found by kind. Kind and field names
// can differ: health_kit stands for healthKit, and event_pieces for puzzle_piece.
constexpr RewardCounter kCounters[] = {
    {RewardType::exp, &RewardAmounts::exp},
    {RewardType::gold, &RewardAmounts::gold},
    {RewardType::ruby, &RewardAmounts::ruby},
    {RewardType::revive, &RewardAmounts::revive},
    {RewardType::stamina, &RewardAmounts::stamina},
    {RewardType::hero_material, &RewardAmounts::hero_material},
    {RewardType::trophy, &RewardAmounts::trophy},
    {RewardType::health_kit, &RewardAmounts::healthKit},
    {RewardType::medal, &RewardAmounts::medal},
    {RewardType::bp_token, &RewardAmounts::bp_token},
    {RewardType::skin_button, &RewardAmounts::skin_button},
    {RewardType::event_item, &RewardAmounts::event_item},
    {RewardType::event_pieces, &RewardAmounts::puzzle_piece},
    {RewardType::spin, &RewardAmounts::spin},
    {RewardType::challenge_token, &RewardAmounts::challenge_token},
    {RewardType::rune, &RewardAmounts::rune},
    {RewardType::daily_quest_token, &RewardAmounts::daily_quest_token},
    {RewardType::weekly_quest_token, &RewardAmounts::weekly_quest_token},
    {RewardType::season_event_token, &RewardAmounts::season_event_token},
    {RewardType::season_event_coin, &RewardAmounts::season_event_coin},
    {RewardType::remove_ads, &RewardAmounts::remove_ads},
    {RewardType::mini_event_monopoly_token, &RewardAmounts::mini_event_monopoly_token},
    {RewardType::mini_event_monopoly_elective_dice, &RewardAmounts::mini_event_monopoly_elective_dice},
    {RewardType::mini_event_whackamole_token, &RewardAmounts::mini_event_whackamole_token},
};

}  // namespace

// The span views a static table, so it stays valid for the whole run.
std::span<const RewardCounter> RewardCounters() {
    return kCounters;
}

// For event_pieces this gives the puzzle_piece member; for shard, which is kept in a map, it gives
// null. Check for null before applying the result to an object.
int RewardAmounts::* FindRewardCounter(RewardType type) {
    const auto counter = std::ranges::find(kCounters, type, &RewardCounter::type);
    return counter == std::end(kCounters) ? nullptr : counter->field;
}

void RewardAmounts::AddAmounts(const RewardAmounts& other) {
    for (const RewardCounter& counter : kCounters) {
        if (counter.type != RewardType::bp_token) Add(this->*counter.field, other.*counter.field);
    }
    // Equal keys are summed and new ones created: {a: 2} merged with {a: 3, b: 1} becomes {a: 5,
    // b: 1}.
    ForEachMap([](auto& map, const auto& add) { AddDict(map, add); }, *this, other);
}

// `except` is compared with counters only. The maps are scaled in any case, so naming a kind such
// as shard there has no effect.
void RewardAmounts::Scale(int factor, std::initializer_list<RewardType> except) {
    for (const RewardCounter& counter : kCounters) {
        if (std::ranges::count(except, counter.type) == 0) Multiply(this->*counter.field, factor);
    }
    ForEachMap([factor](auto& map) { MultipleDict(map, factor); }, *this);
}
