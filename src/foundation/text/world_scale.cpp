/*
 * Works out enemy strength from a world's configured row, and how many worlds and challenges are
 * open. World numbers are capped by MaxWorld before the row is looked up. Story missions then ease
 * the scale by the player's losses, while challenges and the best world use it as configured.
 */
#include "foundation/text/world_scale.h"

#include "data/catalogue/worlds/worlds.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_data.h"
#include "engine/reflect/json_value.h"
#include "foundation/constants.h"
#include "foundation/util/simple_log.h"

namespace {

constexpr int kChallengesPerWorld = 3;

int MaxWorld() {
    return DBHelper::GetConfigInt("max_world", Constants::MAX_WORLD);
}

Shared<DBWorldConfig> FindWorld(int world) {
    return DBHelper::GetWorldByIndex(std::min(world, MaxWorld()));
}

float ScaleOf(const Shared<DBWorldConfig>& world) {
    return world && world->data ? world->data->enemy_scale : 1;
}

// Each loss closes a share of the gap to the lowest scale configured for the world, if it has one.
float EasedByLosses(float scale, int world) {
    const GameConfigManager& config = GameConfigManager::getInstance();
    // Text that does not parse becomes a null value, which leaves the scale as it is, like a world
    // without an entry.
    const Json entry = Json::TryParse(config.CF_STUCK_CHAPTER).value_or(Json())[fmt::format("chap_{}", world)];
    if (entry.IsNull()) return scale;
    const float lowest = entry.AsFloat(scale);
    // Before there is a player, nobody has lost anywhere.
    const Shared<DBGameData> save = DBHelper::GetGameData();
    const int losses = save && save->data ? save->data->GetLoseCountByChap(world) : 0;
    // The share is of the full gap, so the steps are equal: with scale 2, lowest 1 and a share of
    // 0.1, three losses give 1.7, and from ten on it stays at 1.
    return std::max(scale - (scale - lowest) * config.CF_DECREASE_DIFFICULT_BY_LOSE * losses, lowest);
}

}  // namespace

namespace MyUtils {

float GetWorldScale(int world) {
    const Shared<DBWorldConfig> row = FindWorld(world);
    // Losses are counted for the row's own index, so a world beyond the last uses the losses of
    // the world that stands in for it.
    const float scale = row ? EasedByLosses(ScaleOf(row), row->index) : 1;
    SimpleLog::Log("World scale:", scale);
    return scale;
}

float GetWorldScaleChallenge(int world) {
    return ScaleOf(FindWorld(world));
}

float GetBestWorldScale() {
    return ScaleOf(FindWorld(GetBestWorldNumber()));
}

int GetBestWorldNumber() {
    return std::min(UserData::GetDataInt(UserData::BEST_WORLD, 1), MaxWorld());
}

}  // namespace MyUtils

namespace GameUtils {

int GetMaxWorldAvail() {
    // The configured value can lower the number of worlds but not raise it above the constant.
    return std::min(MaxWorld(), Constants::MAX_WORLD);
}

int GetMaxChallengeAvail() {
    return MaxWorld() * kChallengesPerWorld;
}

}  // namespace GameUtils
