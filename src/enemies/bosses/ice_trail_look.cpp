// The look of the ice bosses' poison trail: a cold magenta band along the ground that fades behind the boss, and frost
// that rises where it passes and stays where it rose. What hurts is drawn warm, so the band's core is magenta.
//
//     <boss>
//       IceTrail        TrailRenderer at the feet
//       IceTrailFrost   ParticleSystem of motes, in the world
#include "data/catalogue/enemies/db_enemy_look.h"
#include "enemies/bosses/poison_trail.h"
#include "engine/core/color.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/node.h"

namespace {

constexpr int kBandOrder = 22;   // over the ground marks, under everyone
constexpr int kFrostOrder = 99;  // just under the boss
constexpr float kBandLife = 0.7f;

}  // namespace

void BuildIceTrailLook(Node& boss, const DBEnemyLook& row, Ref<ParticleSystem>& effect,
                       std::vector<Ref<TrailRenderer>>& bands) {
    const float width = row.radius * row.scale * 1.6f;
    TrailRenderer& band = boss.AddChild("IceTrail")
                              .Add<TrailRenderer>(RibbonStyle{.startWidth = width,
                                                              .endWidth = width * 0.4f,
                                                              .startColor = Color::Hex(0xd65ce0).WithAlpha(0.75f),
                                                              .endColor = Color::Hex(0xe8f6ff).WithAlpha(0)},
                                                  kBandLife, kBandOrder);
    band.SetEmitting(false);
    bands = {band};

    effect = boss.AddChild("IceTrailFrost", {0, 0.1f})
                 .Add<ParticleSystem>(ParticleSettings{.rate = 36,
                                                       .loop = true,
                                                       .playOnEnable = false,
                                                       .lifetime = {0.6f, 1.1f},
                                                       .area = {width, width * 0.35f},
                                                       .speed = {0.3f, 0.8f},
                                                       .direction = 90,
                                                       .spread = 50,
                                                       .drag = 1.5f,
                                                       .size = {0.1f, 0.22f},
                                                       .endScale = 0.3f,
                                                       .color = Color::Hex(0xe8f6ff),
                                                       .otherColor = Color::Hex(0xff9ad8),
                                                       .fadeIn = 0.1f,
                                                       .fadeOut = 0.5f},
                                      kFrostOrder);
}
