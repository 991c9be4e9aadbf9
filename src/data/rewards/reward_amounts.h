#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/rewards/reward_type.h"
#include "engine/core/math.h"
#include "engine/reflect/ordered_map.h"

// The counted part of a reward: what a bundle that is promised and the receipt of its grant have in common.
struct RewardAmounts {
    int exp = 0;
    int gold = 0;
    int ruby = 0;
    int revive = 0;
    int stamina = 0;
    int hero_material = 0;
    int trophy = 0;
    int healthKit = 0;
    int medal = 0;
    int bp_token = 0;
    int skin_button = 0;
    int event_item = 0;
    int puzzle_piece = 0;
    int spin = 0;
    int challenge_token = 0;
    int rune = 0;
    int daily_quest_token = 0;
    int weekly_quest_token = 0;
    int season_event_token = 0;
    int season_event_coin = 0;
    int remove_ads = 0;
    int mini_event_monopoly_token = 0;
    int mini_event_monopoly_elective_dice = 0;
    int mini_event_whackamole_token = 0;

    OrderedMap<std::string, int> keys;  // by key kind
    OrderedMap<std::string, int> skins;
    OrderedMap<std::string, float> bp_boost;  // by stat name
    OrderedMap<std::string, int> shards;      // by hero; "random" is drawn when granted
    OrderedMap<std::string, int> material;    // likewise
    OrderedMap<int, int> element;
    OrderedMap<std::string, int> heroes;

    template <class Key, class Value>
    static void AddDict(OrderedMap<Key, Value>& source, const OrderedMap<Key, Value>& add) {
        for (const auto& [key, value] : add) Add(source[key], value);
    }
    template <class Key, class Value>
    static void MultipleDict(OrderedMap<Key, Value>& map, int factor) {
        for (auto& entry : map) Multiply(entry.second, factor);
    }

    bool operator==(const RewardAmounts&) const = default;

protected:
    // Calls `visit` once for each kind of map, with that map of every one of `amounts`, in the order in which bundles
    // merge them.
    template <class Visit, class... Amounts>
    static void ForEachMap(Visit visit, Amounts&... amounts) {
        visit(amounts.shards...);
        visit(amounts.material...);
        visit(amounts.element...);
        visit(amounts.bp_boost...);
        visit(amounts.keys...);
        visit(amounts.skins...);
        visit(amounts.heroes...);
    }

    // Battle-pass tokens are not merged: they keep the value that they have here.
    void AddAmounts(const RewardAmounts& other);
    void Scale(int factor, std::initializer_list<RewardType> except);

    // Counts stop at the ends of their range, so that a huge reward never turns into a loss.
    static void Add(int& count, int more) { count = TruncateToInt(static_cast<double>(count) + more); }
    static void Multiply(int& count, int factor) { count = TruncateToInt(static_cast<double>(count) * factor); }
    static void Add(float& value, float more) { value += more; }
    static void Multiply(float& value, int factor) { value *= static_cast<float>(factor); }

    // `more` is taken by value because it may be the list itself.
    template <class Item>
    static void Append(std::vector<Item>& items, std::vector<Item> more, int times = 1) {
        for (int i = 0; i < times; ++i) items.insert(items.end(), more.begin(), more.end());
    }
};

// One counter of RewardAmounts, and the kind of reward that shows it.
struct RewardCounter {
    RewardType type;
    int RewardAmounts::* field;
};

std::span<const RewardCounter> RewardCounters();
// Null for a kind that is not a plain count.
int RewardAmounts::* FindRewardCounter(RewardType type);
