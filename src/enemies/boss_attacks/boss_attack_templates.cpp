// What bosses call down, lay and rain: each warns where it will strike before it hurts.

#include "combat/hero/hero_hitbox_controller.h"
#include "enemies/boss_attacks/e_octopus_arrow_rain.h"
#include "enemies/boss_attacks/skyfall_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The mark sorts far below what falls on it, 21 against 156.
constexpr int kGroundMarkOrder = 21;
constexpr int kFallOrder = 156;

void BuildSkyfall(SkyfallAttack& skyfall) {
    Node& root = skyfall.GetNode();
    root.SetLayer(Layers::Hazard);
    // The explosion circle sits on the root and the look on a child, so another look can be loaded
    // without touching the circle.
    skyfall.m_ExplosionCollider = root.Add<CircleCollider>(1.1f, Collider::Trigger);
    skyfall.m_Look = root.AddChild("Look").Add<Rig>("Fx/Skyfall");
    skyfall.m_Look->SetSortingOrder(kFallOrder);
    // The event is set at 1.2 of a life of 1.8, which leaves 0.6 after it.
    skyfall.m_TimeToPlayEvent = 1.2f;
    skyfall.m_LifeTime = 1.8f;
}

// BuildSkyfall must run first, since it makes the look that Load then changes. The circle and the
// two times stay those of the plain skyfall.
void BuildIceSkyfall(SkyfallAttack& skyfall) {
    BuildSkyfall(skyfall);
    skyfall.m_Look->Load("Fx/SkyfallIce");
}

// The mark rides on the hero until the rain falls; the arrows land on anything of the hero's side in a patch a little
// wider than the mark.
void BuildArrowRain(E_OctopusArrowRain& rain) {
    Node& root = rain.GetNode();
    Node& mark = root.AddChild("Mark");
    mark.Add<Rig>("Fx/ArrowRainMark", "loop").SetSortingOrder(kGroundMarkOrder);
    mark.SetLocalScale(0.9f);
    // Hidden in the template, so that a new rain shows no mark until m_ArrowRainStart is switched
    // on.
    mark.SetActive(false);
    rain.m_ArrowRainStart = mark;

    // The arrows start around 0.9 above the root. At speed 6 for 0.22 s they fly 1.32 down, so one
    // from the middle of the box ends 0.42 below the root.
    Node& arrows = root.AddChild("Arrows", {0, 0.9f});
    // Switching the node on starts no arrows; the system has to be played. At 55 a second, each
    // living 0.22 s, about 12 are in the air at once.
    rain.m_ArrowRainParticle =
        arrows.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Bullets/Enemy/Arrow"),
                                                    .rate = 55,
                                                    .loop = true,
                                                    .playOnEnable = false,
                                                    .lifetime = 0.22f,
                                                    .shape = ParticleShape::Box,
                                                    .area = {2.2f, 1.4f},
                                                    .speed = 6,
                                                    .direction = -90,
                                                    .spread = 0,
                                                    .size = 0.8f,
                                                    .faceMotion = true,
                                                    .fadeIn = 0.2f,
                                                    .fadeOut = 0.1f,
                                                    .collidesWith = {Layers::Hero, Layers::HeroHitBox},
                                                    .collisionRadius = 0.15f},
                                   kFallOrder);
    // Shares the node with the particle system, whose arrows collide with the two hero layers
    // alone.
    rain.m_Damager = arrows.Add<E_OctopusArrowRainDamager>();
}

}  // namespace

// Both skyfalls are the same component, so the template name alone tells the plain one from the
// ice one.
GV_TEMPLATE(std::string(SkyfallAttack::kTemplate), BuildSkyfall);
GV_TEMPLATE(std::string(SkyfallAttack::kIceTemplate), BuildIceSkyfall);
GV_TEMPLATE(std::string(E_OctopusArrowRain::kTemplate), BuildArrowRain);
