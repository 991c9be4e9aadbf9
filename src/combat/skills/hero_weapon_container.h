#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class BoneFollower;
class MeleeProjectile;
class ParticleSystem;
class Rig;

// The hero's rack of places and ready slashes that its weapons and skills pick up: where the drakes fly, where the
// melee slashes appear, the dragon buster's flame origin on the hand. Everything here is set on the template.
class HeroWeaponContainer : public Component {
public:
    Ref<Node> fireDrakeTransform, frostDrakeTransform;
    Ref<Node> oldSwordContainer, ironMaceContainer, scytheContainer;
    Ref<Rig> swordOfLightAround;
    // The slashes of those weapons when they bring none of their own.
    Ref<MeleeProjectile> m_OldSwordMeleeProjectile, m_IronMaceMeleeProjectile, m_DemonScytheMeleeProjectile;
    Ref<BoneFollower> m_DragonBusterContainerBoneFollower;
    Ref<Node> m_DragonBusterContainerTransform;
    Ref<ParticleSystem> m_DragonBusterPreFlame, m_BreathOfDragonPreFlame;
    // Extra objects that the unique skills find by name.
    std::vector<Ref<Node>> customGameObjects;
};
