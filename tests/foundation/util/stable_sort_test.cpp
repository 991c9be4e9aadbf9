/*
 * Tests StableSort with a comparison that contradicts itself, with a proper one, with items that
 * can only be moved, and with lists of one item or none. Each Piece carries its starting position
 * as its name, which lets the checks see both lost items and the order among equal ranks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/util/collections.h"

namespace {

struct Piece {
    int rank;
    std::string name;
};

// Ties what a third one separates, and even goes round in a circle: no strict weak order.
bool Cyclic(const Piece& a, const Piece& b) {
    // 0 goes before 1, 1 before 2, and 2 before 0 again.
    return a.rank != b.rank && (a.rank + 1) % 3 == b.rank;
}

// Puts the names in one fixed order, so that two lists compare equal when they hold the same items
// in whatever order.
std::vector<std::string> SortedNames(const std::vector<Piece>& list) {
    std::vector<std::string> out;
    out.reserve(list.size());
    for (const Piece& piece : list) out.push_back(piece.name);
    std::ranges::sort(out);
    return out;
}

TEST(StableSortTest, KeepsEveryItemWhateverTheOrderAndSortsStablyWhenItCan) {
    std::vector<Piece> pieces;
    pieces.reserve(500);
    // The ranks run 0, 1, 2, 0 and so on, so each of them has many ties.
    for (int i = 0; i < 500; ++i) pieces.push_back({(i * 7) % 3, std::to_string(i)});
    std::vector<Piece> cyclic = pieces;
    StableSort(cyclic, Cyclic);
    ASSERT_EQ(cyclic.size(), pieces.size());
    // A circle has no right order, so the test asks only that no item is lost or doubled.
    EXPECT_EQ(SortedNames(cyclic), SortedNames(pieces));

    std::vector<Piece> ordered = pieces;
    StableSort(ordered, [](const Piece& a, const Piece& b) { return a.rank < b.rank; });
    EXPECT_TRUE(std::ranges::is_sorted(ordered, {}, &Piece::rank));
    // Among equal ranks the starting positions must still rise. They are compared as numbers,
    // since as text "10" comes before "9".
    for (size_t i = 1; i < ordered.size(); ++i)
        if (ordered[i - 1].rank == ordered[i].rank)
            EXPECT_LT(std::stoi(ordered[i - 1].name), std::stoi(ordered[i].name));
}

TEST(StableSortTest, SortsWhatCanOnlyBeMovedAndListsOfOneOrNone) {
    std::vector<std::unique_ptr<int>> values;
    // A unique_ptr cannot be copied, so this compiles only if the sort moves its items.
    for (const int value : {5, 3, 9, 1, 7}) values.push_back(std::make_unique<int>(value));
    StableSort(values, [](const auto& a, const auto& b) { return *a < *b; });
    std::vector<int> read;
    read.reserve(values.size());
    for (const auto& value : values) read.push_back(*value);
    EXPECT_EQ(read, (std::vector<int>{1, 3, 5, 7, 9}));

    std::vector<int> none, one{4};
    StableSort(none, std::less<>());
    StableSort(one, std::less<>());
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{4});
}

}  // namespace
