#pragma once

#include <algorithm>
#include <vector>

// The saved records keep their sets as lists, in the order in which the entries came.
namespace IdList {

template <class Id>
bool Has(const std::vector<Id>& list, const Id& id) {
    return std::ranges::find(list, id) != list.end();
}

template <class Id>
void AddOnce(std::vector<Id>& list, const Id& id) {
    if (!Has(list, id)) list.push_back(id);
}

}  // namespace IdList
