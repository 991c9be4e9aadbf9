// The arrow rain: a pale blue ring on the ground where it falls, and arrows that drop steeply onto the ring from
// above, thirty a second over an area a little wider than the ring; each that touches an enemy is spent on it.

#include "combat/gear/arrow_rain.h"
#include "combat/gear/arrow_rain_skill.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kMarkOrder = 18;
constexpr int kFallOrder = 160;

void BuildArrowRain(ArrowRain& rain) {
    Node& root = rain.GetNode();
    root.AddChild("Mark").Add<SpriteRenderer>("Weapons/ArrowRainMark", kMarkOrder).SetSize({2.4f, 1.4f});
    Node& arrows = root.AddChild("Arrows", {0, 1.1f});
    rain.m_ArrowRainParticle =
        arrows.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Weapons/RainArrow"),
                                                    .rate = 30,
                                                    .loop = true,
                                                    .playOnEnable = false,
                                                    .lifetime = 0.2f,
                                                    .shape = ParticleShape::Box,
                                                    .area = {2.2f, 1.2f},
                                                    .speed = 7,
                                                    .direction = -80,
                                                    .spread = 10,
                                                    .size = 0.5f,
                                                    .faceMotion = true,
                                                    .fadeIn = 0.2f,
                                                    .fadeOut = 0.1f,
                                                    .collidesWith = {Layers::Enemy, Layers::FlyEnemy},
                                                    .collisionRadius = 0.15f},
                                   kFallOrder);
    rain.m_Damager = arrows.Add<ArrowRainDamager>();
}

}  // namespace

GV_TEMPLATE(ArrowRainSkill::kRainPath, BuildArrowRain);
