// The rolling rocks: a grey boulder, the thorn ball's green core ringed with bone-white spikes and the sweep of
// magic's blue star-orb, with the thorns and arrows they shed. The rocks are heavy solids on the summons' layer that
// bounce off walls without losing speed and pass through the hero.

#include "combat/active/massive_rock_skill.h"
#include "combat/active/mystical_arrow.h"
#include "combat/active/shedding_rock.h"
#include "combat/active/skill_looks.h"
#include "combat/active/thorn_ball_bullet.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kRockSize = 1.1f;

void BuildRock(MassiveRock& rock, std::string_view picture, Color glow) {
    Node& node = rock.GetNode();
    node.SetLayer(Layers::Summon);
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 20;
    body.m_Continuous = true;
    body.SetConstraints(Constraints::None);
    rock.m_Rigidbody = body;
    CircleCollider& collider = node.Add<CircleCollider>(kRockSize * 0.45f, Collider::Solid);
    collider.m_Bounce = 1;
    collider.m_Friction = 0;
    rock.m_Knockback = 0.6f;
    // The gear's bleed rides on this; the effect value is the gear's.
    rock.m_DmgEffect = {.m_Type = DamEffect::Bleed, .m_EffectTime = 3};
    SkillLooks::Glow(node, glow, {kRockSize * 1.5f, kRockSize * 1.5f});
    rock.m_Sprite = SkillLooks::Picture(node.AddChild("Look"), picture, {kRockSize, kRockSize});
    rock.m_RockParticle = SkillLooks::Trail(node, glow, kRockSize * 0.7f);
}

void BuildThorn(ThornBallBullet& thorn) {
    Node& node = thorn.GetNode();
    node.SetLayer(Layers::HeroBullet);
    thorn.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    node.Add<CircleCollider>(0.14f, Collider::Trigger, Vec2{0.1f, 0});
    SkillLooks::Glow(node, Color::Hex(0xfff3dc), {0.7f, 0.35f});
    thorn.m_Sprite = SkillLooks::Picture(node, "Weapons/ThornBallBullet", {0.6f, 0.3f});
}

void BuildSweepArrow(MysticalArrow& arrow) {
    const Vec2 size{0.8f, 0.28f};
    const Color glow = Color::Hex(0x9fd0ff);
    Node& node = arrow.GetNode();
    node.SetLayer(Layers::HeroBullet);
    arrow.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    arrow.m_Collider = node.Add<CircleCollider>(size.y * 0.6f, Collider::Trigger, Vec2{size.x * 0.25f, 0});
    arrow.m_IsFreeze = false;
    Node& look = node.AddChild("Look");
    SkillLooks::Glow(look, glow, {size.x * 1.3f, size.y * 2.2f});
    SkillLooks::Picture(look, "Weapons/MysticalArrow", size);
    arrow.m_Look = look;
    SkillLooks::Ribbon(node.AddChild("Tail", {-size.x * 0.45f, 0}), glow, size.y * 0.5f, 0.15f);
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(MassiveRockSkill::kRockPath, [](Node& root) {
        BuildRock(root.Add<MassiveRock>(), "Weapons/MassiveRock", Color::Hex(0xd6d3e4));
    });
    Templates::Register(ThornBallSkill::kBallPath, [](Node& root) {
        BuildRock(root.Add<ThornBall>(), "Weapons/ThornBall", Color::Hex(0xa9dd86));
    });
    Templates::Register(SweepOfMagicSkill::kOrbPath, [](Node& root) {
        BuildRock(root.Add<SweepOfMagic>(), "Weapons/SweepOfMagic", Color::Hex(0x9fd0ff));
    });
    Templates::Register(ThornBallSkill::kThornPath, [](Node& root) { BuildThorn(root.Add<ThornBallBullet>()); });
    Templates::Register(SweepOfMagicSkill::kArrowPath, [](Node& root) { BuildSweepArrow(root.Add<MysticalArrow>()); });
});
