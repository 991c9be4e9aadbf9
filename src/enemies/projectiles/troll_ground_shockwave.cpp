#include "enemies/projectiles/troll_ground_shockwave.h"

#include "enemies/traps/e_poisonous_smoke.h"
#include "engine/async/waits.h"
#include "engine/scene/template.h"
#include "run/core/in_game_manager.h"

void TrollGroundShockwave::DoStartMove() {
    E_BulletController::DoStartMove();
    StartRoutine(ILeaveTrail());
}

// The gap is fixed at the start by the data's speed, so the patches lie 0.2 apart along the way.
Routine TrollGroundShockwave::ILeaveTrail() {
    const float speed = m_BulletData.m_BulletSpeed;
    const float wait = speed > 0 ? kTrailGap / speed : 0;
    while (IS_ALIVE) {
        if (m_ShockwaveAttack) {
            if (const Ref<E_PoisonousSmoke> patch =
                    m_ShockwaveAttack.Spawn(Position(), AngleOf(m_MoveDirect), &InGameManager::GetEnemyFXParent())) {
                patch->m_Dam = m_BulletData.m_Dam;
                patch->StartPoison(m_PoisonTime, 1);
            }
        }
        if (wait <= 0) co_return;
        co_await Seconds(wait);
    }
}

namespace {

// A patch of the trail: the enemies' small poison cloud; laid 0.2 apart, the patches run together into a band.
void BuildTrail(Node& root) {
    if (const Template* smoke = Templates::Find(E_PoisonousSmoke::kPath)) smoke->BuildOn(root);
}

}  // namespace

GV_TEMPLATE(TrollGroundShockwave::kTrailPath, BuildTrail);
