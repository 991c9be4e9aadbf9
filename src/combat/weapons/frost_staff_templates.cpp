// The frost staffs' blast: a ring of frost gathers on the ground, an icicle drops out of the sky onto it, and a
// burst of shards marks the landing. The blast hurts within a circle of one unit at size 1; a freezing one chills.

#include "combat/weapons/frost_staff_blast.h"
#include "combat/weapons/frost_staff_skill.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr Color kFrost = Color::Hex(0x9fe0ff);

// Builds the node and fills in the references that FrostStaffBlast works through. That class tests
// them before use, so one left out here raises no error: the blast just loses that part, such as
// its damage without m_DmgCollider or its fall without m_SpawnHeight.
void BuildBlast(FrostStaffBlast& blast) {
    Node& node = blast.GetNode();
    node.SetLayer(Layers::HeroBullet);
    node.Add<Body>(BodyType::Kinematic);
    // The trigger is a shape to measure with: Damage passes it to Physics::Overlap once, at the
    // strike, and contacts at other times hurt nobody. It blocks nothing that passes through it.
    blast.m_DmgCollider = node.Add<CircleCollider>(1.0f, Collider::Trigger);
    // At 2.1 across, the ring reaches just past the damage circle, which is 2 across. Change the
    // two together, or the picture will no longer show where the blast hurts.
    SpriteRenderer& ring = node.AddChild("Frost").Add<SpriteRenderer>("Weapons/FrostRing", 30);
    ring.SetSize({2.1f, 2.1f});
    ring.SetColor(Color::Hex(0xffffff).WithAlpha(0.55f));
    // The sparkles wait for Deploy to play them. Starting them on enable would let a pooled blast
    // sparkle before it has been set up.
    blast.m_MainParticle = node.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                                                     .additive = true,
                                                                     .burst = 14,
                                                                     .duration = 0.6f,
                                                                     .playOnEnable = false,
                                                                     .lifetime = {0.4f, 0.8f},
                                                                     .area = {1.6f, 1.6f},
                                                                     .speed = {0.1f, 0.4f},
                                                                     .size = {0.08f, 0.16f},
                                                                     .endScale = 0.2f,
                                                                     .color = kFrost},
                                                    157);
    // An empty marker for the top of the fall. It stays put while the bolt moves, so Update can
    // measure from it and ResetData can return the bolt to it. If the two offsets differ, the
    // marker's wins, since ResetData moves the bolt there.
    blast.m_SpawnHeight = node.AddChild("SpawnHeight", {0.6f, 3.2f});
    Node& bolt = node.AddChild("Bolt", {0.6f, 3.2f});
    bolt.Add<SpriteRenderer>("Weapons/IceBolt", 158).SetSize({0.4f, 0.9f});
    // The trail sits on the bolt's node, so it travels with the bolt and goes when Damage switches
    // that node off, though it is set to loop. At 40 a second, a fall of 0.3 s sheds about 12
    // dots.
    blast.m_BulletParticle = bolt.Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                       .additive = true,
                                                                       .rate = 40,
                                                                       .loop = true,
                                                                       .playOnEnable = false,
                                                                       .lifetime = {0.15f, 0.3f},
                                                                       .speed = {0, 0.3f},
                                                                       .direction = 90,
                                                                       .spread = 30,
                                                                       .size = {0.05f, 0.1f},
                                                                       .endScale = 0.2f,
                                                                       .color = kFrost},
                                                      157);
    blast.m_BulletOBJ = bolt;
    // Every blast holds this chill, but Damage passes it on only if Deploy was told to freeze;
    // otherwise the hit gets an empty effect. Its 1.5 s is separate from the slowing, whose time
    // the skill sets from its own duration.
    blast.m_DmgEffect = {.m_Type = DamEffect::Ice, .m_EffectTime = 1.5f, .m_EffectValue = 0.05f};
}

}  // namespace

// The skill loads its prefab by this same constant, so the path can change in one place without
// parting the two.
GV_TEMPLATE(FrostStaffSkill::kBlastPath, BuildBlast);
