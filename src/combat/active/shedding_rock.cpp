/*
 * Sheds shots in a turning spiral from a rolling rock. StartMove sets the first angle and the step
 * and starts a routine that calls the kind's own ShootThornBullet, then waits m_FireRate seconds
 * and turns. The kinds spawn and launch their shot with the place, scale and damage share worked
 * out here. End and ResetData both stop the routine.
 */
#include "combat/active/shedding_rock.h"

#include <algorithm>
#include <numbers>

#include "combat/active/mystical_arrow.h"
#include "combat/active/thorn_ball_bullet.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "engine/async/waits.h"
#include "foundation/util/geometry.h"

void SheddingRock::ResetData() {
    MassiveRock::ResetData();
    StopRoutine(m_Shooting);
    m_ShotAngle = 0;
    deltaAngle = 0;
}

void SheddingRock::StartMove(Vec2 direction, float speed) {
    MassiveRock::StartMove(direction, speed);
    m_ShotAngle = std::numbers::pi_v<float> / 2;
    // Eight shots a cycle give a step of pi / 4, or 45 degrees; a count of 0 is taken as 1.
    deltaAngle = 2 * std::numbers::pi_v<float> / static_cast<float>(std::max(1, m_BulletsPerCycle));
    RestartRoutine(m_Shooting, IShootThornBullet());
}

Routine SheddingRock::IShootThornBullet() {
    // The rock must be active by the time this first runs, or it sheds nothing.
    while (IS_ACTIVE) {
        ShootThornBullet({std::cos(m_ShotAngle), std::sin(m_ShotAngle)});
        m_ShotAngle += deltaAngle;
        co_await Seconds(m_FireRate);
    }
}

void SheddingRock::End() {
    StopRoutine(m_Shooting);
    MassiveRock::End();
}

Vec2 SheddingRock::ShotPosition(Vec2 direction) const {
    return Position() + direction * m_SpawnDistance;
}

float SheddingRock::ShotScale() const {
    // A bonus of 0.5 on a scale of 0.8 gives 1.2, and a negative bonus counts as none. m_Hero must
    // be set, which both kinds check first.
    return (std::max(0.0f, m_Hero->m_HeroDataCurrent->m_Stat_BonusBulletRange) + 1) * m_Scale;
}

float SheddingRock::ShotDmgRatio() const {
    // A rock with ratio 2 and eight shots a cycle gives each shot 0.25.
    return m_DmgRatio / static_cast<float>(std::max(1, m_BulletsPerCycle));
}

void ThornBall::ShootThornBullet(Vec2 direction) {
    if (!m_ThornBulletPrefab || !m_Hero) return;
    const Ref<ThornBallBullet> thorn = m_ThornBulletPrefab.Spawn(ShotPosition(direction));
    if (!thorn) return;
    thorn->GetNode().SetLocalScale(ShotScale());
    thorn->m_Hero = m_Hero;
    thorn->m_Source = m_Source;
    thorn->m_LifeTime = m_ThornDuration;
    thorn->m_DmgRatio = ShotDmgRatio();
    thorn->StartMove(direction, m_Speed * 2);
}

void SweepOfMagic::ShootThornBullet(Vec2 direction) {
    if (!m_ThornBulletPrefab || !m_Hero) return;
    const Ref<MysticalArrow> arrow =
        m_ThornBulletPrefab.Spawn(ShotPosition(direction), MyUtils::LookToTarget2D(direction, 1));
    if (!arrow) return;
    arrow->GetNode().SetLocalScale(ShotScale());
    arrow->m_Hero = m_Hero;
    arrow->m_Source = m_Source;
    arrow->m_DmgRatio = ShotDmgRatio();
    // Launch sets the arrow's lifetime itself, so it is passed here and not assigned beforehand as
    // the thorn's is.
    arrow->Launch(direction, m_Speed * 2, m_IceArrowDuration);
}
