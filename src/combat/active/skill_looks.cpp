/*
 * Builds the sprites, particles and ribbons that skill templates are assembled from, and runs the
 * ribbons of pooled projectiles. The builders add components to a node and return them, so a
 * template can keep or adjust what it gets. Ribbons collects the trails once they are built;
 * RestartRibbons and EndRibbons then take that list at the start and end of a flight.
 */
#include "combat/active/skill_looks.h"

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace SkillLooks {

// Goes on the node itself, while the other builders each add a child, so the picture shares the
// node's own transform and is sized through the sprite.
SpriteRenderer& Picture(Node& node, std::string_view sprite, Vec2 size, int order) {
    SpriteRenderer& picture = node.Add<SpriteRenderer>(sprite, order);
    picture.SetSize(size);
    return picture;
}

SpriteRenderer& Glow(Node& node, Color color, Vec2 size, int order) {
    SpriteRenderer& glow = node.AddChild("Glow").Add<SpriteRenderer>("Fx/Glow", order);
    // Replaces whatever alpha the caller's colour had, so a glow is equally faint in any colour.
    glow.SetColor(color.WithAlpha(0.45f));
    glow.SetSize(size);
    return glow;
}

// The width sets both the spread and the spark size: at 0.4, sparks appear over a 0.4 square and
// are 0.06 to 0.1 large.
ParticleSystem& Trail(Node& node, Color color, float width, int order) {
    return node.AddChild("Trail").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                       .additive = true,
                                                                       .rate = 24,
                                                                       .loop = true,
                                                                       .lifetime = {0.2f, 0.35f},
                                                                       .area = {width, width},
                                                                       .speed = {0, 0.3f},
                                                                       .size = {width * 0.15f, width * 0.25f},
                                                                       .endScale = 0.2f,
                                                                       .color = color},
                                                      order);
}

// The given speed is the fastest a spark starts at; a speed of 4 gives sparks between 2 and 4.
ParticleSystem& Burst(Node& node, Color color, float speed, int order) {
    return node.AddChild("Burst").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                                                       .additive = true,
                                                                       .burst = 10,
                                                                       .duration = 0.3f,
                                                                       .playOnEnable = false,
                                                                       .lifetime = {0.15f, 0.3f},
                                                                       .speed = {speed * 0.5f, speed},
                                                                       .drag = 4,
                                                                       .size = {0.1f, 0.16f},
                                                                       .endScale = 0.3f,
                                                                       .faceMotion = true,
                                                                       .color = color},
                                                      order);
}

// Narrows to nothing and fades from 0.8 alpha to 0 along its length. The lifetime is how long a
// point of the ribbon lasts, so a faster node draws a longer one.
TrailRenderer& Ribbon(Node& node, Color color, float width, float lifetime, int order) {
    return node.AddChild("Ribbon").Add<TrailRenderer>(
        RibbonStyle{
            .startWidth = width, .endWidth = 0, .startColor = color.WithAlpha(0.8f), .endColor = color.WithAlpha(0)},
        lifetime, order);
}

std::vector<Ref<TrailRenderer>> Ribbons(const Node& node) {
    // Includes inactive nodes, so the list is complete even when it is gathered while the
    // projectile is switched off.
    return node.GetAllInChildren<TrailRenderer>(Inactive::Include);
}

void RestartRibbons(const std::vector<Ref<TrailRenderer>>& ribbons) {
    for (const Ref<TrailRenderer>& ribbon : ribbons) {
        if (!ribbon) continue;
        // Cleared before it draws again; otherwise a reused projectile would show a streak from
        // where its last flight ended to where this one starts.
        ribbon->Clear();
        ribbon->SetEnabled(true);
        ribbon->SetEmitting(true);
    }
}

void EndRibbons(const std::vector<Ref<TrailRenderer>>& ribbons) {
    for (const Ref<TrailRenderer>& ribbon : ribbons) {
        if (!ribbon) continue;
        ribbon->SetEmitting(false);
        ribbon->SetEnabled(false);
    }
}

}  // namespace SkillLooks
