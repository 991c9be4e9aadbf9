/*
 * Brings a panel in and out by scaling it or sliding it along one axis. StartAnim has Prepare
 * record the resting place and scale and move the panel to its starting point, then after a delay
 * ShowStep tweens it to rest. AnimHide runs the way back from the same recorded values, so a
 * sliding panel needs a Prepare before it.
 */
#include "foundation/widgets/anim_show_ui.h"

#include "engine/tween/tweens.h"
#include "engine/ui/ui_rect.h"
#include "foundation/text/game_setting.h"
#include "foundation/util/call_func_delay.h"

namespace {

// Off-screen starts lie this many of the panel's own widths or heights away.
constexpr float kTravel = 1.2f;

}  // namespace

void AnimShowUI::StartAnim(bool ignoreTimeScale) {
    // Leaves before anything is touched, so the panel keeps its place, scale and active state.
    if ((Time::Scale() <= 0 && !ignoreTimeScale) || !GameSetting::getInstance().ANIM_UI) return;
    // A second start during the entrance must not record a halfway place as the resting one.
    if (!IS_ANIM_RUNNING) Prepare();
    IS_ANIM_RUNNING = true;
    if (m_ForceSetActive) GetNode().SetActive(true);
    if (m_AnimType == AnimType::Scale) GetNode().SetLocalScale(0);
    CallFuncDelay::CallFunc(m_DelayAnim, ignoreTimeScale, Bind(this, &AnimShowUI::ShowStep));
}

void AnimShowUI::Prepare() {
    Node& node = GetNode();
    // After a hide the node is away from its rest, so the values recorded earlier are kept, and
    // the flag is cleared for the next time.
    if (!std::exchange(m_Hidden, false)) {
        m_FirstScale = node.LocalScale();
        m_FirstPos = node.LocalPosition();
    }
    m_DeltaMove = {0, 0};
    const Vec2 size = UiRect::Of(node).Size();
    switch (m_AnimType) {
        case AnimType::MoveLeft:
            m_DeltaMove = {-kTravel * size.x, 0};
            break;
        case AnimType::MoveRight:
            m_DeltaMove = {kTravel * size.x, 0};
            break;
        case AnimType::MoveUp:
            m_DeltaMove = {0, kTravel * size.y};
            break;
        case AnimType::MoveDown:
            m_DeltaMove = {0, -kTravel * size.y};
            break;
        default:
            break;
    }
    if (m_AnimType == AnimType::Scale) {
        node.SetLocalScale(0);
    } else {
        // The start lies against the direction of travel: for MoveLeft and a width of 100 the
        // delta is -120, so the panel begins 120 to the right. With None the delta is zero and the
        // panel stays put.
        node.SetLocalPosition(m_FirstPos - m_DeltaMove);
    }
}

void AnimShowUI::ShowStep() {
    Node& node = GetNode();
    // Stops a hide that is still running, which would pull the node the other way.
    Tweens::Kill(node);
    if (m_AnimType == AnimType::Scale) {
        Tweens::Scale(node, m_FirstScale, m_TimeAnim).SetEase(Ease::OutBack).InRealTime();
        return;
    }
    if (m_AnimType != AnimType::None) {
        Tweens::MoveLocal(node, m_FirstPos, m_TimeAnim).SetEase(Ease::OutBack).InRealTime();
    }
    CallFuncDelay::CallFunc(m_TimeAnim, false, Bind(this, [this] { IS_ANIM_RUNNING = false; }));
}

void AnimShowUI::AnimHide() {
    Node& node = GetNode();
    Tweens::Kill(node);
    // None moves nothing, so the next Prepare may read the node's current state as its rest.
    m_Hidden = m_AnimType != AnimType::None;
    if (m_AnimType == AnimType::Scale) {
        Tweens::Scale(node, 0.0f, m_TimeAnim).SetEase(Ease::OutBack).InRealTime();
    } else if (m_AnimType != AnimType::None) {
        Tweens::MoveLocal(node, m_FirstPos - m_DeltaMove, m_TimeAnim).SetEase(Ease::OutBack).InRealTime();
    }
}
