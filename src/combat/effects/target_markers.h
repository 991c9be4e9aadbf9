#pragma once

#include "engine/scene/component.h"

class EnemyController;
class GameCameraController;
class HeroController;
class Rig;
class UiImage;

// What the hero aims at, if anything.
class HeroAimController : public Component {
public:
    // Whether there is a target now.
    bool SetTargetAim(const Ref<Node>& target);

    Ref<Node> m_Target;
    bool m_IsAiming = false;
};

// A crosshair that follows its target, hidden while it has none.
class AimTargetController : public Component {
public:
    void OnCreate() override;
    void Update() override;

    void SetTarget(const Ref<Node>& target);
    void Show();
    void Hide();

    Ref<Node> m_Target;
    Ref<Rig> m_Anim;
};

// A pooled mark that pops up over a target after a delay, follows it, and hides itself when told.
class HawkeyeAimTarget : public Component {
public:
    void OnCreate() override;
    void Update() override;

    // The same target again changes nothing; another cancels what is pending.
    void SetTarget(const Ref<Node>& target, float delay);
    void AnimAppear();
    void AutoHide(float delay);
    // Plays its end, then goes back to its pool half a second later.
    void Hide();
    void OnHideFinish();

    Ref<Node> m_Target;
    Ref<Rig> m_Anim;
};

// A mark stuck to an enemy's hit box, never shown mirrored when the enemy turns.
class HitMarkTarget : public Component {
public:
    void FixedUpdate() override;

    void SetTarget(EnemyController* enemy);

    Ref<EnemyController> m_Target;
    Ref<Rig> m_Anim;
};

// The hero's portrait with an arrow, at the top or bottom edge of the view, while the hero is out of it.
class HeroPos : public Component {
public:
    void OnStart() override;
    void FixedUpdate() override;

    void SetHero(HeroController& hero);

    Ref<HeroController> m_Hero;
    Ref<UiImage> m_HeroAva;
    float m_Delta = 1.5f;  // how far inside the edge it stands
    Ref<Node> m_ArrowRoot;
    Ref<GameCameraController>
        m_CamCon;  // the run's, read when first needed: the run may find it after the marker is made

private:
    void LoadPortrait();
    void Place();
};
