/*
 * Clears child nodes, pops nodes in and out, switches notice badges and finds positions across UI
 * nodes and the world. The helpers keep no state of their own. The two scale animations return at
 * once and leave a tween sequence to finish the work.
 */
#include "foundation/util/scene_utils.h"

#include "engine/ui/ui_space.h"

#include "engine/animation/rig.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kOvershoot = 1.2f;

}  // namespace

namespace MyUtils {

void RemoveAllChildrenObject(Node& parent) {
    for (Node* child : parent.Children()) {
        // The destroyed child stays in the list until the frame ends, so a count taken right after
        // this call still includes it.
        if (child->IsActiveSelf()) child->Destroy();
    }
}

void AnimShowByScale(Node& node, float delayTime, float targetScale) {
    node.SetActive(true);
    // Set before the sequence starts, or the node would show at its old scale during the delay.
    node.SetLocalScale(0);
    Tweens::Sequence(node)
        .AppendInterval(delayTime)
        .Append(Tweens::Scale(node, targetScale * kOvershoot, 0.2f))
        .Append(Tweens::Scale(node, targetScale, 0.1f));
}

void AnimHideByScale(Node& node, float delayTime) {
    // The peak is worked out at the call, not after the delay: a node at scale 1 swells to 1.2,
    // and one caught halfway through its entrance at 0.5 swells to 0.6.
    Tweens::Sequence(node)
        .AppendInterval(delayTime)
        .Append(Tweens::Scale(node, node.LocalScale().x * kOvershoot, 0.1f))
        .Append(Tweens::Scale(node, 0.0f, 0.2f));
}

void ShowNoticeOnObject(Ref<Node> node, bool isShow) {
    if (!node) return;
    // Both kinds of badge are looked for, and a missing one is passed over.
    if (const Ref<Node> icon = node->FindChild("icon_notice")) icon->SetActive(isShow);
    if (const Ref<Node> animated = node->FindChild("Item_Noti")) {
        if (const Ref<Rig> rig = animated->Get<Rig>()) rig->Set(0, isShow ? "noti" : "idle", true);
    }
}

bool CheckExistAnim(const Rig& rig, std::string_view animName) {
    if (rig.HasAnimation(animName)) return true;
    Log::Warning("Anim not found: {}", animName);
    return false;
}

Vec2 GetTargetTransform(Node& start, Node& target) {
    // Going through the screen lets the two nodes have different parents and scales.
    return Ui::ScreenToLocal(start, Ui::ScreenRect(target).Center());
}

Vec2 GetWorldPosition(Vec2 screenPosition) {
    return Camera::Main()->ScreenToWorld(screenPosition);
}

}  // namespace MyUtils
