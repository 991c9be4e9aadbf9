#pragma once

#include "data/catalogue/enemies/dam_effect_model.h"
#include "data/catalogue/enemies/enemy_gun_model.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"

// What an enemy is and how strong. Each enemy owns a copy, which its spawner scales; copies share the gun.
struct ZombieModel {
    EnemyRank m_EnemyRank = EnemyRank::Mob;
    EnemyNameCode m_EnemyNameCode = EnemyNameCode::None;
    BossNameCode m_BossNameCode = BossNameCode::None;
    EnemyMoveType m_EnemyMoveType = EnemyMoveType::Stable;
    Shared<EnemyGunModel> m_Gun;
    float m_MoveSpeed = 0;
    float m_HP = 100;
    float m_DamShot = 10;
    float m_DamMelee = 10;
    float m_CoolDownATK = 1;    // seconds between attacks; never attacks at 0 or less
    float m_TimeUpdate = 0.4f;  // seconds between two re-targetings
    float m_SpawnRadius = 5;    // from the hero; also sets the leash
    bool m_CanBeDamagedByBomb = true;
    bool m_AutoExpire = false;
    float m_ExpireTime = 10;
    bool m_SpawnOutsideBound = false;
    bool m_DropGold = false;
    bool m_DefaultAOEOnDeath = false;
    DamEffectModel m_AOEOnDeath;

    bool IsBoss() const { return m_BossNameCode != BossNameCode::None; }

    // A record that names a mob kind is no boss.
    void Normalize() {
        if (m_EnemyNameCode != EnemyNameCode::None) m_BossNameCode = BossNameCode::None;
    }

    Shared<ZombieModel> Clone() const {
        auto copy = ShareCopy(*this);
        copy->Normalize();
        return copy;
    }
};
