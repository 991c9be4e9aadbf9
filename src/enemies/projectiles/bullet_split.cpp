/*
 * Fires the volley that follows a burst, as a coroutine on the bullet layer. Start settles the
 * damage and hands the split over by value; the coroutine paces the shots, and Fly launches each
 * child, checking again that the owner is still there.
 */
#include "enemies/projectiles/bullet_split.h"

#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/projectiles/fire_pattern.h"
#include "enemies/units/enemy_controller.h"
#include "engine/async/waits.h"
#include "rules/field/run_field.h"

namespace {

// Holds the volleys under way; it lives on the run's bullet layer, so they end with the scene.
class BulletSplitRunner : public Component {
public:
    Routine DoSpawnBullet2(BulletSplit split);
};

Routine BulletSplitRunner::DoSpawnBullet2(BulletSplit split) {
    const EnemyGunModel& gun = *split.gun;
    const int count = gun.m_BulletsPerShot;
    const FirePattern pattern = FirePattern::Of(std::atan2(split.backward.y, split.backward.x), count,
                                                gun.m_BulletDeltaAngle, gun.m_FireType == FireType::RoundShoot);
    for (int batch = 0; batch < gun.m_BatchCount; ++batch) {
        for (int i = 0; i < count; ++i) {
            split.Fly(split.position, pattern.Direction(i));
            // Also waits after a batch's last shot, so delays of 0.1 and 0.5 leave 0.6 s between
            // batches.
            if (gun.m_BulletDeltaTime > 0) co_await Seconds(gun.m_BulletDeltaTime);
        }
        if (gun.m_BatchDelay > 0) co_await Seconds(gun.m_BatchDelay);
    }
}

}  // namespace

void BulletSplit::Start(BulletSplit split) {
    if (!split.bullet || !split.gun || !split.owner) return;
    // Fixed here once, so a later change to the owner's damage does not alter a volley under way.
    if (split.damage <= 0) split.damage = split.owner->m_DMGShoot;
    BulletSplitRunner& runner = RunField::EnemyBullets().GetOrAdd<BulletSplitRunner>();
    runner.StartRoutine(runner.DoSpawnBullet2(std::move(split)));
}

void BulletSplit::Fly(Vec2 start, Vec2 direction) const {
    if (!bullet || !owner) return;
    const Ref<E_BulletController> child = bullet.Spawn(start, 0, &RunField::EnemyBullets());
    if (!child) return;
    child->SetData(*zombieData, *gun, *owner);
    // Must follow SetData, which writes the owner's current damage into the child.
    if (damage > 0) child->m_BulletData.m_Dam = damage;
    child->SetPosition(start);
    child->RemoveCallback();
    if (thirdGun && thirdBullet) {
        // This form arms the child to split in its turn when it bursts.
        child->StartMove(direction, target, *thirdGun, thirdBullet, {});
    } else {
        child->StartMove(direction);
    }
}
