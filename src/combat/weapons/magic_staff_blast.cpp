/*
 * Flies a staff's blast, splits it on its first touch and bursts it. A touch handler splits before
 * it bursts, as the new blasts copy this one's position, scale, speed and damage data. The plain
 * blast ends at its first valid touch, while the staff of doom's counts touches and bursts at its
 * limit.
 */
#include "combat/weapons/magic_staff_blast.h"

#include <climits>

#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "enemies/units/enemy_controller.h"
#include "engine/core/random.h"
#include "engine/time/time.h"

void MagicStaffBlast::OnCreate() {
    SkillProjectile::OnCreate();
    m_IsSkill = false;
    m_BurstBySkill = true;
    m_BurstOneIdentity = true;
    m_BurstMost = INT_MAX;  // a burst hurts every enemy around it
    m_BurstLinger = 3;
}

void MagicStaffBlast::Launch(Vec2 direction, float speed, bool canSplit) {
    // Set on every launch, so a pooled blast that last flew as a split can split again.
    m_CanSplit = canSplit;
    StartMove(direction, speed);
    // The bonus stretches the lifetime that stands after StartMove: 0.5 makes it 1.5 times as
    // long, and a negative bonus changes nothing.
    if (m_Hero) m_LifeTime *= std::max(m_Hero->m_HeroDataCurrent->m_Stat_ExtendedDuration, 0.0f) + 1;
}

float MagicStaffBlast::BurstRadius() const {
    return m_AOERange * m_Scale * (m_Hero ? m_Hero->m_HeroData->m_StaffAOE + 1 : 1);
}

void MagicStaffBlast::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    SplitAtImpact();
    DoBoom();
}

void MagicStaffBlast::SplitAtImpact() {
    if (!m_MagicStaffPrefab || !m_CanSplit || !m_Hero) return;
    // The gear value is compared as a float, so a fraction rounds up: 2 sends two blasts, 2.5
    // sends three and 0 none.
    for (int i = 0; m_Hero->m_HeroData->m_StaffSplitBlast > static_cast<float>(i); ++i) {
        const Ref<MagicStaffBlast> split = m_MagicStaffPrefab.Spawn(Position());
        if (!split) return;
        split->GetNode().SetLocalScale(GetNode().LocalScale());
        split->m_Hero = m_Hero;
        split->m_Source = m_Source;
        split->m_DmgRatio = m_DmgRatio;
        split->m_MagicStaffPrefab = m_MagicStaffPrefab;
        // The hero is set before this call because Launch reads its duration bonus; `false` ends
        // the chain after one generation.
        split->Launch(Random::Direction(), m_Speed, false);
    }
}

void StaffOfDoomBlast::ResetData() {
    MagicStaffBlast::ResetData();
    currentHitCount = 0;
}

void StaffOfDoomBlast::OnTriggerEnter(Collider& other) {
    if (!IS_ACTIVE || !m_Hero) return;
    EnemyController* enemy = TouchedEnemy(other);
    if (!enemy || !enemy->CanHitted()) return;
    Strike(*enemy, m_DmgIDInstance);
    // Tested before the count goes up, so just the first strike splits. With a limit of 5, touches
    // one to four pass through and the fifth strikes and bursts.
    if (currentHitCount < 1) SplitAtImpact();
    if (++currentHitCount >= m_MaxHitCount) DoBoom();
}
