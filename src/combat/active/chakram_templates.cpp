// The chakrams: a steel ring of six blue-edged blades, and the shadow edge's larger violet star with white edges.
// Both are solids on the summons' layer, so that they run into enemies and walls but pass through the hero.

#include "combat/active/chakram.h"
#include "combat/active/chakram_skill.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

void BuildChakram(Chakram& blade, std::string_view picture, float size, Color glow, int splits) {
    Node& node = blade.GetNode();
    node.SetLayer(Layers::Summon);
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 0.2f;
    body.m_Continuous = true;
    blade.m_Rigidbody = body;
    CircleCollider& collider = node.Add<CircleCollider>(size * 0.42f, Collider::Solid);
    collider.m_Bounce = 1;
    blade.m_ChakramCollider = collider;
    blade.m_CloneAttempt = splits;
    SkillLooks::Glow(node, glow, {size * 1.5f, size * 1.5f});
    blade.m_ChakramSprite = SkillLooks::Picture(node.AddChild("Look"), picture, {size, size});
    blade.m_ChakramParticle = SkillLooks::Trail(node, glow, size * 0.7f);
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(ChakramSkill::kChakramPath, [](Node& root) {
        BuildChakram(root.Add<Chakram>(), "Weapons/Chakram", 0.7f, Color::Hex(0x6fb4ff), 0);
    });
    Templates::Register(ShadowEdgeSkill::kChakramPath, [](Node& root) {
        BuildChakram(root.Add<Chakram>(), "Weapons/ShadowEdge", 0.85f, Color::Hex(0xe8f1ff), 2);
    });
});
