// The thrown torches: the torch with its yellow flame, which lands as a patch of fire, and the cauldron of death's pot
// of blue brew, which spills into a pool of ghostly fire. Both spin in flight and burn on the ground.

#include "combat/active/torch.h"
#include "combat/active/torch_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr float kBurnRadius = 0.22f;  // at scale 1; the rows scale it four or five times

void BuildTorch(TorchOBJ& torch, std::string_view rig) {
    Node& node = torch.GetNode();
    node.SetLayer(Layers::HeroBullet);
    torch.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    torch.m_DmgCollider = node.Add<CircleCollider>(kBurnRadius, Collider::Trigger);
    torch.m_TorchAnimation = node.AddChild("Look").Add<Rig>(rig);
    torch.m_DmgEffect = {.m_Type = DamEffect::Fire, .m_EffectTime = 3, .m_EffectValue = 1};
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(TorchSkill::kTorchPath, [](Node& root) { BuildTorch(root.Add<TorchOBJ>(), "Weapons/Torch"); });
    Templates::Register(CauldronSkill::kCauldronPath,
                        [](Node& root) { BuildTorch(root.Add<TorchOBJ>(), "Weapons/Cauldron"); });
});
