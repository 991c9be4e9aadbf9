/*
 * Unlocks heroes, raises their level and evolves them, guided by a status the caller passes in.
 * Each operation first refuses what the status forbids, then changes the saved game and the hero's
 * row in memory, records the offer trigger, and hands both to StoreHero. The hero's own log event
 * follows only after a successful write; a failed one answers NOT_SAVED.
 */
#include "rules/heroes/hero_rules.h"

#include "analytics/log/hero_log.h"
#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/hero_bonuses.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/talents/talents.h"
#include "data/offers/offer_triggers.h"
#include "data/save/account.h"
#include "data/save/game_data.h"
#include "data/store/db_service.h"
#include "data/store/tables.h"
#include "engine/core/log.h"
#include "platform/crypto.h"
#include "rules/frame/operation.h"
#include "rules/frame/payment.h"

namespace OfflineLogic {

namespace {

using LimitedOfferUtils::TriggerType;

// The hero as it now is, for the analytics event.
Shared<HeroModel> AsStored(const Shared<DBPlayerHero>& row, const HeroModel& fallback) {
    // If the row yields no hero model, the event carries a copy of the caller's model, which still
    // shows the hero before the change.
    Shared<HeroModel> hero = DBHelper::GetHeroFromPlayerHero(row);
    return hero ? hero : ShareCopy(fallback);
}

// The hero and what paid for it (gold, rubies, material or shards, all in the saved game) reach the file in one write:
// apart, a kill between them would give the level for nothing or take the price for none. False when the disk refused
// them; the game then goes back to what the file holds.
bool StoreHero(const Shared<DBGameData>& gameData, const Shared<DBPlayerHero>& row) {
    try {
        // A DatabaseError from any of these steps leaves the block and ends in the handler below.
        // The task for the hero's update belongs to the same block as the row it names.
        DBService::getInstance().AllOrNothing([&] {
            SaveChanged(gameData);
            DBHelper::PersitGameData();
            DBHelper::SavePlayerHero(row);
            TaskCreator::AddTaskUpdateHeroId(row->uid);
        });
        return true;
    } catch (const DatabaseError& error) {
        Log::Warning("A hero is not saved: {}", error.what());
        // The price and the new level were already changed in memory. Dropping the cache keeps a
        // later save from writing them after the player was told of a failure.
        DBHelper::ClearCache();
        return false;
    }
}

// Shared by both ways to unlock. It does no checking of its own, so the callers must have tested
// the status; only the way without an ad takes shards.
UnlockHeroResponse Unlock(const HeroModel& hero, bool byAd) {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    auto row = MakeShared<DBPlayerHero>();
    // A new hero starts at level 1 and evolve 1, under a fresh uid that later operations use to
    // find the row.
    row->level = 1;
    row->evolve = 1;
    row->playerUid = DBHelper::GetPlayerId();
    row->hero_name_code = hero.m_NameCode;
    row->uid = Crypto::NewGuid();

    if (!byAd) {
        const int shards = DBHelper::GetHeroShard(hero.m_NameCode);
        const int price = DBHelper::GetHeroShardUnlock(static_cast<int>(hero.m_Rarity));
        // With 80 shards and a price of 50, the report says 80 before, 30 after, and 30 is stored.
        const int left = shards - price;
        GameTracking::TrackAssetDecrease(gameData, "hero_shard", "unlock_hero",
                                         {{"item_name_code", hero.m_NameCode},
                                          {"item_id", hero.m_NameCode},
                                          {"change_value", std::to_string(price)},
                                          {"change_after", std::to_string(left)},
                                          {"change_before", std::to_string(shards)}});
        DBHelper::SetHeroShard(hero.m_NameCode, left);
    }
    // Comes before StoreHero, which is what writes `gameData`; recorded after it, the trigger
    // would have to wait for another save.
    LimitedOfferUtils::RecordTrigger(*gameData, "UnlockHero", hero.m_NameCode);
    if (byAd) DBHelper::SetUnlockHeroByAd();
    if (!StoreHero(gameData, row)) return RefusedAs<UnlockHeroResponse>(Refused(ErrorCode::NOT_SAVED));
    TKGameLog::LogUnlockhero(*AsStored(row, hero));
    return DoneWith<UnlockHeroResponse>(ShareCopy(UnlockHeroData{row}));
}

}  // namespace

UnlockHeroResponse UnlockHero(const HeroLevelUpStatus& status, const HeroModel& hero) {
    // Both conditions count: the hero must be at the unlocking stage and the status must allow the
    // upgrade. The refusal passes on the status's own error code.
    if (status.hero_status != HeroStatus::Unlock || !status.can_upgrade) {
        return RefusedAs<UnlockHeroResponse>(Refused(status.error_code));
    }
    return Unlock(hero, false);
}

UnlockHeroResponse UnlockHeroByAd(const HeroLevelUpStatus& status, const HeroModel& hero) {
    // Only the stage is tested. `can_upgrade` is not asked for, since this way takes no shards.
    if (status.hero_status != HeroStatus::Unlock) return RefusedAs<UnlockHeroResponse>(Refused(status.error_code));
    return Unlock(hero, true);
}

LevelUpHeroResponse LevelUp(const HeroLevelUpStatus& status, const HeroModel& hero) {
    const bool allowed = status.can_upgrade || status.can_free_ad_upgrade;
    const Shared<DBPlayerHero> row = DBHelper::GetDBPlayerHeroById(hero.m_PlayerHeroUId);
    // The cost is looked up by the hero's present level, with anything below 1 using the entry for
    // level 1.
    const Shared<DBHeroUpgrade> cost = DBHelper::GetHeroUpgradeAt(std::max(hero.m_Level, 1));
    // A missing row or cost refuses here, before anything is paid or changed, and both pointers
    // are used freely from here on.
    if (status.hero_status != HeroStatus::LevelUp || !allowed || !row || !cost) return Refused(status.error_code);

    const Shared<AdUpgradeData> adUpgrade = DBHelper::GetAdUpgradeData("UpgradeHero");
    adUpgrade->CheckNewDay();
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Built before the row is raised, hence the + 1: a hero going from 4 to 5 is reported with 5.
    // The same fields serve each of the payments below.
    const EventParams fields{{"item_name_code", hero.m_NameCode},
                             {"item_id", hero.m_NameCode},
                             {"item_level", std::to_string(row->level + 1)}};
    // The free upgrade goes first: when the status allows both ways, the ad offer is used up and
    // no gold, rubies or material are taken.
    if (status.can_free_ad_upgrade) {
        adUpgrade->SetShowAdUpgrade(false);
    } else {
        // Each price is charged only when it is above 0, so a level that costs gold alone makes a
        // single payment.
        if (cost->price > 0) {
            Pay(gameData, GoldPrice(cost->price, ErrorCode::HERO_LEVEL_UP_NOT_ENOUGH_GOLD), "level_up_hero", fields);
        }
        if (cost->ruby_price > 0) Pay(gameData, RubyPrice(cost->ruby_price), "level_up_hero", fields);
        if (cost->material > 0) Pay(gameData, HeroMaterialPrice(cost->material), "level_up_hero", fields);
        // Counts paid upgrades only; one gained through an ad leaves the number as it is.
        adUpgrade->SetCumulativeNormalUpgrade(adUpgrade->GetCumulativeNormalUpgrade() + 1);
    }
    ++row->level;
    LimitedOfferUtils::RecordTrigger(*gameData, TriggerType::LevelUpHero, row->level);
    if (!StoreHero(gameData, row)) return Refused(ErrorCode::NOT_SAVED);
    TKGameLog::LogLevelUpHero(*AsStored(row, hero), cost->price, cost->material);
    return Done();
}

BaseResponse Evolve(const HeroEvolveStatus& status, const HeroModel& hero) {
    const Shared<DBPlayerHero> row = DBHelper::GetDBPlayerHeroById(hero.m_PlayerHeroUId);
    if (!status.can_evolve || !row) return Refused(status.error_code);

    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // Shard numbers come from the status, not from a new lookup, so it has to be current. 60
    // shards with 50 needed leave 10; the result is held at 0 or above.
    const int left = std::max(0, status.current_shard - status.need_shard);
    DBHelper::SetHeroShard(hero.m_NameCode, left);
    // Raised before the report and the trigger, so both carry the new stage.
    ++row->evolve;
    GameTracking::TrackAssetDecrease(gameData, "hero_shard", "evolve_hero",
                                     {{"item_name_code", hero.m_NameCode},
                                      {"item_id", hero.m_NameCode},
                                      {"evolve", std::to_string(row->evolve)},
                                      {"change_value", std::to_string(status.need_shard)},
                                      {"change_after", std::to_string(left)},
                                      {"change_before", std::to_string(status.current_shard)}});
    LimitedOfferUtils::RecordTrigger(*gameData, TriggerType::EvolveHero, row->evolve);
    if (!StoreHero(gameData, row)) return Refused(ErrorCode::NOT_SAVED);
    TKGameLog::LogEvolveHero(*AsStored(row, hero), status.need_shard);
    return Done();
}

LevelUpHeroResponse LevelUpHero(const HeroModel&) {
    return Done();
}

}  // namespace OfflineLogic
