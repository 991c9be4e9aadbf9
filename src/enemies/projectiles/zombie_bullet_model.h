#pragma once

#include "data/enums/enemy_rank.h"

// One flight's numbers, copied from the firing enemy and its gun when the bullet is handed out.
struct ZombieBulletModel {
    float m_BulletSpeed = 0;  // before the hero's enemy-bullet-speed factor
    float m_BulletRange = 0;  // the life time is range / speed
    bool m_CollideWithGround = false;
    float m_Dam = 0;
    float m_KnockBack = 0;
    float m_BulletAccelerate = 0;    // units per second squared; 0 flies at one speed
    float m_BulletGravityScale = 0;  // above 0 flies an arc under gravity
    float m_AngleVelocity = 0;       // the spin's torque, or a homing bullet's turn rate
    bool m_BoomAtImpact = false;     // hurts by area rather than by direct hit
    bool m_GroundReflect = false;
    bool m_Homing = false;
    bool m_Piercing = false;
    bool m_Removable = false;  // a hero shield takes it away
    bool m_IgnoreGround = false;
    float m_ReflectCount = 0;
    FireType m_FireType = FireType::None;
    float m_BulletAngleAccurency = 0;  // degrees of random spread, above 1
    bool m_BeLaser = false;
    float m_Phase1 = 0;

    ZombieBulletModel Clone() const {
        ZombieBulletModel copy = *this;
        copy.Normalize();
        return copy;
    }
    // A damage, range or speed of 0 or less takes 100, 6 and 6.
    void Normalize() {
        if (m_Dam <= 0) m_Dam = 100;
        if (m_BulletRange <= 0) m_BulletRange = 6;
        if (m_BulletSpeed <= 0) m_BulletSpeed = 6;
    }
};
