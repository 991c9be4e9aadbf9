// Hero shards and heroes. "random" in either map stands for one hero drawn from the whole catalogue; a hero that the
// player owns already is paid in the shards that would have unlocked it.

#include "analytics/tracking/game_tracking.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/account.h"
#include "data/save/db_user_property.h"
#include "platform/crypto.h"
#include "rules/grant/grant_steps.h"

namespace OfflineLogic {

namespace {

constexpr char kRandom[] = "random";

// Puts the count of "random" on a drawn hero. With an empty catalogue there is nobody to draw, and nothing is given.
void ResolveRandomHero(OrderedMap<std::string, int>& heroes, bool onlyPositive) {
    const int* random = heroes.Find(kRandom);
    if (!random) return;
    const int count = *random;
    if (onlyPositive && count <= 0) return;
    heroes.erase(kRandom);
    if (const auto hero = DBHelper::GetRandomHeroConfig()) heroes[hero->hero_name_code] += count;
}

int UnlockShards(const std::string& hero) {
    const auto config = DBHelper::GetHeroConfigByNameCode(hero);
    return DBHelper::GetHeroShardUnlock(config ? config->rarity : 0);
}

}  // namespace

void GrantShards(Grant& grant) {
    auto& shards = grant.offer.shards;
    if (shards.empty()) return;
    ResolveRandomHero(shards, true);
    for (const auto& [hero, count] : shards) {
        int& held = grant.progress.shards[hero];
        const int before = held;
        held += count;
        grant.result.shard_inc[hero] += count;
        grant.Report("hero_shard", count, held, before, {{"item_name_code", hero}, {"item_id", hero}});
    }
}

void GrantHeroes(Grant& grant) {
    auto& heroes = grant.offer.heroes;
    if (heroes.empty()) return;
    ResolveRandomHero(heroes, false);
    std::vector<std::string> owned;
    for (const auto& [hero, count] : heroes) {
        if (DBHelper::GetDBPlayerHeroByNameCode(hero)) {
            const int amount = UnlockShards(hero);
            int& held = grant.progress.shards[hero];
            const int before = held;
            held += amount;
            OfferData paid;
            paid.shards[hero] = amount;
            grant.offer.AddOffer(paid);
            GameTracking::TrackAssetIncrease(grant.gameData, "hero_shard", grant.location, amount, held, before,
                                             {{"item_name_code", hero}, {"item_id", hero}});
            owned.push_back(hero);
            continue;
        }
        auto row = MakeShared<DBPlayerHero>();
        row->uid = Crypto::NewGuid();
        row->playerUid = DBHelper::GetPlayerId();
        row->level = 1;
        row->evolve = 1;
        row->hero_name_code = hero;
        DBHelper::SavePlayerHero(row);
        grant.result.unlock_heros.push_back(row);
        GameTracking::TrackAssetIncrease(grant.gameData, "hero", grant.location,
                                         {{"item_id", hero}, {"item_name_code", hero}, {"uid", row->uid}});
    }
    for (const std::string& hero : owned) heroes.erase(hero);
}

}  // namespace OfflineLogic
