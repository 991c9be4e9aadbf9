#pragma once

#include "engine/animation/rig.h"

// Gives its node a trigger that takes the shape of one of a rig's areas, rides on that area's bone, and is on only
// while an animation says so. Put it on a node of its own, with the layer and the component that deals the damage.
class HitArea : public Component {
public:
    HitArea(Rig& rig, std::string area) : m_Rig(rig), m_Name(std::move(area)) {}

    void OnCreate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    Ref<Rig> m_Rig;
    std::string m_Name;
    int m_Area = RigData::kNone;
    Ref<Collider> m_Collider;
};
