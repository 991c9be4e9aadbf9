#pragma once

#include "engine/animation/rig.h"

// Puts the node at the origin of a transform given in the world and, if asked, turns it along that one's x axis.
void PlaceNodeAt(Node& node, const Affine& world, bool turn);

// Keeps its node on a bone, after each frame's animation. It waits while it has no bone.
class BoneFollower : public Component {
public:
    BoneFollower() = default;
    explicit BoneFollower(Bone bone) : m_Bone(bone) {}

    Bone m_Bone;
    // Whether the node's x axis also points where the bone's does.
    bool m_FollowsRotation = true;

    void OnEnable() override { LateUpdate(); }
    void LateUpdate() override;
};
