/*
 * Logs how far the hero gets in a level, by markers that switch themselves off once touched. A
 * marker without a manager takes one from its parent node, adding it if needed, and the manager's
 * creation numbers the markers below it by their x position. The number is what the log event
 * carries.
 */
#include "run/popups/tutorial/pos_trigger.h"

#include <algorithm>
#include <cmath>

#include "data/catalogue/worlds/room_model.h"
#include "engine/physics/collider.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "run/state/game_data_manager.h"

void PosTrigger::OnCreate() {
    if (!m_Collider) m_Collider = GetNode().Get<BoxCollider>();
    if (!m_Manager && GetNode().Parent()) {
        m_Manager = GetNode().Parent()->GetOrAdd<PosTriggerManager>();
    }
}

void PosTrigger::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Hero")) return;
    const GameDataManager& run = GameDataManager::getInstance();
    const Vec2 at = GetNode().Position();
    TKGameLog::LogEvent(TKGameLogCode::event_reach_pos, {{"pos_id", m_Number},
                                                         {"x", at.x},
                                                         {"y", at.y},
                                                         {"game_mode", std::string(EnumName(run.m_GameMode))},
                                                         {"act", run.m_CurMission ? run.m_CurMission->m_WorldID : 0}});
    // Collider and node both go off, so walking back over the marker logs nothing more.
    if (m_Collider) m_Collider->SetEnabled(false);
    GetNode().SetActive(false);
}

void PosTriggerManager::Renumber() {
    // Inactive markers are included, so those already passed keep their place in the count.
    m_ListPos = GetNode().GetAllInChildren<PosTrigger>(Inactive::Include);
    const auto thousandths = [](const Ref<PosTrigger>& marker) {
        // Positions compare as whole thousandths: 12.3456 and 12.3459 both become 12345 and tie.
        return static_cast<long long>(std::trunc(marker->GetNode().Position().x * 1000));
    };
    std::ranges::sort(m_ListPos, {}, thousandths);
    for (size_t i = 0; i < m_ListPos.size(); ++i) {
        m_ListPos[i]->m_Number = static_cast<int>(i) + 1;
        m_ListPos[i]->m_Manager = *this;
        m_ListPos[i]->GetNode().SetName("PosTrigger_" + std::to_string(i + 1));
    }
}
