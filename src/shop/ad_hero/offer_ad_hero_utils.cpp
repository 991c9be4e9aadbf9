/*
 * Runs the life of the ad-hero offer on the saved game: picking a hero, counting views, retiring
 * it and building its claim. Looking is not passive, since CheckShouldShow may retire a lapsed
 * hero, choose the next and save. The hero's name, its views and the list of heroes already
 * offered live in the user's data, while the window's time is kept under kKey. When AddView
 * returns true the caller runs Claim, whose mark retires the hero.
 */
#include "shop/ad_hero/offer_ad_hero_utils.h"

#include <algorithm>

#include "backend/tasks/task_creator.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/config_values.h"
#include "data/enums/item_rarity.h"
#include "data/offers/offer_state.h"
#include "data/offers/offer_timers.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "data/save/user_data.h"
#include "shop/offers/offer_window.h"

namespace OfferAdHeroUtils {

namespace {

// Creates the offer's record on first use, so old saves work too. The caller must have checked
// that gameData.data is set.
OfferAdHeroData& OfferOf(DBGameData& gameData) {
    if (!gameData.data->offer_ad_hero_data) gameData.data->offer_ad_hero_data = MakeShared<OfferAdHeroData>();
    return *gameData.data->offer_ad_hero_data;
}

void SaveAndQueue(const Shared<DBGameData>& gameData) {
    DBHelper::SaveGameData(gameData);
    TaskCreator::AddTaskUpdateGameData();
}

bool WasOffered(const DBUserProperty& progress, const std::string& hero) {
    return std::ranges::find(progress.offer_ad_hero_used, hero) != progress.offer_ad_hero_used.end();
}

}  // namespace

OfferWindow Window() {
    return OfferWindow(kKey);
}

bool CheckShouldShow() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    if (DBHelper::GetConfigInt("cf_enable_ad_hero_offer", 1) <= 0 ||
        UserData::GetBestWorld() < DBHelper::GetConfigInt("unlock_feature_offer_ad_hero_chapter", 1) ||
        gameData->level < DBHelper::GetConfigInt("unlock_feature_offer_ad_hero_level", 1))
        return false;
    // With no hero on offer, leftover views and the old window are cleared before the next hero is
    // chosen, so that it starts from zero with a fresh window.
    if (OfferOf(*gameData).current_ad_hero_offer.empty()) {
        RemoveOfferAdHero();
        SetNewOfferHero();
    }
    // With no hero left to offer no window starts, or every look would start one and the next retire it.
    if (OfferOf(*gameData).current_ad_hero_offer.empty()) return false;
    if (Window().CheckTimeAvail()) return true;
    // The lapsed hero is retired before the choice. Otherwise its name would not be on the used
    // list, and it could be chosen again.
    RemoveOfferAdHero();
    SetNewOfferHero();
    return Window().CheckTimeAvail();
}

bool CanShowAdHero() {
    if (!CheckShouldShow()) return false;
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    const OfferAdHeroData& offer = OfferOf(*gameData);
    // The name is tested again because the hero just retired may have had no successor. A
    // requirement of -1 also fails the comparison, as even 0 views is not below it, so such a hero
    // is not shown.
    return !offer.current_ad_hero_offer.empty() &&
           offer.current_hero_offer_ad_watched < GetAdHeroViewRequirement(*gameData);
}

Shared<DBHeroConfig> GetCurrentAdHero() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return nullptr;
    const std::string& hero = OfferOf(*gameData).current_ad_hero_offer;
    return hero.empty() ? nullptr : DBHelper::GetHeroConfigByNameCode(hero);
}

Shared<HeroModel> GetCurOfferHeroData() {
    const Shared<DBHeroConfig> hero = GetCurrentAdHero();
    return hero ? DBHelper::GetHeroFromConfig(hero) : nullptr;
}

// Reads the offer's record without creating it, so the callers here go through OfferOf first.
int GetAdHeroViewRequirement(const DBGameData& gameData) {
    const std::string& name = gameData.data->offer_ad_hero_data->current_ad_hero_offer;
    const Shared<DBHeroConfig> hero = name.empty() ? nullptr : DBHelper::GetHeroConfigByNameCode(name);
    if (!hero) return -1;
    const auto rarity = static_cast<ItemRarity>(hero->rarity);
    // The grades within Epic share one setting, as do those within Legendary: an Epic_2 hero reads
    // the Epic key and needs 5 views by default. Other rarities are looked up by their enum name.
    if (rarity >= ItemRarity::Epic && rarity <= ItemRarity::Epic_2)
        return DBHelper::GetConfigInt("ad_hero_requirement_Epic", 5);
    if (rarity >= ItemRarity::Legendary && rarity <= ItemRarity::Legendary_3)
        return DBHelper::GetConfigInt("ad_hero_requirement_Legendary", 10);
    return DBHelper::GetConfigInt("ad_hero_requirement_" + EnumName(rarity), -1);
}

int GetViews() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    return gameData && gameData->data ? OfferOf(*gameData).current_hero_offer_ad_watched : 0;
}

void SetNewOfferHero() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    Shared<DBHeroConfig> chosen;
    for (const Shared<DBHeroConfig>& hero : DBHelper::GetListHeroConfigs()) {
        const int level = hero->data ? hero->data->unlock_ad_level : 0;
        // A hero without data counts as level 0 and is passed over. With the account at level 12
        // and heroes at 5 (already offered), 8 and 15, the one at 8 is chosen.
        if (level < 1 || level > gameData->level || WasOffered(*gameData->data, hero->hero_name_code)) continue;
        // The earliest row wins a tie.
        if (!chosen || level < chosen->data->unlock_ad_level) chosen = hero;
    }
    if (!chosen) return;
    OfferOf(*gameData).current_ad_hero_offer = chosen->hero_name_code;
    SaveAndQueue(gameData);
}

// The name joins the used list at most once, and it must be added before it is cleared below.
void RemoveOfferAdHero(DBGameData& gameData) {
    OfferAdHeroData& offer = OfferOf(gameData);
    if (!offer.current_ad_hero_offer.empty() && !WasOffered(*gameData.data, offer.current_ad_hero_offer))
        gameData.data->offer_ad_hero_used.push_back(offer.current_ad_hero_offer);
    offer.current_ad_hero_offer.clear();
    offer.current_hero_offer_ad_watched = 0;
    Window().Reset();
}

void RemoveOfferAdHero() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return;
    // Every look at the offer retires the hero on offer when there is none; that changes nothing to upload.
    const OfferAdHeroData& offer = OfferOf(*gameData);
    // Worked out before the removal, since offer refers to the live record that the removal
    // empties.
    const bool changes = !offer.current_ad_hero_offer.empty() || offer.current_hero_offer_ad_watched != 0 ||
                         DBHelper::GetOfferStartTime(false, kKey);
    RemoveOfferAdHero(*gameData);
    if (changes) SaveAndQueue(gameData);
}

// The view is saved before the result is known to the caller. With a requirement of 5, the first
// four calls return false and the fifth true; the hero stays on offer until the claim is marked.
bool AddView() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (!gameData || !gameData->data) return false;
    OfferAdHeroData& offer = OfferOf(*gameData);
    if (offer.current_ad_hero_offer.empty()) return false;
    ++offer.current_hero_offer_ad_watched;
    SaveAndQueue(gameData);
    return offer.current_hero_offer_ad_watched >= GetAdHeroViewRequirement(*gameData);
}

ClaimTail::ClaimStep Claim() {
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    // A copy, because marking the claim clears the name in the record while the bundle and the
    // custom data still need it.
    const std::string hero = gameData && gameData->data ? OfferOf(*gameData).current_ad_hero_offer : "";
    auto bundle = MakeShared<OfferData>();
    if (!hero.empty()) bundle->heroes[hero] = 1;
    // The mark uses the overload that neither saves nor queues. It captures the shared game data,
    // which keeps that alive until the claim is marked.
    return {.location = "watch_ad_claim_hero", .customData = {{"item_id", hero}}, .bundle = bundle, .mark = [gameData] {
                if (gameData && gameData->data) RemoveOfferAdHero(*gameData);
            }};
}

}  // namespace OfferAdHeroUtils
