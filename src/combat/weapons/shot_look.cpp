/*
 * Dresses a bare projectile as a glowing orb: a trigger body that can touch enemies, a layered
 * picture for the flight and a burst effect kept ready for the end. The collider, halo, picture
 * and the sparkles' area scale with size, while the particles' own sizes and speeds are fixed. A
 * caller that wants another linger has to set it after the call, as the value here overwrites what
 * was there before.
 */
#include "combat/weapons/shot_look.h"

#include "combat/skills/skill_projectile.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "foundation/world/layers.h"

void BuildOrbShot(SkillProjectile& ball, std::string_view picture, float size, Color glow) {
    Node& node = ball.GetNode();
    node.SetLayer(Layers::HeroBullet);
    ball.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    // The radius stays inside the picture's half width: size 0.45 gives 0.18 against 0.225, so the
    // picture's rim does not hit.
    ball.m_Collider = node.Add<CircleCollider>(size * 0.4f, Collider::Trigger);
    ball.m_AlignToFlight = false;
    ball.m_BurstLinger = 3;
    Node& look = node.AddChild("Look");
    // Sorting orders 155 to 158 stack the halo behind the picture and the sparkles and burst in
    // front.
    SpriteRenderer& halo = look.AddChild("Glow").Add<SpriteRenderer>("Fx/Glow", 155);
    halo.SetColor(glow.WithAlpha(0.5f));
    halo.SetSize({size * 1.8f, size * 1.8f});
    look.Add<SpriteRenderer>(picture, 156).SetSize({size, size});
    look.AddChild("Sparkles")
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                              .additive = true,
                                              .rate = 14,
                                              .loop = true,
                                              .lifetime = {0.2f, 0.35f},
                                              .area = {size * 0.6f, size * 0.6f},
                                              .speed = {0.1f, 0.3f},
                                              .size = {0.06f, 0.1f},
                                              .endScale = 0.2f,
                                              .color = glow},
                             157);
    ball.m_Look = look;
    // The burst hangs on the projectile's node and not under the look, so hiding the look leaves
    // it showing. playOnEnable is off so that it does not go off at spawn.
    ball.m_BurstEffect = node.AddChild("Burst").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                                     .additive = true,
                                                                                     .burst = 18,
                                                                                     .duration = 0.4f,
                                                                                     .playOnEnable = false,
                                                                                     .lifetime = {0.25f, 0.45f},
                                                                                     .speed = {2.5f, 4.5f},
                                                                                     .drag = 3,
                                                                                     .size = {0.12f, 0.2f},
                                                                                     .endScale = 0.3f,
                                                                                     .color = glow},
                                                                    158);
}
