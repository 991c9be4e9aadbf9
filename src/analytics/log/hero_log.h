/*
 * Declares the reports on levelling, evolving, unlocking and equipping heroes, and on buying,
 * choosing, unlocking and playing skins. Records are passed by reference, so a caller must have
 * one; there is no null case.
 */
#pragma once

#include "foundation/log/tk_game_log.h"

struct DBSkin;
struct HeroModel;
struct RoomModel;

// Reports on heroes and their skins.
namespace TKGameLog {

void LogLevelUpHero(const HeroModel& hero, int gold, int material);
void LogEvolveHero(const HeroModel& hero, int shards);
void LogUnlockhero(const HeroModel& hero);
void LogAutoEquip(const HeroModel& hero);

void LogBuySkin(const DBSkin& skin);
void LogChooseSkin(const DBSkin& skin);
void LogUnlockSkin(const DBGameData& gameData);
void LogPlaySkin(std::string_view heroSkin, std::string_view weaponSkin, const RoomModel& room);

}  // namespace TKGameLog
