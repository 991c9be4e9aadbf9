// The witch's eye: a violet eye in a ring of lashes that floats and blinks, widens as it charges and narrows to a
// slit when its beam ends; its beam is a white-hot violet band six units long.

#include "combat/hero/hero_controller.h"
#include "combat/skills/hero_dam_boxes.h"
#include "combat/unique/witch_eyelaser.h"
#include "combat/unique/witchcraft_laser_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kBeamLength = WitchEyelaser::kSearchRadius;

void BuildEye(WitchEyelaser& eye) {
    Node& node = eye.GetNode();
    Node& spine = node.AddChild("Spine");
    eye.m_SpineHolder = spine;
    Rig& figure = spine.AddChild("Figure").Add<Rig>("Weapons/WitchEye", "idle");
    figure.SetSortingOrder(160);
    eye.m_SkeletonAnim = figure;
    eye.m_LerpMovementSpeed = 0.08f;
    eye.m_MinMovementSpeed = 4;

    Node& beam = node.AddChild("Beam");
    eye.m_Beam = beam;
    eye.m_BeamLine = beam.Add<LineRenderer>(RibbonStyle{.sprite = Sprite::Load("Fx/Beam"),
                                                        .startWidth = 0.32f,
                                                        .endWidth = 0.24f,
                                                        .startColor = Color::Hex(0xe6d4ff),
                                                        .endColor = Color::Hex(0xb48cff)},
                                            159);
    Node& box = beam.AddChild("DmgBox", {kBeamLength / 2, 0});
    box.SetLayer(Layers::HeroBullet);
    box.Add<BoxCollider>(Vec2{kBeamLength, 0.3f}, Collider::Trigger);
    eye.m_PetDmgBox = box.Add<PetDmgBox>();
    eye.m_PetDmgBox->m_IsSkill = true;
    beam.SetActive(false);
}

}  // namespace

GV_TEMPLATE(WitchcraftLaserSkill::kEyePath, BuildEye);
