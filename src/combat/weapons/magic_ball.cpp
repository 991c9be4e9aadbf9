/*
 * Adds to the common projectile an impact sound, a burst that follows the ball's size and a longer
 * life from the hero's stats. The second type strikes enemies as it passes and bursts after a set
 * number of them.
 */
#include "combat/weapons/magic_ball.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "foundation/sound/sound_config.h"

void MagicBall::OnCreate() {
    SkillProjectile::OnCreate();
    m_OnBoom.Add(this, [](SkillProjectile&) { SoundConfig::getInstance().PlaySoundMagicBallImpact(); });
}

void MagicBall::ResetData() {
    SkillProjectile::ResetData();
    // A range of 1.2 at scale 1.5 bursts over 1.8.
    m_BurstRadius = m_AOERange * m_FirstScale;
}

void MagicBall::Launch(Vec2 direction, float speed, float lifeTime) {
    StartMove(direction, speed);
    // A bonus of 0.25 turns 4 s into 5; a negative bonus or no hero leaves the time unchanged.
    const float longer = m_Hero ? std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f) : 0;
    m_LifeTime = lifeTime * (longer + 1);
}

void BallOfDestruction::ResetData() {
    MagicBall::ResetData();
    currentHitCount = 0;
}

void BallOfDestruction::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    Strike(*enemy, m_DmgIDInstance);
    // Counted before the test, so with a limit of 3 the third strike sets off the burst.
    if (++currentHitCount >= m_MaxHitCount) DoBoom();
}
