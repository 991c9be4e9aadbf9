/*
 * Answers questions about shards, ad unlocks and power from the config strings, the user
 * properties and the game data. Prices are parsed from the config text at each call. SetHeroShard
 * changes the game data in memory only, while SetHeroAdByNamecode and UpdateHeroStats also save
 * it. TotalPower works out the stats of the unlocked heroes, and UpdateHeroStats stores the
 * results.
 */
#include "data/catalogue/heroes/hero_roster.h"

#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/user_properties.h"
#include "foundation/util/string_utils.h"

namespace {

constexpr const char* kUnlockedByAdKey = "is_unlock_hero_ad";
// For what the configured lists do not cover.
constexpr int kFallbackUnlockShards = 80;
constexpr int kFallbackEvolveShards = 100;

// A piece that does not parse or has a fraction, such as "2.5", becomes 0 instead of being
// dropped, so the later prices keep their positions.
std::vector<int> ConfiguredCounts(const char* key, const char* defaultText) {
    std::vector<int> counts;
    for (const std::string& piece : StringUtils::Split(DBHelper::GetConfigString(key, defaultText), '|')) {
        // "20.0" and "1,000" are whole numbers too.
        const double number = StringUtils::TryParseDouble(piece).value_or(0);
        const int whole = TruncateToInt(number);
        counts.push_back(whole == number ? whole : 0);
    }
    return counts;
}

}  // namespace

namespace DBHelper {

int GetHeroShard(const std::string& nameCode) {
    const auto gameData = GetGameData();
    return gameData ? gameData->data->shards.GetOr(nameCode) : 0;
}

void SetHeroShard(const std::string& nameCode, int count) {
    GetGameData()->data->shards[nameCode] = count;
}

// With the default prices, rarity 4 maps to index 2 and costs 60, and rarity 10 maps to index 4
// and costs 100.
int GetHeroShardUnlock(int rarity) {
    // By ItemRarity. Rare heroes cost as much as epic ones.
    constexpr int kPriceOfRarity[] = {0, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4};
    const auto prices = ConfiguredCounts("unlock_hero_shard_require", "20|40|60|80|100");
    // The largest index in the table is 4, so a list of fewer than five prices is ignored as a
    // whole.
    if (prices.size() < 5 || rarity < 0 || rarity >= std::ssize(kPriceOfRarity)) return kFallbackUnlockShards;
    return prices[kPriceOfRarity[rarity]];
}

int GetEvolveHeroShardRequire(int currentEvolve) {
    if (currentEvolve < 1 || currentEvolve >= HeroModel::kMaxEvolve) return kFallbackEvolveShards;
    const auto prices = ConfiguredCounts("evolve_hero_shard_require", "10|20|30|40");
    // Stage 1 reads the first price, 10 by default. A stage past the end of the list costs the
    // fallback.
    return currentEvolve <= std::ssize(prices) ? prices[currentEvolve - 1] : kFallbackEvolveShards;
}

bool CanUnlockHeroByAd() {
    // One flag serves the whole roster, whichever hero was unlocked.
    return GetUserPropertyInt(kUnlockedByAdKey, 0) < 1;
}

void SetUnlockHeroByAd() {
    SetUserProperty(kUnlockedByAdKey, "1");
}

int GetHeroAdByNamecode(const std::string& nameCode) {
    return GetGameData()->data->ad_unlock_hero[nameCode];
}

void SetHeroAdByNamecode(const std::string& nameCode, int adsWatched) {
    const auto gameData = GetGameData();
    gameData->data->ad_unlock_hero[nameCode] = adsWatched;
    SaveGameData(gameData);
}

void UpdateHeroStats() {
    const HeroUtils::RosterPower power = HeroUtils::TotalPower();
    const auto gameData = GetGameData();
    // The sum is rounded down once, at the end: 10.6 and 10.6 are stored as 21, not 20.
    gameData->total_power = FloorToInt(power.total);
    gameData->best_hero = FloorToInt(power.best);
    SaveGameData(gameData);
}

}  // namespace DBHelper

HeroUtils::RosterPower HeroUtils::TotalPower() {
    RosterPower power;
    for (const auto& hero : DBHelper::GetListHero()) {
        // GetListHero also returns the locked heroes. With none unlocked, both figures stay 0.
        if (!hero->m_IsUnlock) continue;
        const float heroPower = hero->CalcStats()->m_TotalPower;
        power.total += heroPower;
        power.best = std::max(power.best, heroPower);
    }
    return power;
}
