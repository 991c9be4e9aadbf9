/*
 * Holds the damage, crit and power formulas and maps a weapon to its damage type. The functions
 * keep no state; only the crit roll is random.
 */
#include "foundation/util/combat_math.h"

#include "data/catalogue/weapons/weapon_model.h"
#include "data/enums/damage_type.h"
#include "data/enums/gun_type.h"
#include "engine/core/random.h"

namespace GameUtils {

// A crit of 50 turns 10 damage into 15.
float CalcCritDmg(float dmg, float crit) {
    return dmg * (1 + crit / 100);
}

bool CalcCanCritDmg(float critChance) {
    return Random::Range(0, 100) <= critChance;
}

// With 10 bullets at rate 5 and a reload of 1, a cycle lasts 3 seconds: 15 reloads leave 30
// seconds of firing.
float CalcTotalPower(float totalDmgPerShell, float rate, float reloadTime, int bullets) {
    constexpr float kSeconds = 45;
    const float reloads = kSeconds / (bullets / rate + reloadTime);
    return (kSeconds - reloads * reloadTime) * totalDmgPerShell / 100;
}

float CalcDPS(float dmgPerShell, float rate) {
    return dmgPerShell * rate;
}

float CalcEnemyDetectRange(float weaponRange, float) {
    return weaponRange;
}

DamType GetDamType(const WeaponModel& weapon) {
    const auto is = [&weapon](GunType gun) { return weapon.m_NameCode == EnumName(gun); };
    if (is(GunType::Laser)) return DamType::Laser;
    if (is(GunType::Electric)) return DamType::Electric;
    return is(GunType::Fire) ? DamType::Burn : DamType::Bullet;
}

}  // namespace GameUtils
