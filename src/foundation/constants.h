#pragma once

#include "engine/core/services.h"

// Numbers fixed by the build, and the switches that the test panels flip: Constants::Get().TEST_MODE.
namespace Constants {

inline constexpr int CONFIG_VERSION = 32;
inline constexpr int MAX_WORLD = 40;
inline constexpr int MAX_WORLD_GOLD = 3;
inline constexpr int MAX_DAILY_CHALLENGE_STAGE = 8;
inline constexpr int MAX_WORLD_EVENT = 3;
inline constexpr int MAX_WORLD_ENDLESS_MAP = 5;

struct Switches {
    bool TEST_MODE = false;
    bool CHEAT_MODE = false;  // Every player counts as a tester.
    bool SHOW_LOG = false;
    bool SHOW_FPS = false;
    bool ENABLE_ALL_FEATURES = false;  // The debug panel's own switch; nothing else reads it.
    bool TEST_SHOP_ITEM = false;       // Offers show without their conditions.
    bool TEST_LOCAL_DATA = false;      // A perk, enemy or enemy weapon that the database lacks comes from the package.
    bool USE_ASSET_BUNDLE = false;
    bool TEST_ASSETBUNDLE_LOCAL = false;  // Bundles are used but not downloaded.
    bool ENABLE_ADJUST = true;
};

inline Switches& Get() {
    return Services::Get<Switches>();
}

}  // namespace Constants
