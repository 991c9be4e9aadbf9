// The drakes, a golden fire drake, a blue frost drake and the violet vaporizer with one wing of each, and their
// bolts: a fire bolt that burns and a frost shard that freezes, each bursting in sparks of its colour.

#include "combat/active/drake.h"
#include "combat/active/drake_bullet.h"
#include "combat/active/drake_skill.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// Each colour serves both a bolt's glow and trail and the sparks of its burst, so that the two
// match.
constexpr Color kFire = Color::Hex(0xffc83d);
constexpr Color kFrost = Color::Hex(0x9cc0f5);

// The rig given here has to suit Drake's code: it plays "run" on track 0 and looks for a bone
// called "Mouth". Without that bone, bolts leave from the drake's own position.
void BuildDrake(Drake& drake, std::string_view rig) {
    Node& node = drake.GetNode();
    // The shadow hangs on the root, not on the holder, so what is done to the holder alone leaves
    // it in place. Its order of 20 is far below the figure's 150.
    node.AddChild("Shadow", {0, -0.5f}).Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.5f, 0.16f});
    Node& holder = node.AddChild("Spine");
    drake.m_SpineHolder = holder;
    Rig& figure = holder.AddChild("Figure", {0, -0.35f}).Add<Rig>(rig, "run");
    figure.SetSortingOrder(150);
    drake.m_SkeletonAnim = figure;
    // With these two waits a drake breathes about every 0.85 seconds, and the burst follows 0.25
    // seconds into each breath.
    drake.m_DelayAtk = 0.25f;
    drake.m_FireRate = 0.6f;
    drake.m_MinRange = 2.5f;
    drake.m_MaxRange = 5;
    drake.m_DeltaShootAngle = 35;
}

void BuildBolt(DrakeBullet& bolt, std::string_view picture, Color glow, DamEffectModel effect) {
    Node& node = bolt.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // DrakeBullet sets this body's velocity itself at every homing step, so the body is kinematic,
    // and the trigger reports enemies without being pushed off course by them.
    bolt.m_Rigidbody = node.Add<Body>(BodyType::Kinematic);
    node.Add<CircleCollider>(0.16f, Collider::Trigger);
    // Part of the template, not of the launch: DrakeBullet passes it into every hit it rolls.
    bolt.m_DmgEffect = effect;
    SkillLooks::Glow(node, glow, {0.8f, 0.6f});
    bolt.m_DrakeBulletSprite = SkillLooks::Picture(node, picture, {0.55f, 0.34f});
    bolt.m_DrakeBulletParticle = SkillLooks::Trail(node, glow, 0.25f);
    // DrakeBullet collects its ribbons in OnCreate and restarts them at each launch, so a bolt
    // from the pool draws no streak from where it last ended.
    SkillLooks::Ribbon(node, glow, 0.16f, 0.25f);
}

void BuildImpact(Node& node, Color color) {
    // All eight sparks come at once and live 0.3 seconds at most, well within the half second
    // after which DrakeBullet returns the node. A longer lifetime here needs a longer wait there.
    node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Spark"),
                                              .additive = true,
                                              .burst = 8,
                                              .duration = 0.3f,
                                              .lifetime = {0.15f, 0.3f},
                                              .speed = {1.5f, 3},
                                              .drag = 4,
                                              .size = {0.08f, 0.14f},
                                              .endScale = 0.3f,
                                              .faceMotion = true,
                                              .color = color},
                             158);
}

}  // namespace

GV_TEMPLATES([] {
    Templates::Register(FireDrakeSkill::kDrakePath,
                        [](Node& root) { BuildDrake(root.Add<FireDrake>(), "Pets/FireDrake"); });
    Templates::Register(FrostDrakeSkill::kDrakePath,
                        [](Node& root) { BuildDrake(root.Add<FrostDrake>(), "Pets/FrostDrake"); });
    // The vaporizer has no bolts of its own: it loads the fire and frost templates registered
    // below under the same paths as the other two drakes.
    Templates::Register(VaporizerSkill::kDrakePath,
                        [](Node& root) { BuildDrake(root.Add<Vaporizer>(), "Pets/Vaporizer"); });
    // The fire effect is given 2 seconds and a value of 0.1, the ice effect 1 second and 0.05.
    // Changing either also changes the vaporizer's bolts.
    Templates::Register(Drake::kFireBoltPath, [](Node& root) {
        BuildBolt(root.Add<DrakeBullet>(), "Weapons/FireDrakeBullet", kFire,
                  {.m_Type = DamEffect::Fire, .m_EffectTime = 2, .m_EffectValue = 0.1f});
    });
    Templates::Register(Drake::kFrostBoltPath, [](Node& root) {
        BuildBolt(root.Add<DrakeBullet>(), "Weapons/FrostDrakeBullet", kFrost,
                  {.m_Type = DamEffect::Ice, .m_EffectTime = 1, .m_EffectValue = 0.05f});
    });
    Templates::Register(Drake::kFireBurstPath, [](Node& root) { BuildImpact(root, kFire); });
    Templates::Register(Drake::kFrostBurstPath, [](Node& root) { BuildImpact(root, kFrost); });
});
