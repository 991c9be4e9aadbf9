/*
 * Joins the catalogue's hero rows with the rows of the heroes that the player owns. A model starts
 * from its config row, locked, and then takes its uid, level, stars and gear from the player's
 * row. GetHeroFromPlayerHero is the step where the two meet, and the owned lists and the current
 * hero are built through it. Two of the getters can also write: GetListUnlockedHero may grant a
 * starter, and GetCurrentHero may save a new choice.
 */
#include "data/catalogue/heroes/heroes.h"

#include "data/catalogue/catalogue_query.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/config/game_player_prefs.h"
#include "data/save/account.h"
#include "data/save/save_uploads.h"
#include "engine/core/random.h"
#include "platform/crypto.h"

using namespace Catalogue;

namespace {

// Saves the row under a new uid and returns it, so the caller can build the model without looking
// it up again.
Shared<DBPlayerHero> GrantStarterHero() {
    auto starter = MakeShared<DBPlayerHero>();
    starter->uid = Crypto::NewGuid();
    starter->level = 1;
    starter->evolve = 1;
    starter->playerUid = DBHelper::GetPlayerId();
    starter->hero_name_code = EnumName(HeroNameCode::Knight);
    DBHelper::SavePlayerHero(starter);
    SaveUploads::HeroId(starter->uid);
    return starter;
}

// A row whose hero is not in the catalogue builds no model and is dropped, so this list can be
// shorter than the player's rows.
std::vector<Shared<HeroModel>> OwnedHeroes() {
    return WithoutNulls(BuildEach(DBHelper::GetListPlayerHeros(), DBHelper::GetHeroFromPlayerHero));
}

}  // namespace

namespace DBHelper {

std::vector<Shared<DBHeroConfig>> GetListHeroConfigs() {
    return GetList<DBHeroConfig>();
}

Shared<DBHeroConfig> GetHeroConfigByNameCode(std::string_view nameCode) {
    return FindItem<DBHeroConfig>(nameCode);
}

Shared<DBHeroConfig> GetHeroConfigById(int heroId) {
    return FirstWith(&DBHeroConfig::heroId, heroId);
}

Shared<DBHeroConfig> GetRandomHeroConfig() {
    const auto configs = GetListHeroConfigs();
    // An empty catalogue gives null, as there is nothing to pick from.
    return configs.empty() ? nullptr : Random::Pick(configs);
}

void SaveHeroConfigs(const std::vector<Shared<DBHeroConfig>>& rows) {
    SaveConfigs(rows);
}

void ForceReloadHeroConfigs() {
    AnyTable::Reload(TableOf<DBHeroConfig>());
}

std::vector<Shared<DBPlayerHero>> GetListPlayerHeros() {
    return GetList<DBPlayerHero>();
}

Shared<DBPlayerHero> GetDBPlayerHeroById(std::string_view heroUid) {
    auto row = FindItem<DBPlayerHero>(heroUid);
    // The lookup by name code and the full list do not do this; they hand over rows as the table
    // gives them.
    if (row) row->Normalize();
    return row;
}

Shared<DBPlayerHero> GetDBPlayerHeroByNameCode(std::string_view heroNameCode) {
    return FirstWith(&DBPlayerHero::hero_name_code, heroNameCode);
}

void SavePlayerHero(const Shared<DBPlayerHero>& playerHero) {
    AddNewItem(playerHero);
}

void ReplacePlayerHeros(const std::vector<Shared<DBPlayerHero>>& playerHeroes) {
    // The emptied cache would only fill again from the rows that the file keeps.
    if (!playerHeroes.empty()) ReplaceItems(playerHeroes);
}

Shared<HeroModel> GetHeroFromConfig(const Shared<DBHeroConfig>& config) {
    if (!config) return nullptr;
    auto hero = MakeShared<HeroModel>();
    hero->m_HeroConfigId = config->heroId;
    hero->m_Name = config->hero_name;
    hero->m_NameCode = config->hero_name_code;
    // The table stores the class, and the rarity below, as plain numbers. Renumbering either enum
    // would change what existing rows mean.
    hero->m_HeroClass = static_cast<HeroClass>(config->hero_class);
    hero->m_ElementType = config->element_type;
    hero->m_Rarity = static_cast<ItemRarity>(config->rarity);
    hero->m_BaseHP = config->base_hp;
    hero->m_BaseDmg = config->base_dmg;
    hero->m_Crit = config->crit_dmg;
    hero->m_CritChance = config->crit_chance;
    hero->m_MoveSpeed = config->base_move_speed;
    hero->m_Data = config->data;
    hero->ReloadHeroShard();
    return hero;
}

Shared<HeroModel> GetHeroByNameCode(std::string_view nameCode) {
    return GetHeroFromConfig(GetHeroConfigByNameCode(nameCode));
}

Shared<HeroModel> GetHeroFromPlayerHero(const Shared<DBPlayerHero>& playerHero) {
    // A null row and a name code without a config both end as null here, so one test below covers
    // the two.
    auto hero = playerHero ? GetHeroByNameCode(playerHero->hero_name_code) : nullptr;
    if (!hero) return nullptr;
    hero->m_PlayerHeroUId = playerHero->uid;
    hero->m_Level = playerHero->level;
    hero->m_Evolve = playerHero->evolve;
    hero->m_IsUnlock = true;
    hero->ReloadHeroEquipment();
    return hero;
}

Shared<HeroModel> GetHeroFromPlayerHeroId(std::string_view heroUid) {
    return GetHeroFromPlayerHero(GetDBPlayerHeroById(heroUid));
}

// The base stats come from the hired hero's config, the progress from `inUse`. If the hero in use
// is level 12, the hired one is level 12 too, even if the player owns that hero at level 3.
Shared<HeroModel> GetHiredHero(const HeroModel& inUse, std::string_view nameCode) {
    auto hero = GetHeroByNameCode(nameCode);
    if (!hero) return nullptr;
    // The run's records stay those of the hero in use.
    hero->m_PlayerHeroUId = inUse.m_PlayerHeroUId;
    hero->m_Level = inUse.m_Level;
    hero->m_Evolve = inUse.m_Evolve;
    hero->m_IsUnlock = true;
    hero->ReloadHeroEquipment();
    return hero;
}

std::vector<Shared<HeroModel>> GetListHero() {
    auto heroes = OwnedHeroes();
    // Ownership is judged by the player's rows, so a hero appears either as an owned model or as a
    // locked one, not as both.
    for (const auto& config : GetListHeroConfigs())
        if (!GetDBPlayerHeroByNameCode(config->hero_name_code)) heroes.push_back(GetHeroFromConfig(config));
    return heroes;
}

// While the catalogue lacks the knight, the first call saves a starter row but returns an empty
// list. The next call finds that row and grants nothing.
std::vector<Shared<HeroModel>> GetListUnlockedHero() {
    auto heroes = OwnedHeroes();
    // An owned starter has no model while the catalogue is missing; that must not earn another at every call.
    if (heroes.empty() && !GetDBPlayerHeroByNameCode(EnumName(HeroNameCode::Knight)))
        if (const auto starter = GetHeroFromPlayerHero(GrantStarterHero())) heroes.push_back(starter);
    return heroes;
}

Shared<HeroModel> GetCurrentHero() {
    // Fails when the saved id matches no row, or when the catalogue lacks that row's hero. Both
    // cases fall through to the first owned hero.
    if (auto chosen = GetHeroFromPlayerHeroId(GamePlayerPrefs::GetCurHeroID())) return chosen;
    const auto owned = GetListUnlockedHero();
    // Writing the fallback back lets the next call find the same hero by its id.
    GamePlayerPrefs::SaveCurHeroID(owned.empty() ? "" : owned.front()->m_PlayerHeroUId);
    return owned.empty() ? nullptr : owned.front();
}

}  // namespace DBHelper
