#pragma once

#include <string>

#include "data/catalogue/enemies/enemy_gun_model.h"
#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/core/shared.h"
#include "engine/scene/prefab.h"

class BossController;
class E_BulletController;

// A second gun of a boss beside its own: its record, named by the class's row, and its bullet's template, which the
// first life loads. It fires pairs out of both flanks of a rush (the orc's, the Ice Merriman's) or volleys of its own
// (the bat's round and teleport guns, the flowers' side volleys).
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
// The record's own volley as the boss's volley, aimed as the boss's own gun aims; false when the boss may not fire now.
// Without a bullet the boss's default one becomes `bullet` for the next volley, and this one fires nothing; the boss's
// own gun keeps its bullet. `bullet` is the boss's own field, which the volley reads when it starts.
bool Volley(BossController& boss, const Shared<EnemyGunModel>& config, Prefab<E_BulletController>& bullet,
            Action<Vec2, Vec2> fire);
// One bullet of the record that homes on the boss's target when the boss's own gun homes, else flies straight.
Ref<E_BulletController> FireFollowingGun(BossController& boss, const Shared<EnemyGunModel>& config,
                                         const Prefab<E_BulletController>& bullet, Vec2 from, Vec2 direction);

}  // namespace SideGun
