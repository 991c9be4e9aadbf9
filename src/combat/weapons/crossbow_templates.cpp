// The crossbows' bolts: a white shaft with a yellow head, the fine crossbow's with a blue one, the repeater's all gold.

#include "combat/weapons/crossbow_projectile.h"
#include "combat/weapons/crossbow_skill.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// Dresses a bare projectile as a bolt: body, trigger, halo, picture and trail. Everything is laid
// out for a bolt that points along local +x, with its head in front and its trail behind, so a new
// part must follow that axis too.
void BuildBolt(CrossbowProjectile& bolt, std::string_view picture, Color glow) {
    Node& node = bolt.GetNode();
    node.SetLayer(Layers::HeroBullet);
    bolt.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    // A radius of 0.12 centred 0.12 ahead covers local x from 0 to 0.24, so the front half of the
    // bolt strikes and its tail does not.
    bolt.m_Collider = node.Add<CircleCollider>(0.12f, Collider::Trigger, Vec2{0.12f, 0});
    bolt.m_Range = 8;
    SpriteRenderer& halo = node.AddChild("Glow").Add<SpriteRenderer>("Fx/Glow", 155);
    halo.SetColor(glow.WithAlpha(0.45f));
    halo.SetSize({0.7f, 0.3f});
    Node& look = node.AddChild("Look");
    look.Add<SpriteRenderer>(picture, 156).SetSize({0.55f, 0.15f});
    bolt.m_Look = look;
    // The trail starts at the tail, 0.25 behind the centre, and blows backwards at 180 degrees. At
    // 40 particles a second, each living at most 0.18 s, about 7 show at once.
    bolt.m_ArrowParticle = node.AddChild("Trail", {-0.25f, 0})
                               .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                     .additive = true,
                                                                     .rate = 40,
                                                                     .loop = true,
                                                                     .lifetime = {0.12f, 0.18f},
                                                                     .speed = {0, 0.2f},
                                                                     .direction = 180,
                                                                     .spread = 20,
                                                                     .size = {0.05f, 0.08f},
                                                                     .endScale = 0.2f,
                                                                     .color = glow},
                                                    80);
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(CrossbowSkill::kBoltPath, [](Node& root) {
        BuildBolt(root.Add<CrossbowProjectile>(), "Weapons/Bolt", Color::Hex(0xffe45e));
    });
    Templates::Register(CrossbowSkill::kFineBoltPath, [](Node& root) {
        BuildBolt(root.Add<CrossbowProjectile>(), "Weapons/BoltFine", Color::Hex(0x6fb4ff));
    });
    // The repeater's kBoltPath hides the one it inherits from CrossbowSkill, so the class name in
    // front decides which of the two keys is registered.
    Templates::Register(RepeaterCrossbowSkill::kBoltPath, [](Node& root) {
        BuildBolt(root.Add<CrossbowProjectile>(), "Weapons/BoltRepeater", Color::Hex(0xffd45e));
    });
});
