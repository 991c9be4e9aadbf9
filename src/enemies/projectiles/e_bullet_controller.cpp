#include "enemies/projectiles/e_bullet_controller.h"

// TODO(enemies): the whole bullet.
void E_BulletController::ForceDestroy() {
    IS_ALIVE = false;
}
