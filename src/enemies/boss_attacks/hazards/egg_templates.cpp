// The eggs that the bug bosses lay, and their bursts: a figure that rocks and swells as it warns, a circle for the red
// egg's blast, and the splash that shows where it burst. The pangolin's eggs are armoured ones. Both are small beside
// their layer, which they lie over.
//
//     EnemyBullet/BugEggRed        Egg (Fx/BugEgg), its blast circle on Hazard
//     EnemyBullet/BugEggBlue       Egg (Fx/BugEgg)
//     EnemyBulletEffect/BugEggImpact   Look (Fx/Impact)
//     and the same for PangolinEgg, the egg in the skin "pangolin"
#include "combat/effects/gun_effect.h"
#include "enemies/boss_attacks/bug_eggs.h"
#include "engine/animation/rig.h"
#include "engine/physics/collider.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

struct EggLook {
    EggTemplates paths;
    const char* skin;
    float scale;
};

constexpr EggLook kBug{kBugEggs, nullptr, 0.65f};
constexpr EggLook kPangolin{kPangolinEggs, "pangolin", 0.8f};
constexpr float kBlastRadius = 1.2f;
constexpr float kBurstScale = 1.8f;

void BuildEgg(BugEgg& egg, const EggLook& look) {
    Node& figure = egg.GetNode().AddChild("Egg");
    figure.SetLocalScale(look.scale);
    Rig& rig = figure.Add<Rig>("Fx/BugEgg");
    if (look.skin) rig.SetSkin(look.skin);
    egg.m_EggAnimation = rig;
    figure.SetActive(false);
    egg.m_ImpactEffect = Prefab<>::Load(look.paths.impact);
}

void BuildRedEgg(BugEggRed& egg, const EggLook& look) {
    BuildEgg(egg, look);
    egg.GetNode().SetLayer(Layers::Hazard);
    egg.m_ExplosionCollider = egg.GetNode().Add<CircleCollider>(kBlastRadius, Collider::Trigger);
}

void BuildBurst(GunImpactEffect& effect) {
    Node& figure = effect.GetNode().AddChild("Look");
    figure.SetLocalScale(kBurstScale);
    effect.m_SkeletonAnim = figure.Add<Rig>("Fx/Impact", "blue");
}

template <const EggLook& Look>
void Register() {
    Templates::Register(std::string(Look.paths.red), [](Node& root) { BuildRedEgg(root.Add<BugEggRed>(), Look); });
    Templates::Register(std::string(Look.paths.blue), [](Node& root) { BuildEgg(root.Add<BugEggBlue>(), Look); });
    Templates::Register(std::string(Look.paths.impact), [](Node& root) { BuildBurst(root.Add<GunImpactEffect>()); });
}

void RegisterEggs() {
    Register<kBug>();
    Register<kPangolin>();
}

}  // namespace

GV_TEMPLATES(RegisterEggs);
