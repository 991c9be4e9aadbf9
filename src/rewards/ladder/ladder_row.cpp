/*
 * Colours a rung's badge by progress, hides or shows a track's holder, and works out where a
 * ladder's scroll should stand.
 */
#include "rewards/ladder/ladder_row.h"

#include <algorithm>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/theme.h"
#include "rewards/ladder/ladder_cell.h"

void LadderRow::ShowBadge(std::string_view text, LadderBadge badge) {
    txtLevel->SetText(std::string(text));
    switch (badge) {
        case LadderBadge::Reached:
            imgLevel->SetColor(kit::palette::kGold);
            break;
        case LadderBadge::Next:
            imgLevel->SetColor(Color::Hex(0x3f7fe0));
            break;
        case LadderBadge::Ahead:
            imgLevel->SetColor(Color::Hex(0x6d7a99) * Color{0.8f, 0.8f, 0.8f, 1});
            break;
    }
}

void LadderRow::ShowTrack(int track, bool present) {
    holders[track]->SetActive(present);
}

namespace LadderLayout {

// With 30 rungs, focus 12 looks on to 13 and gives 1 - 13/30, about 0.57. Focus 25 of 26 would
// give 1 - 27/26, below zero, so it stops at 0, the bottom. An empty ladder stays at the top.
float ScrollTarget(int focus, int rungs) {
    if (rungs <= 0) return 1;
    const int ahead = focus > 20 ? focus + 2 : focus > 10 ? focus + 1 : focus;
    return std::max(0.0f, 1 - static_cast<float>(ahead) / static_cast<float>(rungs));
}

}  // namespace LadderLayout
