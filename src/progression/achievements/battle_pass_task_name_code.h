#pragma once

// The names that the game reports to the achievement records, and that achievement rows count in their `variable`.
// Some are reported by no part of the game yet, so achievements that count them do not move.
namespace BattlePassTaskNameCode {

inline constexpr char KillEnemy[] = "KillEnemy";
inline constexpr char ClearWorldAnyEvent[] = "ClearWorldAnyEvent";
inline constexpr char PlayRun[] = "PlayRun";
inline constexpr char KillBoss[] = "KillBoss";
inline constexpr char KillEnemyAnyEvent[] = "KillEnemyAnyEvent";
inline constexpr char KillEnemyNoDamage[] = "KillEnemyNoDamage";
inline constexpr char PlayEvent[] = "PlayEvent";
inline constexpr char KillBossNoDamageWorld1[] = "KillBossNoDamageWorld1";
inline constexpr char ClearWorldHPAbove50PWorld2[] = "ClearWorldHPAbove50PWorld2";
inline constexpr char ClearRoomsNoDamage[] = "ClearRoomsNoDamage";
inline constexpr char ClearWorldMaxHitsWorld1[] = "ClearWorldMaxHitsWorld1";
inline constexpr char CharacterPromote[] = "CharacterPromote";
inline constexpr char ClearWorldEventToxicDungeon[] = "ClearWorldEventToxicDungeon";
inline constexpr char ClearWorldEventFireDungeon[] = "ClearWorldEventFireDungeon";
inline constexpr char ClearWorldEventIronDungeon[] = "ClearWorldEventIronDungeon";
inline constexpr char KillBossNoDamageWorld2[] = "KillBossNoDamageWorld2";
inline constexpr char ClearWorldHPAbove50PWorld3[] = "ClearWorldHPAbove50PWorld3";
inline constexpr char KillBossAnyEvent[] = "KillBossAnyEvent";
inline constexpr char ClearWorldEventIceDungeon[] = "ClearWorldEventIceDungeon";
inline constexpr char ClearWorldMaxHitsWorld2[] = "ClearWorldMaxHitsWorld2";
inline constexpr char KillBossEventBossDungeon[] = "KillBossEventBossDungeon";
inline constexpr char ClearWorldMaxHitsWorld3[] = "ClearWorldMaxHitsWorld3";
inline constexpr char KillBossNoDamageWorld3[] = "KillBossNoDamageWorld3";
inline constexpr char KillBossNoDamageWorld4[] = "KillBossNoDamageWorld4";
inline constexpr char ClearWorldMaxHitsWorld4[] = "ClearWorldMaxHitsWorld4";
inline constexpr char KillBossWeekendDungeon20[] = "KillBossWeekendDungeon20";

}  // namespace BattlePassTaskNameCode
