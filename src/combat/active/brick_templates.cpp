// The brick, a red clay brick that tumbles as it flies, and the holy bell, a golden bell ringed with light. Gravity
// brings the brick back down; the bell flies straight.

#include "combat/active/brick.h"
#include "combat/active/brick_skill.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

Brick& BuildBrick(Brick& brick, std::string_view picture, float size, Color glow, float gravity) {
    Node& node = brick.GetNode();
    node.SetLayer(Layers::HeroBullet);
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_GravityScale = gravity;
    brick.m_Rigidbody = body;
    node.Add<CircleCollider>(size * 0.45f, Collider::Trigger);
    SkillLooks::Glow(node, glow, {size * 1.5f, size * 1.5f});
    brick.m_Sprite = SkillLooks::Picture(node.AddChild("Look"), picture, {size, size});
    brick.m_BrickParticle = SkillLooks::Trail(node, glow, size * 0.6f);
    return brick;
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(BrickSkill::kBrickPath, [](Node& root) {
        Brick& brick = BuildBrick(root.Add<Brick>(), "Weapons/Brick", 0.75f, Color::Hex(0xffe9a8), 1.6f);
        brick.m_LimitHit = true;
        brick.m_FlightTime = 2;
        brick.m_Tumble = -420;
    });
    Templates::Register(HolyBellSkill::kBellPath, [](Node& root) {
        Brick& bell = BuildBrick(root.Add<Brick>(), "Weapons/HolyBell", 0.8f, Color::Hex(0xffd45e), 0);
        bell.m_Rigidbody->SetConstraints(Constraints::None);
        bell.m_FlightTime = 1.4f;
    });
});
