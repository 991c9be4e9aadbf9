/*
 * Collects the rise per step between figures `span` apart, sorts these rises and takes the middle
 * of them.
 */
#include "playtest/memory_trend.h"

#include <algorithm>
#include <vector>

double MedianRise(std::span<const double> figures, size_t span) {
    std::vector<double> rises;
    for (size_t index = span; index < figures.size(); ++index)
        rises.push_back((figures[index] - figures[index - span]) / static_cast<double>(span));
    std::ranges::sort(rises);
    // Rises of 1, 2, 3 and 10 give a middle of 2 and so (2 + 3) / 2 = 2.5; the 10 has no pull.
    const size_t middle = rises.size() / 2;
    return rises.size() % 2 ? rises[middle] : (rises[middle - 1] + rises[middle]) / 2;
}
