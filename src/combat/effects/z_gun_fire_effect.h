#pragma once

#include "engine/scene/component.h"

class Rig;

// A muzzle flash: its "idle" once towards where the shot goes, then back to the pool two seconds later, or for as
// long as a looping one is kept.
class Z_GunFireEffect : public Component {
public:
    static constexpr float kLife = 2;

    void OnCreate() override;

    virtual void StartEffect(Vec2 direction, bool looping);
    virtual void UpdateRenderOrder();
    void ForceDestroy();

    Ref<Rig> m_SkeletonAnim;

private:
    Routine IEnd();
};
