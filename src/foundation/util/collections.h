#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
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

// A plain bottom-up merge sort, in place of std::stable_sort, which is undefined for an order that is not a strict
// weak order (and whose buffer our standard library deprecates). Whatever `before` answers, even for a tie that a third
// item breaks or an order that goes round in a circle, every item stays in the list exactly once and nothing is read
// out of range; items that neither comes before keep their order.
template <class T, class Before>
void StableSort(std::vector<T>& items, Before before) {
    const std::size_t count = items.size();
    if (count < 2) return;
    std::vector<T> merged;
    merged.reserve(count);
    for (std::size_t width = 1; width < count; width *= 2) {
        merged.clear();
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count), high = std::min(low + 2 * width, count);
            std::size_t left = low, right = middle;
            while (left < middle && right < high)
                merged.push_back(std::move(before(items[right], items[left]) ? items[right++] : items[left++]));
            while (left < middle) merged.push_back(std::move(items[left++]));
            while (right < high) merged.push_back(std::move(items[right++]));
        }
        items.swap(merged);
    }
}
