#pragma once

#include <string_view>
#include <vector>

#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"

// The heroes of the catalogue and those that the player owns. The models here have no stats yet: see CalcStats.
namespace DBHelper {

std::vector<Shared<DBHeroConfig>> GetListHeroConfigs();
Shared<DBHeroConfig> GetHeroConfigByNameCode(std::string_view nameCode);
Shared<DBHeroConfig> GetHeroConfigById(int heroId);
Shared<DBHeroConfig> GetRandomHeroConfig();
void SaveHeroConfigs(const std::vector<Shared<DBHeroConfig>>& rows);
// Reads the table from the file again, over what the cache holds.
void ForceReloadHeroConfigs();

std::vector<Shared<DBPlayerHero>> GetListPlayerHeros();
// Normalises the row that it finds.
Shared<DBPlayerHero> GetDBPlayerHeroById(std::string_view heroUid);
Shared<DBPlayerHero> GetDBPlayerHeroByNameCode(std::string_view heroNameCode);
void SavePlayerHero(const Shared<DBPlayerHero>& playerHero);
// An empty list leaves the file's rows as they are.
void ReplacePlayerHeros(const std::vector<Shared<DBPlayerHero>>& playerHeroes);

// Locked, at level 0.
Shared<HeroModel> GetHeroFromConfig(const Shared<DBHeroConfig>& config);
Shared<HeroModel> GetHeroByNameCode(std::string_view nameCode);
// None for a hero that the catalogue lacks.
Shared<HeroModel> GetHeroFromPlayerHero(const Shared<DBPlayerHero>& playerHero);
Shared<HeroModel> GetHeroFromPlayerHeroId(std::string_view heroUid);
// The hero hired for a run: wholly that hero, unlocked, at the level and stars of the hero in use and with the gear
// that it wears; none for a hero that the catalogue lacks.
Shared<HeroModel> GetHiredHero(const HeroModel& inUse, std::string_view nameCode);

// Fresh models of the owned heroes, then of the others.
std::vector<Shared<HeroModel>> GetListHero();
// A player who has no hero is given the starter.
std::vector<Shared<HeroModel>> GetListUnlockedHero();
// The chosen hero, or else the first owned one, which then becomes the choice.
Shared<HeroModel> GetCurrentHero();

// As GetListHero, but the same objects at every call: clone one before changing it.
std::vector<Shared<HeroModel>> GetAllPlayersHeroModels();
// Builds the owned heroes of that list anew.
void ReloadHeroCache();

}  // namespace DBHelper
