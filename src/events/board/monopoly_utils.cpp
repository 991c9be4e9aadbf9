/*
 * Turns a text list of chances into a die's face: GetRandomDiceNumber supplies the configured list
 * and a random draw, and DiceFace gives the same face for the same two inputs.
 */
#include "events/board/monopoly_utils.h"

#include <charconv>
#include <string>

#include "data/config/config_values.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "foundation/util/string_utils.h"

namespace MonopolyUtils {

int GetRandomDiceNumber() {
    const std::string rates = DBHelper::GetConfigString("mini_game_monopoly_dice_rate", dice_number_rate_default);
    return DiceFace(rates, Random::Range(1, 101));
}

int DiceFace(std::string_view rates, int draw) {
    const std::vector<std::string> entries = StringUtils::Split(std::string(rates), '|');
    int total = 0;
    for (int face = 1; face <= 6; ++face) {
        if (face > std::ssize(entries)) break;
        const std::string& entry = entries[face - 1];
        float chance = 0;
        const auto [end, error] = std::from_chars(entry.data(), entry.data() + entry.size(), chance);
        // Comparing the end also refuses an entry with something after its number, such as "0.3x".
        if (error != std::errc() || end != entry.data() + entry.size()) {
            Log::Error("the die's rate \"{}\" is not a number", entry);
            return 1;
        }
        const int previous = total;
        total += static_cast<int>(chance * 100);
        // Each face owns the draws just above the previous total up to its own. With "0.4|0.3|..."
        // face 1 takes 1 to 40 and face 2 takes 41 to 70, so a draw of 55 gives 2.
        if (previous < draw && total >= draw) return face;
    }
    if (std::ssize(entries) < 6) Log::Error("the die's rates \"{}\" end before the draw {}", rates, draw);
    return 1;
}

}  // namespace MonopolyUtils
