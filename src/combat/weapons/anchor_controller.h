#pragma once

#include "engine/scene/component.h"

class HeroController;
class ParticleSystem;
class Rig;

// An anchor that lands with a thud, kept beside the iron mace though no weapon throws it yet: an enemy or the ground
// that it meets flashes its hit effect and shakes the camera, and it then swings on its "action" animation. Enemies
// it meets take an empty hit of their own, which wakes them without hurting.
class AnchorController : public Component {
public:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void StartAction(HeroController& hero);

    int m_CountAnchorBullet = 10;
    Ref<ParticleSystem> m_DamFX;
    Ref<HeroController> m_Hero;
    Ref<Rig> _skeleAnchor;
    Ref<Node> _anchorObject;

private:
    void HitEnemy(Collider& other);
    void Thud();
    void StartAnim();
};
