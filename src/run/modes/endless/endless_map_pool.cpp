/*
 * Builds the pools of maps for endless floors and draws one entry that is not excluded, using the
 * random stream it is given.
 */
#include "run/modes/endless/endless_map_pool.h"

#include <algorithm>

#include "engine/core/random.h"

namespace EndlessMapPool {
namespace {

constexpr int kGoldRushMaps = 2;
constexpr int kDailyChallengeMaps = 7;
constexpr int kEndlessMaps = 4;

// The pointers lead into the given pool, so it must outlive them; this also holds for what Pick
// returns.
std::vector<const EndlessMapInfo*> Left(const std::vector<EndlessMapInfo>& pool,
                                        const std::vector<EndlessMapInfo>& excluded) {
    std::vector<const EndlessMapInfo*> left;
    for (const EndlessMapInfo& entry : pool) {
        if (std::ranges::find(excluded, entry) == excluded.end()) left.push_back(&entry);
    }
    return left;
}

}  // namespace

std::vector<EndlessMapInfo> General(int storyWorlds) {
    std::vector<EndlessMapInfo> pool;
    // The last story world is left out: with storyWorlds at 5, worlds 1 to 4 go in, and the nine
    // other maps make 13.
    for (int world = 1; world < storyWorlds; ++world) pool.push_back({MissionType::StoryMode, world});
    for (int map = 1; map <= kGoldRushMaps; ++map) pool.push_back({MissionType::GoldRush, map});
    for (int map = 1; map <= kDailyChallengeMaps; ++map) pool.push_back({MissionType::DailyChallenge, map});
    return pool;
}

std::vector<EndlessMapInfo> Endless() {
    std::vector<EndlessMapInfo> pool;
    for (int map = 1; map <= kEndlessMaps; ++map) pool.push_back({MissionType::Endless, map});
    return pool;
}

const EndlessMapInfo* Pick(const std::vector<EndlessMapInfo>& general, const std::vector<EndlessMapInfo>& endless,
                           int endlessRate, const std::vector<EndlessMapInfo>& excluded, RandomStream& random) {
    const std::vector<const EndlessMapInfo*> fromGeneral = Left(general, excluded);
    const std::vector<const EndlessMapInfo*> fromEndless = Left(endless, excluded);
    // Null means every map is excluded, and the caller has to handle it.
    if (fromGeneral.empty() && fromEndless.empty()) return nullptr;
    bool endlessPool = fromGeneral.empty();
    // The rate is a percentage: at 30, draws of 1 to 30 out of 100 choose the endless pool. When
    // only one pool has maps left, it is used without this draw.
    if (!fromGeneral.empty() && !fromEndless.empty()) endlessPool = random.Range(1, 101) <= endlessRate;
    const std::vector<const EndlessMapInfo*>& pool = endlessPool ? fromEndless : fromGeneral;
    return pool[random.Range(0, static_cast<int>(pool.size()))];
}

}  // namespace EndlessMapPool
