#pragma once

#include <string>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/scene/prefab.h"

class BossController;
class E_BulletController;

// A second gun that fires pairs out of both flanks of a rush (the orc's, the Ice Merriman's): its record, named by the
// class's row, and its bullet's template, which the first life loads.
namespace SideGun {

// The record of that name; none for an empty name or one that the catalogue lacks.
Shared<EnemyGunModel> Load(const std::string& name);
// The bullet of the record, or none without one.
Prefab<E_BulletController> BulletOf(const Shared<EnemyGunModel>& config);
// One pair, at once, square to the way the boss faces; with nothing to fire the attack still finishes.
void FirePair(BossController& boss, const Shared<EnemyGunModel>& config, const Prefab<E_BulletController>& bullet);
// One bullet of the pair, from `from` along `direction`; none without its record and template.
void Fire(BossController& boss, const Shared<EnemyGunModel>& config, const Prefab<E_BulletController>& bullet,
          Vec2 from, Vec2 direction);

}  // namespace SideGun
