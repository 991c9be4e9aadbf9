#pragma once

#include <algorithm>
#include <vector>

#include "data/enums/item_rarity.h"
#include "foundation/util/collections.h"

// One row of a chance table: a weight, and the rewards that share it.
template <class T>
struct GachaRate {
    float rate = 0;
    ItemRarity itemRarity = ItemRarity::Common;
    std::vector<T> rewards;
};

// The rewards of the row with exactly this rate, which is added when there is none.
template <class T>
std::vector<T>& RewardsAtRate(std::vector<GachaRate<T>>& table, float rate) {
    const auto row = std::ranges::find(table, rate, &GachaRate<T>::rate);
    return (row != table.end() ? *row : table.emplace_back(GachaRate<T>{.rate = rate})).rewards;
}

// Rarest first, which is the order that the rolls walk.
template <class T>
void SortByRate(std::vector<GachaRate<T>>& table) {
    StableSort(table, [](const GachaRate<T>& a, const GachaRate<T>& b) { return a.rate < b.rate; });
}
