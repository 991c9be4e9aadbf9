/*
 * Keeps two kinds of marker at the edge of the camera's view and moves them on each fixed update
 * while their enemy lives. Both are shown and hidden through the node's scale, 1 or 0, and not by
 * turning the node off. The arrow decides for itself from the enemy's place whether to show, while
 * the sign waits to be told and takes only its height from the camera.
 */
#include "enemies/waves/edge_markers.h"

#include <algorithm>
#include <cmath>

#include "enemies/units/enemy_controller.h"
#include "engine/animation/rig.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/run_field.h"

namespace {

// The sign's animation is set and cleared on this track alone, so the rig's other tracks are left
// as they are.
constexpr int kWarningTrack = 3;

bool Alive(const Ref<EnemyController>& enemy) {
    return enemy && enemy->IS_ALIVE;
}

}  // namespace

void EnemyPos::OnStart() {
    if (!Alive(m_Zombie)) GetNode().SetLocalScale(0);
}

void EnemyPos::FixedUpdate() {
    if (Alive(m_Zombie)) Refresh();
}

void EnemyPos::SetEnemy(EnemyController& enemy) {
    m_Zombie = enemy;
    if (!Alive(m_Zombie)) {
        GetNode().SetLocalScale(0);
        return;
    }
    Refresh();
}

// Updates stop when the enemy dies, and that alone does not hide the arrow; this does.
void EnemyPos::ResetData() {
    GetNode().SetLocalScale(0);
    GetNode().SetRotation(0);
    m_Zombie = nullptr;
}

// An enemy on the edge counts as seen. Above or below the view wins over left or right, so that the arrow stands
// on the top or bottom edge straight over or under the enemy rather than in a corner.
void EnemyPos::Refresh() {
    if (!m_CamCon) m_CamCon = RunField::FindCamera();
    if (!m_Zombie || !m_CamCon) {
        GetNode().SetLocalScale(0);
        return;
    }
    const Vec2 enemy = m_Zombie->Position();
    const Vec2 centre = m_CamCon->Position();
    const float halfWidth = m_CamCon->m_WidthToView / 2;
    const float halfHeight = m_CamCon->m_HeightToView / 2;
    if (std::abs(enemy.x - centre.x) <= halfWidth && std::abs(enemy.y - centre.y) <= halfHeight) {
        GetNode().SetLocalScale(0);
        return;
    }
    GetNode().SetLocalScale(1);
    // The top edge is where the run's bars end, so that no arrow lies under them.
    const float top = m_CamCon->VisibleTop();
    // Beside the view the arrow follows the enemy's height, but is held below the bars: with the
    // top at 9 and an offset of 1, an enemy at 8.7 gets its arrow at 8.
    const float besideY = std::min(enemy.y, top - m_Offset);
    if (enemy.x > centre.x + halfWidth) {
        GetNode().SetRotation(0);
        SetPosition({centre.x + halfWidth - m_Offset, besideY});
    } else if (enemy.x < centre.x - halfWidth) {
        GetNode().SetRotation(180);
        SetPosition({centre.x - halfWidth + m_Offset, besideY});
    }
    // Tested after left and right, so that for an enemy past a corner this overwrites the rotation
    // and place just set.
    if (enemy.y > centre.y + halfHeight) {
        GetNode().SetRotation(90);
        SetPosition({enemy.x, top - (m_Offset - 0.5f)});
    } else if (enemy.y < centre.y - halfHeight) {
        GetNode().SetRotation(-90);
        SetPosition({enemy.x, centre.y - halfHeight + (m_Offset - 0.5f)});
    }
}

void WarningPos::OnStart() {
    if (!Alive(m_Zombie)) GetNode().SetLocalScale(0);
}

void WarningPos::FixedUpdate() {
    if (Alive(m_Zombie)) Refresh();
}

// This only places the sign; ShowWarning is what makes it visible.
void WarningPos::SetEnemy(EnemyController& enemy) {
    m_Zombie = enemy;
    Refresh();
}

void WarningPos::ResetData() {
    GetNode().SetLocalScale(0);
    GetNode().SetRotation(0);
    m_Zombie = nullptr;
}

void WarningPos::ShowWarning(Vec2 point) {
    _ShowPos = point;
    GetNode().SetLocalScale(1);
    if (m_SkeletonAnim) {
        m_SkeletonAnim->ClearTrack(kWarningTrack);
        m_SkeletonAnim->Set(kWarningTrack, "warning", true);
    }
}

void WarningPos::HideWarning() {
    Invoke("TurnOffWarning", 0.5f, [this] { TurnOffWarning(); });
}

void WarningPos::TurnOffWarning() {
    GetNode().SetLocalScale(0);
    if (m_SkeletonAnim) m_SkeletonAnim->ClearTrack(kWarningTrack);
}

void WarningPos::Refresh() {
    if (!m_CamCon) m_CamCon = RunField::FindCamera();
    if (!IsActive() || !m_CamCon) return;
    const Vec2 centre = m_CamCon->Position();
    // With the camera at y 0, a view 20 high and an offset of 1, the sign stands at -9.5.
    SetPosition({_ShowPos.x, centre.y - m_CamCon->m_HeightToView / 2 + (m_Offset - 0.5f)});
}
