#pragma once

#include <span>
#include <string_view>

#include "data/enums/game_feature.h"

class Node;
class SceneHome;

// The feature buttons around the Battle tab, one row for each feature that the game has: its button, picture and
// caption, the side it stands on, when it shows, what a press does. A feature without a row has no button. What lights
// each badge is the home's own refresh of that feature (`SceneHome::CheckStatusFeature_...`), run in the order of
// the badge refresh.
struct HomeFeature {
    enum class Side { Left, Right };

    GameFeature feature;
    std::string_view button;
    std::string_view icon;
    std::string_view caption;
    Side side;
    // When the button shows, where that is more than the feature's unlock.
    bool (*visible)() = nullptr;
    void (SceneHome::*press)() = nullptr;
    // Adds what the feature shows on its button beyond the picture and the caption.
    void (*decorate)(Node& button) = nullptr;
};

namespace HomeFeatures {

std::span<const HomeFeature> All();
// None for a feature that has no button.
const HomeFeature* Find(GameFeature feature);
// The row's rule: its own, or the feature's unlock.
bool IsVisible(const HomeFeature& row);
// A tab's or a button's feature that the game has: the other tabs answer "coming soon".
bool IsBuilt(GameFeature feature);

}  // namespace HomeFeatures
