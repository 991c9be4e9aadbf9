#pragma once

#include <string>

// What one launch of the app keeps between its visits home, for as long as the process lives. Home reads it on
// arrival; the scenes that lead home say where the player comes from, and a run counts down the ad rewards' nudges.
struct HomeLaunch {
    // Where the player came from, and the view asked for on arrival ("trials", "daily_challenge", "daily_event",
    // "event"; empty for none). Both outlive the scene.
    std::string FROM_SCENE;
    std::string TO_TAB;
    bool show_ads_open = false;
    bool show_daily_reward = true;
    int show_ad_rewards = 2;
    // The start chest greets each start of the game: the splash sets this on its way home, and home's first pass
    // with nothing open over it tries the chest once.
    bool start_chest_due = false;

    static HomeLaunch& Get();
};
