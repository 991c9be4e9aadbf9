#include "run/popups/home_arrival.h"

#include "data/enums/game_mode.h"
#include "foundation/scenes/scene_config.h"
#include "home/scene/scene_home.h"

HomeArrival HomeArrivalFor(GameMode mode) {
    switch (mode) {
        case GameMode::Challenge:
            return {SceneConfig::SCENE_STORY_MODE, "trials"};
        case GameMode::DailyChallenge:
            return {SceneConfig::SCENE_STORY_MODE, "daily_challenge"};
        case GameMode::Event:
            return {SceneConfig::SCENE_STORY_MODE, "event"};
        case GameMode::GoldRush:
            return {SceneConfig::SCENE_STORY_MODE, "daily_event"};
        case GameMode::Endless:
            return {SceneConfig::SCENE_ENDLESS, "daily_event"};
        case GameMode::BossRaid:
            return {SceneConfig::SCENE_BOSS_RAID_MODE, "daily_event"};
        default:
            return {SceneConfig::SCENE_STORY_MODE, ""};
    }
}

void OpenHomeFromRun(const HomeArrival& arrival) {
    SceneHome::Open(arrival.fromScene, arrival.tab);
}
