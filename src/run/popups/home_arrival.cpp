/*
 * Takes a run's return scene and home tab from the row of its game mode, and opens the home screen
 * with them.
 */
#include "run/popups/home_arrival.h"

#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/scenes/scene_config.h"

HomeArrival HomeArrivalFor(GameMode mode) {
    const ModeRow& row = ModeRows::Of(mode);
    return {std::string(row.scene), std::string(row.homeTab)};
}

void OpenHomeFromRun(const HomeArrival& arrival) {
    HomeScreen::Open(arrival.fromScene, arrival.tab);
}
