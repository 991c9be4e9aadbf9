#pragma once

#include "enemies/projectiles/e_bullet_controller.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"

// One bullet waiting its turn in the story run's homing queue, and where it should turn to: as a whole, or only its
// drawing.
struct HomingRequestModel {
    GV_NESTED_ENUM(RotateType, Whole, Sprite);

    HomingRequestModel(E_BulletController& bullet, Vec2 target, RotateType rotateType)
        : m_Bullet(bullet), m_TargetPos(target), m_RotateType(rotateType) {}

    Ref<E_BulletController> m_Bullet;
    Vec2 m_TargetPos;
    RotateType m_RotateType;
    Shared<HomingRequestModel> m_NextRequest;
};
