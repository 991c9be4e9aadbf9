#include "enemies/waves/enemy_group_controller.h"
#include "enemies/waves/enemy_round_controller.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/template.h"

namespace {

// The bounds hold on the axes that the map leaves open; walls replace them on the others.
void BuildEnemyRound(EnemyRoundController& round) {
    round.minPos = {-10, -10};
    round.maxPos = {10, 10};
    round.m_WavesParent = round.GetNode().AddChild("Waves");
    round.m_LbZoneInfo = round.GetNode().AddChild("ZoneInfo", {0, 1}).Add<TextRenderer>();
    round.m_LbZoneInfo->GetNode().SetActive(false);
}

// The labels are for whoever lays levels out; a running game never shows them.
void BuildEnemyGroup(EnemyGroupController& group) {
    Node& editor = group.GetNode().AddChild("Editor");
    group.m_Editor = editor;
    group.m_UIInfo = editor.AddChild("Info");
    group.m_LbEnemyName = group.m_UIInfo->AddChild("EnemyName", {0, 0.6f}).Add<TextRenderer>();
    group.m_LbGroupInfo = group.m_UIInfo->AddChild("GroupInfo", {0, -0.6f}).Add<TextRenderer>(TextStyle{.size = 0.25f});
}

}  // namespace

GV_TEMPLATE(EnemyRoundController::kPath, BuildEnemyRound);
GV_TEMPLATE(EnemyGroupController::kPath, BuildEnemyGroup);
