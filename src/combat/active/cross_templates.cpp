// The auras of the cross and the holy cross: a ring of crosses on the ground round the hero, golden or white and
// blue, under rising motes of light. The trigger is as wide as the ring at scale 1.

#include "combat/active/cross_effect.h"
#include "combat/active/cross_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// The trigger's radius and, doubled, the width of the ring that the motes rise from: 3.1 units at
// scale 1. CrossSkill scales the whole node by the skill's size, so both must stay tied to this
// one value.
constexpr float kRadius = 1.55f;
// Keeps the ring down among the ground pictures, far below the motes' order of 157.
constexpr int kGroundOrder = 18;

void BuildAura(CrossEffect& aura, std::string_view rig, Color motes) {
    Node& node = aura.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // A trigger rather than a solid, so enemies walk into the ring unhindered and
    // CrossEffect::OnTriggerEnter hears of it.
    aura.m_DmgCollider = node.Add<CircleCollider>(kRadius, Collider::Trigger);
    node.AddChild("Look").Add<Rig>(rig, "idle").SetSortingOrder(kGroundOrder);
    // The system loops until told otherwise, so the aura keeps a reference for StartEffect and End
    // to play and stop it. At 14 motes a second, each living 1.1 seconds on average, about 15 are
    // in the air at once.
    aura.m_CrossParticle =
        node.AddChild("Motes").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                    .additive = true,
                                                                    .rate = 14,
                                                                    .loop = true,
                                                                    .lifetime = {0.8f, 1.4f},
                                                                    .shape = ParticleShape::Ring,
                                                                    .area = {kRadius * 2, kRadius * 2},
                                                                    .local = true,
                                                                    .speed = {0.3f, 0.6f},
                                                                    .direction = 90,
                                                                    .spread = 20,
                                                                    .size = {0.08f, 0.16f},
                                                                    .endScale = 0.2f,
                                                                    .color = motes},
                                                   157);
}

}  // namespace

// Both auras share one build and differ here just in rig and mote colour; ratio and size come from
// the skill at run time. The paths are the constants that the skill setups load by, so the two
// sides cannot drift apart.
GV_TEMPLATES([] {
    Templates::Register(CrossSkill::kAuraPath, [](Node& root) {
        BuildAura(root.Add<CrossEffect>(), "Weapons/CrossAura", Color::Hex(0xffe9a8));
    });
    Templates::Register(CrossSkill::kHolyAuraPath, [](Node& root) {
        BuildAura(root.Add<CrossEffect>(), "Weapons/HolyCrossAura", Color::Hex(0xc8ecff));
    });
});
