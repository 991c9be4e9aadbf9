// The patch of thorny vines: three vines in front and two smaller ones with cracked ground behind, growing once. Its
// three damage boxes cover the ground that the vines break, the middle one the widest.

#include "combat/active/thornvines.h"
#include "combat/active/thornvines_skill.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kBackOrder = 19;

void BuildVines(Thornvines& vines) {
    Node& node = vines.GetNode();
    vines.m_ThornvineAnimation2 = node.AddChild("Back").Add<Rig>("Weapons/ThornvinesBack");
    vines.m_ThornvineAnimation2->SetSortingOrder(kBackOrder);
    vines.m_ThornvineAnimation = node.AddChild("Front").Add<Rig>("Weapons/Thornvines");
    vines.m_DmgEffect = {.m_Type = DamEffect::Poison, .m_EffectTime = 2, .m_EffectValue = 0.05f};
    // Under the left, middle and right vine, in units at scale 1.
    for (const auto& [at, size] : {std::pair{Vec2{-0.8f, 0}, Vec2{0.7f, 0.9f}}, std::pair{Vec2{0, 0}, Vec2{0.9f, 1.2f}},
                                   std::pair{Vec2{0.8f, 0}, Vec2{0.7f, 0.9f}}}) {
        Node& box = node.AddChild("DmgBox", at);
        box.SetLayer(Layers::HeroBullet);
        box.Add<BoxCollider>(size, Collider::Trigger);
        box.Add<ThornvinesDmgBox>().m_ThornvinesHost = vines;
    }
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(ThornvinesSkill::kVinesPath, [](Node& root) { BuildVines(root.Add<Thornvines>()); });
});
