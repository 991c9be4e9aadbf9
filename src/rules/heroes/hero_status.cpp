/*
 * Works out whether a hero can be unlocked, raised a level or evolved, and fills a status with the
 * price, the amounts held and one error code. A locked hero is measured in shards for its rarity,
 * an owned one against its row of the upgrade table and the player's own level. Nothing is spent
 * here, but the level-up check does touch the shared ad data. In each status the "can" flag is
 * true exactly when the code is NONE, and callers that act on a status rely on that.
 */
#include "rules/heroes/hero_status.h"

#include <algorithm>

#include "data/catalogue/heroes/db_hero_upgrade.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/talents.h"
#include "data/rewards/error_code.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"

namespace OfflineLogic {

namespace {

// With a price of 30 shards, 30 held gives `can_upgrade` and NONE, and 29 held gives
// HERO_NOT_ENOUGH_SHARD. A price of 0 gives HERO_SHARDS_NOT_SET whatever is held.
HeroLevelUpStatus UnlockStatus(const HeroModel& hero) {
    HeroLevelUpStatus status;
    status.hero_status = HeroStatus::Unlock;
    status.shard_require = DBHelper::GetHeroShardUnlock(static_cast<int>(hero.m_Rarity));
    status.current_shard = DBHelper::GetHeroShard(hero.m_NameCode);
    // A count that the configuration does not set would unlock for nothing, or hand shards back.
    const bool priced = status.shard_require >= 1;
    status.can_upgrade = priced && status.current_shard >= status.shard_require;
    status.error_code = !priced              ? ErrorCode::HERO_SHARDS_NOT_SET
                        : status.can_upgrade ? ErrorCode::NONE
                                             : ErrorCode::HERO_NOT_ENOUGH_SHARD;
    return status;
}

}  // namespace

HeroLevelUpStatus CheckLevelUpStatus(const HeroModel& hero) {
    if (!hero.m_IsUnlock) return UnlockStatus(hero);

    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("UpgradeHero");
    // This has to run before the free upgrade is asked about below, so that the answer is for the
    // current day.
    adUpgrade->CheckNewDay();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // A stored level below 1 is read as 1. Without save data the player's level is 0, so the hero
    // counts as at the top and nothing is offered.
    const int level = std::max(hero.m_Level, 1);
    const int playerLevel = gameData ? gameData->level : 0;
    // Past the last row of the table the hero has nowhere to go, as at the player's level.
    const Shared<DBHeroUpgrade> row = DBHelper::GetHeroUpgradeAt(level);

    HeroLevelUpStatus status;
    status.hero_status = HeroStatus::LevelUp;
    if (row) {
        status.gold_require = row->price;
        status.ruby_require = row->ruby_price;
        status.element_require = row->material;
    }
    const int64_t gold = gameData ? gameData->gold : 0;
    const int64_t ruby = gameData ? gameData->ruby : 0;
    status.current_element = gameData && gameData->data ? gameData->data->hero_material : 0;
    // The part of the material price that the player can cover: 3 held of 5 gives 3, and 8 held of
    // 5 gives 5.
    status.element_need = std::min(status.current_element, status.element_require);

    const bool atTop = level >= playerLevel || !row;
    const bool priceNotSet = row && (row->price < 0 || row->ruby_price < 0 || row->material < 0);
    const bool materialShort = status.current_element < status.element_require;
    const bool goldShort = gold < status.gold_require;
    const bool rubyShort = ruby < status.ruby_require;
    status.can_upgrade = !atTop && !priceNotSet && !materialShort && !goldShort && !rubyShort;
    // The ad makes up for a shortage only, never for the level cap or an unset price, and heroes
    // at level 5, 10 and so on get no offer. The shortage stays in `error_code`: a level 7 hero
    // short of gold has `can_free_ad_upgrade` set beside HERO_LEVEL_UP_NOT_ENOUGH_GOLD.
    if (!status.can_upgrade && !atTop && !priceNotSet && hero.m_Level % 5 != 0 &&
        adUpgrade->IsFreeAdUpgradeAvailable()) {
        adUpgrade->SetShowAdUpgrade(true);
        status.can_free_ad_upgrade = true;
    }
    // The first obstacle in this order is the one reported, so a hero short of both material and
    // gold reports the material.
    status.error_code = atTop           ? ErrorCode::HERO_LEVEL_MAX
                        : priceNotSet   ? ErrorCode::HERO_LEVEL_UP_PRICE_NOT_SET
                        : materialShort ? ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_ELEMENT
                        : goldShort     ? ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD
                        : rubyShort     ? ErrorCode::RUBY_NOT_ENOUGH
                                        : ErrorCode::NONE;
    return status;
}

HeroEvolveStatus CheckEvolveStatus(const HeroModel& hero) {
    HeroEvolveStatus status;
    status.current_shard = DBHelper::GetHeroShard(hero.m_NameCode);
    if (!hero.m_IsUnlock) {
        // For a locked hero `need_shard` is the unlock price, and `can_evolve` keeps its default
        // of false.
        status.isLock = true;
        status.error_code = ErrorCode::HERO_EVOLVE_LOCKED;
        status.need_shard = DBHelper::GetHeroShardUnlock(static_cast<int>(hero.m_Rarity));
        return status;
    }
    // The clamp keeps the price lookup within the known stages; the cap below is tested on the
    // stored stage.
    const int evolve = std::clamp(hero.m_Evolve, 1, HeroModel::kMaxEvolve);
    status.current_evolve = evolve;
    status.need_shard = DBHelper::GetEvolveHeroShardRequire(evolve);
    const bool atTop = hero.m_Evolve >= HeroModel::kMaxEvolve;
    const bool priced = status.need_shard >= 1;
    status.can_evolve = !atTop && priced && status.current_shard >= status.need_shard;
    status.error_code = atTop                                      ? ErrorCode::HERO_EVOLVE_REACH_MAX
                        : !priced                                  ? ErrorCode::HERO_SHARDS_NOT_SET
                        : status.current_shard < status.need_shard ? ErrorCode::HERO_NOT_ENOUGH_SHARD
                                                                   : ErrorCode::NONE;
    return status;
}

bool HasHeroEvolve() {
    return std::ranges::any_of(DBHelper::GetAllPlayersHeroModels(),
                               [](const Shared<HeroModel>& hero) { return CheckEvolveStatus(*hero).can_evolve; });
}

}  // namespace OfflineLogic
