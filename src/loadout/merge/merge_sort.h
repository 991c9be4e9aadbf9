#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A plain merge sort for orders that are not strict weak orders, such as the merge grids' rules, where two
// items may tie although a third sorts between them. Whatever `compare` answers, every item stays in the list exactly
// once and nothing is read out of range; items that compare equal keep their order. `compare` is negative when its
// first argument comes first.
template <class T, class Compare>
void MergeSort(std::vector<T>& items, Compare compare) {
    const std::size_t count = items.size();
    if (count < 2) return;
    std::vector<T> buffer(count);
    // Bottom up: no recursion however long the list.
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t low = 0; low < count; low += 2 * width) {
            const std::size_t middle = std::min(low + width, count);
            const std::size_t high = std::min(low + 2 * width, count);
            std::size_t left = low, right = middle, out = low;
            while (left < middle && right < high)
                buffer[out++] =
                    compare(items[right], items[left]) < 0 ? std::move(items[right++]) : std::move(items[left++]);
            while (left < middle) buffer[out++] = std::move(items[left++]);
            while (right < high) buffer[out++] = std::move(items[right++]);
        }
        items.swap(buffer);
    }
}
