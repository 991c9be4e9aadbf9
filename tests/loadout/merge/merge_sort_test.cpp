/*
 * Runs MergeSort with an order that contradicts itself and with a proper one. The first may give
 * any sequence but must neither lose nor double an item; the second must come out sorted and
 * stable.
 */
#include "loadout/merge/merge_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

struct Piece {
    int rank;
    std::string name;
};

// Ties what a third one separates, and even goes round in a circle: no strict weak order.
int Cyclic(const Piece& a, const Piece& b) {
    if (a.rank == b.rank) return 0;
    // 0 goes before 1, 1 before 2, and 2 before 0, as (2 + 1) % 3 is 0.
    return (a.rank + 1) % 3 == b.rank ? -1 : 1;
}

TEST(MergeSortTest, KeepsEveryItemWhateverTheOrderAndSortsStablyWhenItCan) {
    std::vector<Piece> pieces;
    // The ranks repeat 0, 1, 2, while the names count up in input order and so record it for the
    // stability check.
    for (int i = 0; i < 500; ++i) pieces.push_back({(i * 7) % 3, std::to_string(i)});
    std::vector<Piece> cyclic = pieces;
    MergeSort(cyclic, Cyclic);
    ASSERT_EQ(cyclic.size(), pieces.size());
    auto names = [](std::vector<Piece> list) {
        std::vector<std::string> out;
        for (const Piece& piece : list) out.push_back(piece.name);
        std::ranges::sort(out);
        return out;
    };
    EXPECT_EQ(names(cyclic), names(pieces));

    std::vector<Piece> ordered = pieces;
    MergeSort(ordered, [](const Piece& a, const Piece& b) { return a.rank - b.rank; });
    EXPECT_TRUE(std::ranges::is_sorted(ordered, {}, &Piece::rank));
    for (size_t i = 1; i < ordered.size(); ++i)
        if (ordered[i - 1].rank == ordered[i].rank)
            EXPECT_LT(std::stoi(ordered[i - 1].name), std::stoi(ordered[i].name));
}

}  // namespace
