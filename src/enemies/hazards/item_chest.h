#pragma once

#include "enemies/units/enemy_controller.h"

// A chest that stands where it is put, never aims and never attacks, and dies like any enemy.
class ItemChest : public EnemyController {
protected:
    void UpdateFindTargetAttack(bool) override {}
    void AIUpdateAttack() override {}
};
