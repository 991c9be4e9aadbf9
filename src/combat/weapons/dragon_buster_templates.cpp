// The dragon busters' flames: a cone of fire out of the weapon's mouth, orange for the dragon buster and blue-white
// for the breath of dragon, narrower at the sides; and the breath's small flames, a patch of fire on the ground.

#include "combat/weapons/dragon_buster_flame.h"
#include "combat/weapons/dragon_buster_skill.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The side flames take 0.7 of this, 1.68 units. BuildFlame derives the hit box, picture, particle
// speed and drop point from the length it is given, so changing this number rescales all four
// together.
constexpr float kLength = 2.4f;  // of the main flame at size 1

// `speed` is the top of a range that starts at 0.6 of it. Particles stream along the node's own x
// axis, so they turn with the flame. Enabling the node does not start the loop; the flame's code
// has to play it.
ParticleSystem& Fire(Node& node, Vec2 area, float speed, Color color, int order) {
    return node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Glow"),
                                                     .additive = true,
                                                     .rate = 60,
                                                     .loop = true,
                                                     .playOnEnable = false,
                                                     .lifetime = {0.25f, 0.45f},
                                                     .area = area,
                                                     .speed = {speed * 0.6f, speed},
                                                     .direction = 0,
                                                     .spread = 14,
                                                     .size = {0.3f, 0.55f},
                                                     .endScale = 1.6f,
                                                     .color = color},
                                    order);
}

// Everything is laid out along local +x with the mouth at the origin, so rotating the node swings
// picture, hit box and fire as one.
void BuildFlame(DragonBusterFlame& flame, std::string_view picture, float length, Color color, bool drops) {
    Node& node = flame.GetNode();
    node.SetLayer(Layers::HeroBullet);
    node.Add<Body>(BodyType::Kinematic);
    // The box is 0.38 of the length across against the picture's 0.5, so the picture's outer edges
    // do not hurt. The main flame's box is 2.4 by 0.912, centred 1.32 ahead, and so covers 0.12 to
    // 2.52 units from the mouth.
    flame.m_DmgCollider =
        node.Add<BoxCollider>(Vec2{length, length * 0.38f}, Collider::Trigger, Vec2{length * 0.55f, 0});
    // Half the length ahead, so that a picture centred on its node starts at the mouth and ends at
    // the flame's length.
    SpriteRenderer& cone = node.AddChild("Cone", {length * 0.5f, 0}).Add<SpriteRenderer>(picture, 157);
    cone.SetSize({length, length * 0.5f});
    flame.m_FlameLook = cone;
    // The factor 2.2 belongs with the longest lifetime in Fire: a length of 2.4 gives 5.28 units a
    // second, and over 0.45 seconds that is about 2.38 units, so the fastest particles die near
    // the tip. Changing one means changing the other.
    flame.m_FlameParticle = Fire(node.AddChild("Fire", {0.1f, 0}), {0.1f, 0.1f}, length * 2.2f, color, 158);
    flame.m_DmgEffect = {.m_Type = DamEffect::Fire};
    flame.m_SpawnSmallFlame = drops;
    // Every flame gets this point, also those built with `drops` false. On the main flame it lies
    // 1.68 units out.
    flame.m_SmallFlamePoint = node.AddChild("SmallFlamePoint", {length * 0.7f, 0});
}

void BuildSmallFlame(DragonBusterSmallFlame& patch) {
    Node& node = patch.GetNode();
    node.SetLayer(Layers::HeroBullet);
    node.Add<Body>(BodyType::Kinematic);
    // The hurting circle is 1.2 units across under a 1.4 unit picture, so the patch's rim only
    // looks hot.
    patch.m_DmgCollider = node.Add<CircleCollider>(0.6f, Collider::Trigger);
    node.AddChild("Scorch").Add<SpriteRenderer>("Weapons/FlamePatch", 30).SetSize({1.4f, 1.4f});
    ParticleSystem& fire = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Glow"),
                                                                     .additive = true,
                                                                     .rate = 24,
                                                                     .loop = true,
                                                                     .playOnEnable = false,
                                                                     .lifetime = {0.4f, 0.7f},
                                                                     .area = {0.9f, 0.5f},
                                                                     .speed = {0.4f, 0.9f},
                                                                     .direction = 90,
                                                                     .spread = 20,
                                                                     .size = {0.2f, 0.35f},
                                                                     .endScale = 0.3f,
                                                                     .color = Color::Hex(0x7fd0ff)},
                                                    157);
    patch.m_RadiationParticle = fire;
    // A quarter of a second between hits leaves a patch that burns for the default 2 seconds about
    // eight of them.
    patch.m_DmgIntervals = 0.25f;
    patch.m_MoveToPoolAfterDone = true;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(DragonBusterSkill::kFlamePath, [](Node& root) {
        BuildFlame(root.Add<DragonBusterFlame>(), "Weapons/DragonFlame", kLength, Color::Hex(0xff8a3d), false);
    });
    Templates::Register(DragonBusterSkill::kSideFlamePath, [](Node& root) {
        BuildFlame(root.Add<DragonBusterFlame>(), "Weapons/DragonFlame", kLength * 0.7f, Color::Hex(0xff8a3d), false);
    });
    // Both skills name their constants kFlamePath and kSideFlamePath, and the breath's hide the
    // inherited ones, so the class in front decides which flame is registered.
    Templates::Register(BreathOfDragonSkill::kFlamePath, [](Node& root) {
        BuildFlame(root.Add<DragonBusterFlame>(), "Weapons/DragonFlameEvo", kLength, Color::Hex(0x7fd0ff), true);
    });
    Templates::Register(BreathOfDragonSkill::kSideFlamePath, [](Node& root) {
        BuildFlame(root.Add<DragonBusterFlame>(), "Weapons/DragonFlameEvo", kLength * 0.7f, Color::Hex(0x7fd0ff),
                   false);
    });
    Templates::Register(BreathOfDragonSkill::kSmallFlamePath,
                        [](Node& root) { BuildSmallFlame(root.Add<DragonBusterSmallFlame>()); });
});
