#pragma once

#include <string_view>

// The board game's die.
namespace MonopolyUtils {

// The chances of the faces 1 to 6, as "mini_game_monopoly_dice_rate" gives them.
inline constexpr std::string_view dice_number_rate_default = "0.4|0.3|0.2|0.05|0.03|0.02";

// A face from 1 to 6 by the configured chances, each cut to a whole percentage. A list that does not parse, or runs
// out before the draw, gives 1.
int GetRandomDiceNumber();
// The same draw on a given rate list and a given draw from 1 to 100.
int DiceFace(std::string_view rates, int draw);

}  // namespace MonopolyUtils
