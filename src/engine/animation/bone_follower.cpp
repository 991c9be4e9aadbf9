#include "engine/animation/bone_follower.h"

void PlaceNodeAt(Node& node, const Affine& world, bool turn) {
    // Through the parent's whole transform, which may be mirrored by a negative scale.
    const Affine local = node.Parent() ? node.Parent()->WorldTransform().Inverse() * world : world;
    node.SetLocalPosition(local.origin);
    if (turn) node.SetLocalRotation(AngleOf(local.x));
}

void BoneFollower::LateUpdate() {
    if (m_Bone) PlaceNodeAt(GetNode(), m_Bone.WorldTransform(), m_FollowsRotation);
}
