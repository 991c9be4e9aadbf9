#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Rig;

// Removals take effect at the end of the frame.
namespace MyUtils {

// The node itself when it has the name, else the first of that name below it, active or not, depth first.
inline Ref<Node> FindWithName(Node& node, std::string_view withName) {
    return node.Name() == withName ? Ref<Node>(node) : node.FindDescendant(withName);
}

// Destroys the children that are switched on, so a list keeps its hidden template row.
void RemoveAllChildrenObject(Node& parent);

// Destroys the switched-on nodes that carry a T: below `parent`, or anywhere when it is null.
template <class T>
void RemoveAllChildrenObject(Node* parent) {
    for (const Ref<T>& found : parent ? parent->GetAllInChildren<T>() : FindAllOfType<T>()) {
        if (&found->GetNode() != parent) found->GetNode().Destroy();
    }
}

inline void RemoveObject(Node& node) {
    node.Destroy();
}
inline void ForceDestroy(Node& node) {
    node.Destroy();
}

// Pops the node up from nothing, overshooting a little.
void AnimShowByScale(Node& node, float delayTime, float targetScale = 1);
// Swells the node a little and shrinks it to nothing. It stays switched on.
void AnimHideByScale(Node& node, float delayTime);

// Switches the badge of a button: its child "icon_notice", or the rig on its child "Item_Noti".
void ShowNoticeOnObject(Ref<Node> node, bool isShow);
// Warns when the rig has no such animation.
bool CheckExistAnim(const Rig& rig, std::string_view animName);

// The way from UI node `start` to the middle of UI node `target`, in the axes and scale of `start`.
Vec2 GetTargetTransform(Node& start, Node& target);
// The point of the world under a screen point, through the main camera.
Vec2 GetWorldPosition(Vec2 screenPosition);

}  // namespace MyUtils
