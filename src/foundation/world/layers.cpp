/*
 * Holds the table of which physics layers meet and hands it to the physics engine. A layer's own
 * row does not show all its contacts: Hero also meets HeroBullet, Enemy, FlyEnemy, Hazard and
 * ItemDrop through their rows, and Default through its own.
 */
#include "foundation/world/layers.h"

#include "engine/physics/physics.h"

namespace Layers {
namespace {

// Each pair is listed once, under whichever of the two moves about more.
constexpr LayerMatrix kMatrix =
    LayerMatrix()
        .Meet(Default, LayerMask::All())
        .Meet(PhysicsObject, {Ground, Platform, PhysicsObject})
        .Meet(Hero, {Ground, Platform, PhysicsObject, ShootableObject, HeroWall})
        .Meet(HeroGround, {Ground, Platform, PhysicsObject})
        .Meet(HeroBullet, {Enemy, FlyEnemy, Ground, PhysicsObject, ShootableObject, Hero, HeroHitBox})
        .Meet(Summon, {Enemy, FlyEnemy, Ground, PhysicsObject})
        .Meet(Enemy, {Enemy, Ground, Platform, PhysicsObject, ShootableObject, Hero, HeroHitBox, HeroShield})
        .Meet(FlyEnemy, {FlyEnemy, Ground, Hero, HeroHitBox, HeroShield})
        .Meet(ZombieBullet, {HeroHitBox, HeroShield, Ground, Platform, PhysicsObject})
        .Meet(Hazard, {Hero, HeroHitBox})
        .Meet(Chasm, {HeroHitBox, Enemy})
        .Meet(HeroSensor, HeroWall)
        .Meet(ItemDrop, {Hero, Collector})
        .Meet(CamBox, MapTile);

// Registers during static initialization. The table is constexpr, so it is ready whatever order
// the program's other globals are built in.
const Physics::MatrixRegistrar kRegistrar(kMatrix);

}  // namespace
}  // namespace Layers
