// The mystical arrows: a long blue arrow of light, and the deadly arrow's golden one with a barbed head.

#include "combat/active/mystical_arrow.h"
#include "combat/active/mystical_arrow_skill.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildArrow(MysticalArrow& arrow, std::string_view picture, Vec2 size, Color glow) {
    Node& node = arrow.GetNode();
    node.SetLayer(Layers::HeroBullet);
    arrow.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    // The trigger sits a quarter of the length ahead of the centre, so the front of the arrow does
    // the touching: radius 0.228 at x 0.2875 for the mystical arrow, 0.3 at 0.3375 for the deadly
    // one.
    arrow.m_Collider = node.Add<CircleCollider>(size.y * 0.6f, Collider::Trigger, Vec2{size.x * 0.25f, 0});
    Node& look = node.AddChild("Look");
    SkillLooks::Glow(look, glow, {size.x * 1.3f, size.y * 2.2f});
    SkillLooks::Picture(look, picture, size);
    arrow.m_Look = look;
    // The arrow points along +x, so its tail lies on the negative side, 0.5175 behind the centre
    // for a length of 1.15.
    Node& tail = node.AddChild("Tail", {-size.x * 0.45f, 0});
    SkillLooks::Trail(tail, glow, size.y);
    SkillLooks::Ribbon(tail, glow, size.y * 0.5f, 0.15f);
}

}  // namespace

// Both templates carry the same component and differ in picture, size and glow; damage, speed and
// lifetime come from whoever launches the arrow.
GV_TEMPLATES([] {
    Templates::Register(MysticalArrowSkill::kArrowPath, [](Node& root) {
        BuildArrow(root.Add<MysticalArrow>(), "Weapons/MysticalArrow", {1.15f, 0.38f}, Color::Hex(0x6fb4ff));
    });
    Templates::Register(DeadlyArrowSkill::kArrowPath, [](Node& root) {
        BuildArrow(root.Add<MysticalArrow>(), "Weapons/DeadlyArrow", {1.35f, 0.5f}, Color::Hex(0xffd45e));
    });
});
