#pragma once

#include <algorithm>
#include <iterator>
#include <list>
#include <vector>

#include "engine/core/random.h"

namespace MyUtils {

// Copies every pair, replacing the values of keys already there.
template <class Map>
void AddRange(Map& map, const Map& toAdd) {
    for (const auto& [key, value] : toAdd) map[key] = value;
}
template <class Map>
void AddRangeOverride(Map& map, const Map& toAdd) {
    AddRange(map, toAdd);
}
template <class Map>
void AddRangeNewOnly(Map& map, const Map& toAdd) {
    for (const auto& [key, value] : toAdd) map.try_emplace(key, value);
}

// Swaps each element with one drawn from the whole list: the shuffle behind the perk offers.
template <class T>
void MixRandom(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (T& element : list) std::swap(element, list[Random::Range(0, count)]);
}

}  // namespace MyUtils

template <class Map, class Key>
typename Map::mapped_type GetOrDefault(const Map& map, const Key& key, typename Map::mapped_type defaultValue = {}) {
    const auto found = map.find(key);
    return found == map.end() ? defaultValue : found->second;
}

template <class List>
std::vector<typename List::value_type> TakeLast(const List& list, int count) {
    return {std::prev(list.end(), std::clamp<std::ptrdiff_t>(count, 0, std::ssize(list))), list.end()};
}

// In place of std::stable_sort, whose buffer our standard library deprecates and our compiler then reports.
template <class T, class Before>
void StableSort(std::vector<T>& items, Before before) {
    std::list<T> sorted(std::make_move_iterator(items.begin()), std::make_move_iterator(items.end()));
    sorted.sort(before);
    std::ranges::move(sorted, items.begin());
}
