// The hazards that a level sets on its map itself: "LevelDesign/MapObjects/" + name.
//
//     BeamTrap         the beam's trigger (off until it switches on) and its hurt, on Hazard
//       StartPos       the near emitter, "Traps/BeamEmitter"
//       EndPos         the far one, laid at the beam's length
//       Beam           the visible beam, two lines from one emitter to the other
//     Chasm            a trigger on the Chasm layer, which meets heroes' hit boxes and walking enemies

#include "enemies/traps/beam_trap.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kEmitterOrder = 100;
constexpr int kBeamOrder = 140;
constexpr int kPitOrder = 5;  // a hole: under everything that stands on the ground

Ref<Rig> Emitter(Node& parent, std::string_view name) {
    Rig& rig = parent.AddChild(name).Add<Rig>("Traps/BeamEmitter", "idle");
    rig.SetSortingOrder(kEmitterOrder);
    return rig;
}

void BuildBeamTrap(BeamTrap& beam) {
    Node& root = beam.GetNode();
    root.SetLayer(Layers::Hazard);
    BoxCollider& trigger = root.Add<BoxCollider>(Vec2{0.2f, beam.m_Height}, Collider::Trigger);
    trigger.SetEnabled(false);
    beam.m_Collider = trigger;
    root.Add<TrapTouchDamage>();
    beam.m_AnimStartPos = Emitter(root, "StartPos");
    beam.m_StartPos = beam.m_AnimStartPos->GetNode();
    beam.m_AnimEndPos = Emitter(root, "EndPos");
    beam.m_EndPos = beam.m_AnimEndPos->GetNode();

    Node& display = root.AddChild("Beam");
    const Sprite line = Sprite::Load("Fx/Beam");
    LineRenderer& glow = display.Add<LineRenderer>(RibbonStyle{.sprite = line,
                                                               .startWidth = 0.4f,
                                                               .endWidth = 0.4f,
                                                               .startColor = Color::Hex(0xff5b3a, 0.7f),
                                                               .endColor = Color::Hex(0xff5b3a, 0.7f)},
                                                   kBeamOrder);
    glow.SetCrackle(0.04f);
    display.AddChild("Core").Add<LineRenderer>(RibbonStyle{.sprite = line,
                                                           .startWidth = 0.14f,
                                                           .endWidth = 0.14f,
                                                           .startColor = Color::Hex(0xfff3dc),
                                                           .endColor = Color::Hex(0xfff3dc)},
                                               kBeamOrder + 1);
    display.SetActive(false);
    beam.m_DisplayEffect = display;
}

void BuildChasm(ChasmController& chasm) {
    Node& root = chasm.GetNode();
    root.SetLayer(Layers::Chasm);
    root.Add<BoxCollider>(Vec2{1.7f, 0.9f}, Collider::Trigger);
    root.Add<SpriteRenderer>("Traps/Chasm", kPitOrder);
}

GV_TEMPLATE("LevelDesign/MapObjects/BeamTrap", BuildBeamTrap);
GV_TEMPLATE("LevelDesign/MapObjects/Chasm", BuildChasm);

}  // namespace
