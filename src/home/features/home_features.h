#pragma once

#include <span>
#include <string_view>

#include "data/enums/game_feature.h"

class Node;
class SceneHome;

// The feature buttons around the Battle tab, one row for each feature that the game has: its button, picture and
// caption, the side it stands on, whether it shows beyond its unlock, what lights its badge and what a press does. A
// feature without a row has no button. The automatic popups that a refresh may open
// stand in the badge step of their row, as the status refreshes have side effects.
struct HomeFeature {
    enum class Side { Left, Right };

    GameFeature feature;
    std::string_view button;
    std::string_view icon;
    std::string_view caption;
    Side side;
    // Shown by the unlock rule itself, as nothing stores this feature's unlock.
    bool byRule = false;
    // Beyond the unlock, which every row needs; none shows it whenever the feature is unlocked.
    bool (*visible)() = nullptr;
    // Recomputes the badge, and may open the feature's popup by itself.
    bool (*badge)(SceneHome& home) = nullptr;
    // A badge that rolls the feature's day over is recomputed only on the server's time, fetched first when unknown.
    bool badgeNeedsServerTime = false;
    // The badge's refresh runs also while the feature is locked, for the day it rolls over.
    bool badgeWhileLocked = false;
    // The badge's refresh shows or hides the button first; a hidden one is not lit, though its step still runs.
    bool badgeShows = false;
    void (*press)(SceneHome& home) = nullptr;
    // Adds what the feature shows on its button beyond the picture and the caption.
    void (*decorate)(Node& button) = nullptr;
};

namespace HomeFeatures {

std::span<const HomeFeature> All();
// The order in which the badges are refreshed, those on the server's time last; the growth fund's, in the offer
// column, among them.
std::span<const GameFeature> BadgeOrder();
// None for a feature that has no button.
const HomeFeature* Find(GameFeature feature);
// A tab's or a button's feature that the game has: the other tabs answer "coming soon".
bool IsBuilt(GameFeature feature);

}  // namespace HomeFeatures
