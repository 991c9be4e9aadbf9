#pragma once

#include <string>

#include "engine/reflect/ordered_map.h"

// How many the player holds of each kind and rarity, under MergeKey.
using MergeCounts = OrderedMap<std::string, int>;

// The orderings that gear and stones share. Each is negative when `a` comes first.
namespace ItemOrder {

inline int Ascending(const auto& a, const auto& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}
inline int Descending(const auto& a, const auto& b) {
    return Ascending(b, a);
}

// "oldsword_2"
std::string MergeKey(const std::string& nameCode, int rarity);

// The most plentiful first, then the rarest, then by name code.
template <class Item>
int ForMerging(const Item& a, const Item& b, const MergeCounts& counts) {
    const auto held = [&](const Item& item) { return counts.GetOr(MergeKey(item.m_NameCode, item.m_Rarity)); };
    if (const int order = Descending(held(a), held(b))) return order;
    if (const int order = Descending(a.m_Rarity, b.m_Rarity)) return order;
    return Ascending(a.m_NameCode, b.m_NameCode);
}

}  // namespace ItemOrder
