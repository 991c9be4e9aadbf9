/*
 * Finds enemy and weapon rows by name code and turns them into the models that a fight uses.
 * Building an enemy also builds its gun, from the weapon that its nested record names. A row that
 * is not found travels through the chain as null, so the builders test for it first. Text columns
 * are matched to enumeration members in any case, and text that names no member gives the member
 * numbered 0.
 */
#include "data/catalogue/enemies/enemies.h"

#include "data/catalogue/catalogue_query.h"
#include "foundation/util/simple_log.h"

using namespace Catalogue;

namespace {

// Runs only for a row that has a nested record. Without one the enemy has no gun and keeps
// ZombieModel's defaults, such as an expiry time of 10 where DBEnemyData starts at 12.
void ApplyEnemyData(const DBEnemyData& data, ZombieModel& model) {
    model.m_Gun = DBHelper::GetEnemyGunModelByNameCode(data.gun);
    model.m_SpawnOutsideBound = data.spawn_outside_bound > 0;
    model.m_AutoExpire = data.auto_expire > 0;
    model.m_ExpireTime = data.expire_time;
    model.m_DropGold = data.drop_gold > 0;
    model.m_DefaultAOEOnDeath = data.default_aoe_die > 0;

    const auto effect = NamedInAnyCase<DamEffect>(data.aoe_type);
    // The flag above stays set even if the effect is None: such an enemy is still marked to
    // explode, but m_AOEOnDeath keeps its defaults. m_Value is left at 0 here, for whoever deals
    // the hit.
    if (model.m_DefaultAOEOnDeath && effect != DamEffect::None)
        model.m_AOEOnDeath = {.m_Type = effect, .m_EffectTime = data.aoe_time, .m_EffectValue = data.aoe_value};
}

}  // namespace

namespace DBHelper {

Shared<DBEnemy> GetDBEnemyByNameCode(std::string_view nameCode) {
    // A DBEnemy's id is its number, so the name code is compared with the field instead. If two
    // rows share a code, the first in the table wins.
    return FirstWith(&DBEnemy::name_code, nameCode);
}

Shared<DBEnemyWeapon> GetDBEnemyWeaponByNameCode(std::string_view nameCode) {
    return FindItem<DBEnemyWeapon>(nameCode);
}

EnemySkins GetEnemySkinList(std::string_view nameCode) {
    const auto enemy = GetDBEnemyByNameCode(nameCode);
    return enemy && enemy->data ? enemy->data->skins : EnemySkins{};
}

Shared<ZombieModel> GetZombieModelByNameCode(std::string_view nameCode) {
    return GetZombieModelFromDBEnemy(GetDBEnemyByNameCode(nameCode));
}

Shared<ZombieModel> GetZombieModelFromDBEnemy(const Shared<DBEnemy>& enemy) {
    if (!enemy) return nullptr;
    ZombieModel model;
    model.m_EnemyRank = NamedInAnyCase<EnemyRank>(enemy->type);
    // The rank must be known by now, since it decides which enumeration the name code belongs to.
    // Only one of the two codes is filled: IsBoss relies on the boss code, and Normalize would
    // clear that code in a clone if a mob code were set as well.
    if (model.m_EnemyRank == EnemyRank::Boss) {
        model.m_BossNameCode = NamedInAnyCase<BossNameCode>(enemy->name_code);
    } else {
        model.m_EnemyNameCode = NamedInAnyCase<EnemyNameCode>(enemy->name_code);
    }
    model.m_CoolDownATK = enemy->atk_cd;
    model.m_HP = enemy->hp;
    model.m_DamShot = enemy->atk_ds;
    model.m_DamMelee = enemy->atk_dm;
    model.m_MoveSpeed = enemy->move_speed;
    model.m_EnemyMoveType = NamedInAnyCase<EnemyMoveType>(enemy->move_type);
    model.m_SpawnRadius = enemy->spawn_radius;
    if (enemy->data) ApplyEnemyData(*enemy->data, model);
    return ShareCopy(std::move(model));
}

Shared<EnemyGunModel> GetEnemyGunModelByNameCode(std::string_view nameCode) {
    // An enemy without a weapon has an empty code, which means no gun and needs no lookup.
    return nameCode.empty() ? nullptr : GetEnemyGunModelFromDB(GetDBEnemyWeaponByNameCode(nameCode));
}

Shared<EnemyGunModel> GetEnemyGunModelFromDB(const Shared<DBEnemyWeapon>& row) {
    if (!row) return nullptr;
    SimpleLog::Log("Enemy Weapon", row->name_code, row->id);

    // No column feeds m_IsFreeze, so it is false in each model built here.
    EnemyGunModel gun;
    gun.m_NameCode = row->name_code;
    gun.m_FireType = NamedInAnyCase<FireType>(row->fire_type);
    gun.m_BulletsPerShot = row->bullets_per_shot;
    gun.m_BulletDeltaTime = row->bullet_delta_time;
    gun.m_BulletAngleAccurency = row->bullet_angle_accuracy;
    gun.m_BulletSpeed = row->bullet_speed;
    gun.m_BulletDeltaAngle = row->bullet_delta_angle;
    gun.m_Phase1 = row->phase1;
    gun.m_KnockBack = row->knockback;
    gun.m_BulletAccelerate = row->bullet_accelerate;
    gun.m_BulletGravityScale = row->bullet_gravity_scale;
    gun.m_AngleVelocity = row->angle_velocity;
    gun.m_BoomAtImpact = row->boom_at_impact > 0;
    gun.m_GroundReflect = row->ground_reflect > 0;
    gun.m_Homing = row->homing > 0;
    gun.m_Piercing = row->piercing > 0;
    gun.m_Removable = row->removable > 0;
    gun.m_ReflectCount = static_cast<float>(row->reflect_count);
    gun.m_BatchCount = row->batch_count;
    gun.m_BatchDelay = row->batch_delay;
    gun.m_BeLazer = row->be_lazer > 0;
    if (const auto& data = row->data) {
        gun.m_AimAtPlayer = data->aim_at_player > 0;
        gun.m_IgnoreGround = data->ignore_ground > 0;
        gun.m_DefaultAimAngle = data->default_aim_angle;
        gun.m_Range = data->range;
        gun.m_BulletPrefab = data->bullet_prefab;
    }
    return ShareCopy(std::move(gun));
}

}  // namespace DBHelper
