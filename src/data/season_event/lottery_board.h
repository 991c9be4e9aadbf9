#pragma once

#include <array>

// The season lottery's tickets, numbered row by row, and the lines across them: the rows are lines 0 to 4, the rising
// diagonal is 5, the columns are 6 to 10 and the falling diagonal is 11.
namespace LotteryBoard {

inline constexpr int kSide = 5;
inline constexpr int kSlots = kSide * kSide;
inline constexpr int kCentre = kSlots / 2;

inline constexpr int kRisingDiagonal = kSide;
inline constexpr int kFirstColumn = kRisingDiagonal + 1;
inline constexpr int kFallingDiagonal = kFirstColumn + kSide;
inline constexpr int kLines = kFallingDiagonal + 1;

constexpr int RowOf(int slot) {
    return slot / kSide;
}
constexpr int ColumnOf(int slot) {
    return kFirstColumn + slot % kSide;
}
constexpr bool IsDiagonal(int line) {
    return line == kRisingDiagonal || line == kFallingDiagonal;
}

constexpr std::array<int, kSide> SlotsOf(int line) {
    const auto run = [](int first, int step) {
        return std::array{first, first + step, first + 2 * step, first + 3 * step, first + 4 * step};
    };
    if (line == kRisingDiagonal) return run(kSide - 1, kSide - 1);
    if (line == kFallingDiagonal) return run(0, kSide + 1);
    return line < kFirstColumn ? run(line * kSide, 1) : run(line - kFirstColumn, kSide);
}

}  // namespace LotteryBoard
