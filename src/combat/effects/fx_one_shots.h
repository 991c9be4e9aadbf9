#pragma once

#include <string>

#include "engine/scene/component.h"

class Rig;
class TrailRenderer;

// A clone left behind that melts away when told.
class FXMelt : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    void StartFX(Vec2 position, float direction);
    void EndEffect();

    Ref<Rig> m_SkeletonAnim;
};

// The streak of a dash along x.
class FXBlink : public Component {
public:
    void StartEffect(Vec2 start, float direction, float speed, float time);
    void EndEffect();

    Ref<TrailRenderer> m_Trail;
};

// A shine that sweeps over an interface element every few seconds.
class FXShine : public Component {
public:
    void OnCreate() override;
    void OnStart() override;

    Ref<Rig> m_AnimShine;
    std::string m_AnimName;  // the look's starting animation
    float m_TimeSchedule = 3;

private:
    void Shine();
};

// The puffs of a hero's jump and landing.
class FXHeroTrail : public Component {
public:
    void PlayJumpFX();
    void PlayLandingFX();

    Ref<Rig> m_SkeletonAnim;
};
