#pragma once

enum class DamType;
struct WeaponModel;

namespace GameUtils {

// `crit` is the bonus in per cent.
float CalcCritDmg(float dmg, float crit);
// Draws from 0 to 99 and succeeds up to and including `critChance`, so even a chance of 0 hits once in a hundred.
bool CalcCanCritDmg(float critChance);
// What a weapon deals in 45 seconds of firing and reloading, in hundreds.
float CalcTotalPower(float totalDmgPerShell, float rate, float reloadTime, int bullets);
float CalcDPS(float dmgPerShell, float rate);
float CalcEnemyDetectRange(float weaponRange, float heroDetectRange);
DamType GetDamType(const WeaponModel& weapon);

}  // namespace GameUtils
