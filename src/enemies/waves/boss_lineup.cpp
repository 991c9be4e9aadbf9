/*
 * Places a subwave's bosses side by side across the arena and starts their groups. The middle and
 * width of the arena are found first, then each group gets stats scaled for the current minute and
 * round. Only after that is it moved and told to spawn, because a group hands its stored stats and
 * its place to its members as it makes them.
 */
#include "combat/hero/hero_controller.h"
#include "data/catalogue/enemies/zombie_model.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/modes/mode_row.h"
#include "enemies/waves/boss/boss_fence.h"
#include "enemies/waves/boss/boss_stats.h"
#include "enemies/waves/enemy_group_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "enemies/waves/enemy_subwave_controller.h"
#include "foundation/text/formulas.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/field/run_field.h"
#include "rules/field/run_scene.h"

namespace {

// A group without enemy data gets zeros here, which the group's setters raise to 0.1, so it can
// still spawn.
void SetStats(EnemyGroupController& group, int minute, int round) {
    const BossStats stats =
        group.m_EnemyData ? ScaledBossStats(*group.m_EnemyData, minute, round) : BossStats{0, 0, 0, 0};
    group.SetHPSpawn(stats.hp);
    group.SetDmgShootSpawn(stats.ranged);
    group.SetDmgMeleeSpawn(stats.melee);
    group.SetMoveSpeedSpawn(stats.speed);
}

}  // namespace

void EnemySubwaveController::SpawnBoss() {
    if (!RunField::CanSpawnEnemies()) return;
    RunState& run = RunField::State();
    const MapControllerGenerate* map = m_CurZone ? m_CurZone->m_MapController.Get() : nullptr;
    const bool square = map && map->m_MapExpandType == MapExpandType::Square;

    // The arena: the walled zone, or the fence that the boss wave raises.
    Vec2 centre = ZoneMiddle();
    float width = m_CurZone ? m_CurZone->maxPos.x - m_CurZone->minPos.x : 0;
    // A fence replaces both the zone's middle and its width. Without one, a map that is not square
    // keeps the zone's values.
    if (!square && map && map->m_BossFence) {
        const BossFence& fence = *map->m_BossFence;
        centre = fence.m_CenterPos;
        width = fence.m_IsCircularFence ? 2.0f * static_cast<float>(fence.m_CircularRadius) : 2 * fence.m_HalfWidth;
    }
    SetPosition(centre);

    const int count = static_cast<int>(m_ListGroupZombie.size());
    if (count == 0) return;
    const RunScene* scene = RunField::Scene();
    // Minutes count from 1: at 59 seconds this is 1, at 125 seconds it is 3.
    const int minute = static_cast<int>((scene ? scene->GetTimer() : 0) / 60) + 1;
    const int round = run.m_CurRound + 1;
    // The bosses cut the width into count + 1 equal gaps, so none stands on the edge: in a width
    // of 12, two bosses stand 4 and 8 from the left.
    const float spacing = width / static_cast<float>(count + 1);
    const float left = centre.x - width / 2;
    const HeroController* hero = RunField::Hero();
    const Vec2 heroPos = hero ? hero->Position() : Vec2{0, 0};

    const auto place = [&](EnemyGroupController& group, Vec2 at) {
        // Defense on a square map drops the line-up place for a random one taken from the hero's
        // position.
        if (run.m_GameplayType == PlayType::Defense && square) at = RandomPositionSquare(heroPos, 0, 8, false).first;
        group.SetPosition(at);
        group.StartSpawn(true);
    };

    const ModeRow& mode = ModeRows::Current();
    const bool dualBosses =
        (mode.challengeModifiers && run.m_DualBosses) ||
        (mode.dailyModifiers && run.m_DailyChallengeDisadvantage == DailyChallengeDisadvantage::Challenge3);
    // A copy: placing may reach back into the list.
    const std::vector<Ref<EnemyGroupController>> groups = m_ListGroupZombie;
    // The single group is started twice, at one third and two thirds of the width, so its members
    // come once at each place.
    if (dualBosses && count == 1) {
        const Ref<EnemyGroupController> group = groups.front();
        if (!group) return;
        SetStats(*group, minute, round);
        for (int k = 1; k <= 2; ++k) {
            if (group) place(*group, {left + width / 3 * static_cast<float>(k), centre.y});
        }
        return;
    }
    for (int i = 0; i < count; ++i) {
        const Ref<EnemyGroupController>& group = groups[i];
        // A missing group leaves its gap empty; the others do not close up.
        if (!group) continue;
        SetStats(*group, minute, round);
        place(*group, {left + spacing * static_cast<float>(i + 1), centre.y});
    }
}
