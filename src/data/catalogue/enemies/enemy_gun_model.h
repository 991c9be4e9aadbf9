/*
 * Carries a weapon's firing pattern and bullet flight in a form ready for use, with the row's
 * numeric switches already turned into booleans.
 */
#pragma once

#include <string>

#include "data/enums/enemy_rank.h"
#include "engine/core/shared.h"

// How a shooting enemy fires, and how its bullets fly.
struct EnemyGunModel {
    std::string m_NameCode;
    FireType m_FireType = FireType::None;
    bool m_AimAtPlayer = true;
    float m_DefaultAimAngle = 0;
    int m_BulletsPerShot = 1;
    float m_BulletDeltaTime = 0;
    float m_BulletAngleAccurency = 0;
    float m_BulletSpeed = 10;
    float m_BulletDeltaAngle = 0;
    float m_Phase1 = 0;  // seconds of aiming before the shot
    float m_KnockBack = 0;
    float m_BulletAccelerate = 0;
    float m_BulletGravityScale = 0;
    float m_AngleVelocity = 0;
    bool m_BoomAtImpact = false;
    bool m_GroundReflect = false;
    bool m_Homing = false;
    bool m_Piercing = false;
    bool m_Removable = false;
    bool m_IgnoreGround = false;
    float m_ReflectCount = 0;
    int m_BatchCount = 0;
    float m_BatchDelay = 0;
    bool m_BeLazer = false;
    bool m_IsFreeze = false;
    float m_Range = 10;
    std::string m_BulletPrefab;

    // Cloning a ZombieModel leaves the gun shared, so clone the gun too before changing it for one
    // enemy alone. The copy holds plain values and shares nothing with its source.
    Shared<EnemyGunModel> Clone() const { return ShareCopy(*this); }
};
