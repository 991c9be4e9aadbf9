// The circling axes: a steel hand axe with a blue gleam, and the red chopper's two-headed crimson one.

#include "combat/active/axe.h"
#include "combat/active/axe_skill.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// All measures follow the size: at 1.2 the collider's radius is 0.54, the glow is 1.68 wide and
// the trail gets 0.72.
void BuildAxe(Axe& axe, std::string_view picture, float size, Color gleam) {
    Node& node = axe.GetNode();
    node.SetLayer(Layers::HeroBullet);
    node.Add<CircleCollider>(size * 0.45f, Collider::Trigger);
    SkillLooks::Glow(node, gleam, {size * 1.4f, size * 1.4f});
    // The picture has a child node of its own because Axe::Update spins the sprite's node; on the
    // root, the spin would turn the whole axe.
    axe.m_AxeSprite = SkillLooks::Picture(node.AddChild("Look"), picture, {size, size});
    axe.m_AxeParticle = SkillLooks::Trail(node, gleam, size * 0.6f);
}

}  // namespace

GV_TEMPLATES([] {
    // Registered under the same constants that LoadPrefabs passes to LoadAxe, so path and template
    // stay in step.
    Templates::Register(AxeSkill::kAxePath,
                        [](Node& root) { BuildAxe(root.Add<Axe>(), "Weapons/Axe", 1.2f, Color::Hex(0x9cc0f5)); });
    Templates::Register(RedChopperSkill::kAxePath, [](Node& root) {
        BuildAxe(root.Add<Axe>(), "Weapons/RedChopper", 1.35f, Color::Hex(0xff8a5c));
    });
});
