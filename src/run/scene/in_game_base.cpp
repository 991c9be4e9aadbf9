#include "run/scene/in_game_base.h"

#include <algorithm>

#include "enemies/projectiles/e_bullet_controller.h"
#include "enemies/units/enemy_controller.h"

// TODO(run): the run's whole life; until then the boss list, relocation on an open map and the bullet list.

void InGameBase::ToFightBossMode() {
    m_IsFightingBoss = true;
}

void InGameBase::AddBoss(EnemyController& boss) {
    if (std::ranges::find(m_Bosses, Ref<EnemyController>(boss)) == m_Bosses.end()) m_Bosses.emplace_back(boss);
}

void InGameBase::OnBossHPUpdated(EnemyController&) {}

void InGameBase::ShowBossesHPBar() {}

void InGameBase::ClearBoss() {
    m_Bosses.clear();
}

void InGameBase::ForceKillAllMob() {}

bool InGameBase::CheckAllowRelocate() const {
    return true;
}

Vec2 InGameBase::RelocateEnemy(const EnemyController&) const {
    return {0, 0};
}

void InGameBase::OnEnemyBulletSpawned(E_BulletController& bullet) {
    m_ListEnemyBullet.emplace_back(bullet);
}

void InGameBase::OnEnemyBulletEnd(E_BulletController& bullet) {
    std::erase(m_ListEnemyBullet, Ref<E_BulletController>(bullet));
}

void InGameBase::ClearEnemyBullets() {
    m_ListEnemyBullet.clear();
}

void InGameBase::ForceDisableAllTrap() {}

void InGameBase::ForceDisableAllPoison() {}

void InGameBase::StopHeroSkill() {}
