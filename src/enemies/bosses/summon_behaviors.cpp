/*
 * Places a boss's minions and keeps a list of those still alive. StartSkill halts the boss and
 * calls SummonEnemies, where both variants run Prepare first, since it fills the arena and the
 * four stats that SpawnEnemy then reads. The variants differ in how they choose positions and in
 * whether the minion is pointed at the hero. A minion stays in enemiesSummoned until its death
 * callback removes it or KillAllSummons empties the list.
 */
#include "enemies/bosses/summon_behaviors.h"

#include <algorithm>

#include "combat/hero/hero_controller.h"
#include "data/modes/mode_row.h"
#include "enemies/bosses/boss_controller.h"
#include "enemies/units/enemy_placement.h"
#include "enemies/units/zombie_target_attack.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_stats.h"
#include "engine/core/random.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "foundation/text/formulas.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"
#include "rules/pools/game_prefab_manager.h"

namespace {

// Both codes count as no enemy at all: Initialize loads nothing for them and Prepare refuses to
// summon.
bool MeansNothing(EnemyNameCode code) {
    return code == EnemyNameCode::beholder || code == EnemyNameCode::None;
}

// A minion grows as the run's own enemies of its rank do.
BossStats MinionStats(const ZombieModel& kind) {
    RunState& run = RunField::State();
    const RunScene* scene = EnemyController::GetIngameBase();
    // The formulas get a round counted from one, so a stored 0 is passed as 1.
    const int round = run.m_CurRound + 1;
    if (ModeRows::Current().bossesOnly) {
        const float scale = run.CalcEnemyScaleState();
        // Health and both damages grow with round and scale, while the move speed is taken from
        // the model unchanged.
        return {GameUtils::CalcStatBossRaid(kind.m_HP, round, scale),
                GameUtils::CalcStatBossRaid(kind.m_DamShot, round, scale),
                GameUtils::CalcStatBossRaid(kind.m_DamMelee, round, scale), kind.m_MoveSpeed};
    }
    // Minutes count from one as well: 125 seconds gives 2 + 1 = 3, and having no scene gives 1.
    const int minute = static_cast<int>((scene ? scene->GetTimer() : 0) / 60) + 1;
    return ScaledBossStats(kind, minute, round);
}

}  // namespace

SummonBehaviorBase::SummonBehaviorBase(BossController& boss, EnemyNameCode code, int count)
    : BossBehavior(boss), enemyToSummon(code), summonCount(count) {
    SummonBehaviorBase::Initialize();
}

void SummonBehaviorBase::Initialize() {
    if (MeansNothing(enemyToSummon)) return;
    enemyModel = RunField::EnemyData(std::string(EnumName(enemyToSummon)));
    m_PrefabEnemy = GamePrefabManager::getInstance().GetPrefabEnemy(enemyToSummon, BossNameCode::None);
}

void SummonBehaviorBase::StartSkill(bool isLimitedTime, float timeLimit) {
    BossBehavior::StartSkill(isLimitedTime, timeLimit);
    if (m_Boss.m_RigidBody && !m_Boss.m_RigidBody->IsStatic()) m_Boss.m_RigidBody->SetVelocity({0, 0});
    SummonEnemies();
}

bool SummonBehaviorBase::Prepare() {
    RunScene* scene = EnemyController::GetIngameBase();
    // The map is looked up only while none is held, then kept for later summonings.
    if (!arenaMap) arenaMap = scene ? scene->GetMapController() : nullptr;
    if (!scene || !arenaMap || MeansNothing(enemyToSummon) || !enemyModel) return false;

    m_Arena = BossArena::Of(*scene, *arenaMap);
    // Stats are worked out anew for each summoning, so a later batch reflects how far the run has
    // come.
    const BossStats stats = MinionStats(*enemyModel);
    m_HP = stats.hp;
    m_DmgShoot = stats.ranged;
    m_DmgMelee = stats.melee;
    m_MoveSpeed = stats.speed;
    return true;
}

void SummonBehaviorBase::SpawnEnemy(Vec2 position) {
    // Asked for every minion and not once a batch, so a batch can stop partway when the run no
    // longer accepts enemies.
    if (!RunField::CanSpawnEnemies()) return;
    const EnemyPlacement stats{.hp = m_HP,
                               .dmgShoot = m_DmgShoot,
                               .dmgMelee = m_DmgMelee,
                               .moveSpeed = m_MoveSpeed,
                               .groupId = m_Boss.GetNode().InstanceId()};
    const Ref<EnemyController> minion =
        PlaceEnemy(m_PrefabEnemy, position, stats, [](EnemyController& enemy) { enemy.m_NotFromGroup = true; });
    if (!minion) return;
    enemiesSummoned.push_back(minion);
    HeroController* hero = RunField::Hero();
    // A behaviour that does not target the hero leaves the minion with whatever target it got when
    // it was placed.
    if (TargetsHero() && hero && hero->m_ZombieTargetAttack) minion->m_TargetAttack = hero->m_ZombieTargetAttack;
    if (hero) minion->m_Hero = hero;
    minion->SetAttackImmediately();
    minion->m_OnDie.Add(this, [this](EnemyController& enemy) { OnEnemyDie(enemy); });
    // A diver needs its heading now, and the target must already be set. From (2, 1) towards a
    // target at (5, 3) the direction is (3, 2), not normalised here.
    if (minion->m_ZombieData->m_EnemyMoveType == EnemyMoveType::Dive && minion->m_TargetAttack)
        SetDiveDirection(*minion, minion->m_TargetAttack->Position() - minion->Position());
}

void SummonBehaviorBase::KillAllSummons() {
    // The loop walks a copy because a dying minion can call OnEnemyDie, which erases from
    // enemiesSummoned and would invalidate the iteration.
    const std::vector<Ref<EnemyController>> summoned = enemiesSummoned;
    for (const Ref<EnemyController>& minion : summoned) {
        if (minion) minion->Expire(true);
    }
    enemiesSummoned.clear();
}

void SummonBehaviorBase::OnEnemyDie(EnemyController& enemy) {
    // Matches by address, so an enemy that is no longer listed changes nothing.
    std::erase_if(enemiesSummoned, [&enemy](const Ref<EnemyController>& minion) { return minion.Get() == &enemy; });
}

void SummonCloneBehavior::SummonEnemies() {
    if (!Prepare()) return;
    // No point at all on a map without a fence where it needs one.
    for (int i = 0; i < summonCount; ++i)
        if (const std::optional<Vec2> at = m_Arena.RandomPoint()) SpawnEnemy(*at);
}

void SummonSwarmBehavior::SummonEnemies() {
    if (!Prepare()) return;
    const bool square = m_Arena.IsSquare();
    const BossFence* fence = square ? nullptr : m_Arena.fence;
    if (!square && !fence) return;
    // Inside a circular fence the whole batch shares this one reach; with other fences each pass
    // of the loop draws its own.
    const int ringOnce = Random::Range(1, 3);
    for (int i = 0; i < summonCount; ++i) {
        Vec2 base;
        if (square) {
            base = m_Arena.RandomInBounds();
        } else {
            const int reach = fence->m_IsCircularFence ? ringOnce : Random::Range(1, 3);
            // The random point lies within the reach around the boss: a reach of 2 and a circle
            // point of (0.5, 0) put it 1 unit to the side, before the walls limit it.
            base = m_Arena.ClampToWalls(m_Boss.Position() + Random::InsideUnitCircle() * static_cast<float>(reach));
        }
        // With offsets, summonCount counts groups and not minions: 3 passes over 4 offsets ask for
        // 12.
        if (spawnPositions.empty()) {
            SpawnEnemy(base);
        } else {
            for (const Vec2 offset : spawnPositions) SpawnEnemy(base + offset);
        }
    }
}
