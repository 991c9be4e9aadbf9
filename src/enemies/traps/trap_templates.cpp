// The templates of the traps that the map spawns, "Prefabs/Gameplay/Characters/Trap/" + name, with the two effects
// that they leave on the hero. Each root is a trigger on the Hazard layer, which meets the hero's hit box only.
//
//     <trap>        the trap's class and its trigger
//       Look        its rig, "Traps/<trap>": flat ones under whoever walks over them, standing ones among them
//       Effect      particles, for the shroom's spores and the black hole's pull

#include "combat/effects/gun_effect.h"
#include "enemies/traps/blackhole_trap.h"
#include "enemies/traps/handcuff_trap.h"
#include "enemies/traps/mushroom_trap.h"
#include "enemies/traps/scarecrow_trap.h"
#include "enemies/traps/spike_trap.h"
#include "enemies/traps/thornvine_trap.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kFlatOrder = 25;       // on the ground: above shadows, under every figure
constexpr int kStandingOrder = 100;  // among the figures, by height on the map
constexpr int kEffectOrder = 101;    // over the hero it holds

std::string TrapPath(std::string_view name) {
    return fmt::format("Prefabs/Gameplay/Characters/Trap/{}", name);
}

Ref<Rig> Look(Node& root, std::string_view name, int order) {
    Rig& rig = root.AddChild("Look").Add<Rig>(fmt::format("Traps/{}", name), "idle");
    rig.SetSortingOrder(order);
    return rig;
}

template <class T>
T& Trap(Node& root, float radius) {
    root.SetLayer(Layers::Hazard);
    root.Add<CircleCollider>(radius, Collider::Trigger);
    return root.Add<T>();
}

void BuildHypnoShroom(Node& root) {
    MushroomTrap& trap = Trap<MushroomTrap>(root, 0.4f);
    Look(root, "HypnoShroom", kStandingOrder);
    trap.m_MushroomEffect = root.AddChild("Effect", {0, 0.6f})
                                .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                      .rate = 5,
                                                                      .loop = true,
                                                                      .playOnEnable = false,
                                                                      .lifetime = {0.9f, 1.4f},
                                                                      .area = {0.5f, 0.2f},
                                                                      .speed = {0.3f, 0.6f},
                                                                      .spread = 50,
                                                                      .size = {0.08f, 0.14f},
                                                                      .endScale = 0.3f,
                                                                      .color = Color::Hex(0xff7ac8)},
                                                     kStandingOrder + 1);
}

void BuildBlackHoleTrap(Node& root) {
    BlackholeTrap& trap = Trap<BlackholeTrap>(root, 0.55f);
    Look(root, "BlackHoleTrap", kFlatOrder);
    // Motes drawn in from the rim.
    trap.m_BlackholeEffect =
        root.AddChild("Effect").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                     .rate = 14,
                                                                     .loop = true,
                                                                     .playOnEnable = false,
                                                                     .lifetime = {0.5f, 0.7f},
                                                                     .shape = ParticleShape::Ring,
                                                                     .area = {1.4f, 0.8f},
                                                                     .local = true,
                                                                     .speed = {-0.9f, -0.7f},
                                                                     .orbit = {90, 140},
                                                                     .size = {0.05f, 0.09f},
                                                                     .endScale = 0.2f,
                                                                     .color = Color::Hex(0xff9a3d),
                                                                     .otherColor = Color::Hex(0xee4d5f)},
                                                    kFlatOrder + 1);
}

void BuildSpikeTrap(Node& root) {
    Trap<SpikeTrap>(root, 0.5f);
    Look(root, "SpikeTrap", kFlatOrder);
}

void BuildThornvineTrap(Node& root) {
    ThornvineTrap& trap = Trap<ThornvineTrap>(root, 0.55f);
    trap.m_ThornvineAnimation = Look(root, "ThornvineTrap", kFlatOrder);
}

void BuildScarecrowTrap(Node& root) {
    ScarecrowTrap& trap = Trap<ScarecrowTrap>(root, 0.36f);
    root.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.8f, 0.25f});
    trap.m_ScarecrowAnimation = Look(root, "ScarecrowTrap", kStandingOrder);
}

void BuildHandcuffTrap(Node& root) {
    HandcuffTrap& trap = Trap<HandcuffTrap>(root, 0.45f);
    trap.m_HandcuffAnimation = Look(root, "HandcuffTrap", kFlatOrder);
}

// A gun impact that plays its own burst rather than a shot's colour.
void BuildHypnoShroomImpact(GunImpactEffect& fx) {
    fx.m_SkeletonAnim = fx.GetNode().AddChild("Look").Add<Rig>("Traps/HypnoShroomImpact", "burst");
    fx.m_IsCustomFX = true;
}

void BuildThornvineTrapEffect(ThornvineTrapEffect& effect) {
    Node& look = effect.GetNode().AddChild("Look");
    look.SetLocalScale({1, 0.85f});  // the vines hold the legs and leave the face clear
    Rig& rig = look.Add<Rig>("Traps/ThornvineTrapEffect");
    rig.SetSortingOrder(kEffectOrder);
    effect.m_ThornvineAnimation = rig;
}

GV_TEMPLATE(TrapPath("HypnoShroom"), BuildHypnoShroom);
GV_TEMPLATE(TrapPath("BlackHoleTrap"), BuildBlackHoleTrap);
GV_TEMPLATE(TrapPath("SpikeTrap"), BuildSpikeTrap);
GV_TEMPLATE(TrapPath("ThornvineTrap"), BuildThornvineTrap);
GV_TEMPLATE(TrapPath("ScarecrowTrap"), BuildScarecrowTrap);
GV_TEMPLATE(TrapPath("HandcuffTrap"), BuildHandcuffTrap);
GV_TEMPLATE(TrapPath("HypnoShroomImpact"), BuildHypnoShroomImpact);
GV_TEMPLATE(TrapPath("ThornvineTrapEffect"), BuildThornvineTrapEffect);

}  // namespace
