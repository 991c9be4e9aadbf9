/*
 * Chooses what each enemy attacks and keeps the list of decoys and the callbacks that make enemies
 * choose again. Decoys live in the run scene's list, while the callbacks live in the manager. A
 * switch of hero fires the callbacks through NotifyChangeEnemiesTarget.
 */
#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_forced_illusion_controller.h"
#include "enemies/defense/defense_target.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "run/core/in_game_manager.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// The target point of the candidate nearest to `from`, the later one on a tie; none when no candidate is left.
template <class Candidate>
ZombieTargetAttack* Nearest(const std::vector<Ref<Candidate>>& candidates, Vec2 from) {
    ZombieTargetAttack* nearest = nullptr;
    float best = 0;
    for (const Ref<Candidate>& candidate : candidates) {
        // Candidates that are gone or have no target point are skipped, so a list that is not
        // empty can still give null.
        if (!candidate || !candidate->m_ZombieTargetAttack) continue;
        const float distance = SqrDistance(candidate->Position(), from);
        // The first usable candidate is taken at any distance. With squared distances 9, 4 and 4,
        // the third one wins, because an equal distance replaces the best.
        if (!nearest || distance <= best) {
            nearest = candidate->m_ZombieTargetAttack.Get();
            best = distance;
        }
    }
    return nearest;
}

bool IsDefenseRun() {
    return GameDataManager::getInstance().m_GameplayType == PlayType::Defense;
}

}  // namespace

ZombieTargetAttack* InGameManager::FindTargetAttack(EnemyController& enemy) {
    if (!HasInstance()) return nullptr;
    // Decoys and defended targets belong to a run scene; enemies shown outside one go for the hero.
    if (InGameBase* scene = getInstance().GetCurrentGameBase()) {
        const Vec2 from = enemy.Position();
        // The rank comes from m_ZombieData, which must be set on the enemy before it looks for a
        // target.
        if (!scene->m_ListForcedIllusion.empty() && enemy.m_ZombieData->m_EnemyRank == EnemyRank::Mob) {
            // When no decoy has a usable point, the search goes on to the defended targets and
            // then the hero.
            if (ZombieTargetAttack* decoy = Nearest(scene->m_ListForcedIllusion, from)) return decoy;
        }
        if (IsDefenseRun() && !scene->m_ListDefenseTargets.empty()) {
            if (ZombieTargetAttack* guarded = Nearest(scene->m_ListDefenseTargets, from)) return guarded;
        }
    }
    HeroController* hero = GetRandomHeroes();
    return hero ? hero->m_ZombieTargetAttack.Get() : nullptr;
}

void InGameManager::ChangeTargetAttack(EnemyController& enemy) {
    HeroController* hero = GetRandomHeroes();
    // The enemy's link to the hero is refreshed even when its target stays the same; without a
    // hero the old link remains.
    if (hero) enemy.m_Hero = hero;
    if (!IsDefenseRun()) {
        // Outside a defence run, higher ranks go straight for the hero and never look at decoys.
        if (enemy.m_ZombieData->m_EnemyRank != EnemyRank::Mob) {
            if (hero) enemy.m_TargetAttack = hero->m_ZombieTargetAttack;
            return;
        }
        // A mob keeps what it is already after, unless that is a hero's point or a decoy's.
        if (const Ref<ZombieTargetAttack>& current = enemy.m_TargetAttack; current && current->IsActive() &&
                                                                           current->IsEnabled() && !current->IS_HERO &&
                                                                           !current->IS_FORCED_DISTANCE) {
            return;
        }
    }
    // Reached by every enemy of a defence run, whatever it was attacking, and by mobs whose target
    // is gone, switched off, a hero's or a decoy's. The result may be null, which clears the
    // target.
    enemy.m_TargetAttack = FindTargetAttack(enemy);
}

void InGameManager::AddHeroForcedIllusion(HeroForcedIllusionController& illusion) {
    InGameBase* scene = HasInstance() ? getInstance().GetCurrentGameBase() : nullptr;
    if (!scene) return;
    // A decoy that registers twice is listed once.
    if (std::ranges::find(scene->m_ListForcedIllusion, Ref<HeroForcedIllusionController>(illusion)) ==
        scene->m_ListForcedIllusion.end()) {
        scene->m_ListForcedIllusion.emplace_back(illusion);
    }
}

void InGameManager::RemoveHeroForcedIllusion(HeroForcedIllusionController& illusion) {
    InGameBase* scene = HasInstance() ? getInstance().GetCurrentGameBase() : nullptr;
    if (scene) std::erase(scene->m_ListForcedIllusion, Ref<HeroForcedIllusionController>(illusion));
}

void InGameManager::AddChangeTargetNotify(const Object& owner, Action<> callback) {
    getInstance().m_ListNotifyChangeTarget.Add(&owner, std::move(callback));
}

void InGameManager::RemoveChangeTargetNotify(const Object& owner) {
    // Removal asks for an existing manager first, so an owner that goes away after the run does
    // not call for a new one.
    if (HasInstance()) getInstance().m_ListNotifyChangeTarget.Remove(&owner);
}

void InGameManager::NotifyChangeEnemiesTarget() {
    if (HasInstance()) getInstance().m_ListNotifyChangeTarget();
}
