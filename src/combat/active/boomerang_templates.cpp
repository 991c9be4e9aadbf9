// The boomerang, an orange wooden boomerang that whirls as it flies, and the inflamed boomerang's whirl: two golden
// flaming boomerangs on the ends of an unseen turning arm.

#include "combat/active/boomerang.h"
#include "combat/active/boomerang_skill.h"
#include "combat/active/inflamed_boomerang.h"
#include "combat/active/skill_looks.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

constexpr Color kFlame = Color::Hex(0xffc83d);

// Hands the component its body and visuals directly, so the Body lookup in OnCreate has nothing
// left to find. The root carries the physics and the child the picture.
void BuildBoomerang(Boomerang& boomerang) {
    Node& node = boomerang.GetNode();
    node.SetLayer(Layers::HeroBullet);
    // With this mass the pull turns it round after a second, and its range lets it fly on well past the hero.
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 1;
    boomerang.m_Rigidbody = body;
    // At speed 8 this gives 20 / 8 = 2.5 s: the turn comes at 1 s, 4 units out, the start is
    // passed again at 2 s, and half a second remains to fly beyond it. At speed 10 the 2 s
    // lifetime just equals the trip out and back, so faster throws end before they return.
    boomerang.m_Range = 20;
    // A trigger reports touches without pushing, so the boomerang passes through enemies and keeps
    // its line.
    node.Add<CircleCollider>(0.38f, Collider::Trigger);
    SkillLooks::Glow(node, Color::Hex(0xffe9a8), {1.1f, 1.1f});
    // The picture sits on its own child because Update spins the sprite's node; the root, with its
    // body and collider, keeps its rotation.
    boomerang.m_BoomerangSprite = SkillLooks::Picture(node.AddChild("Look"), "Weapons/Boomerang", {0.85f, 0.85f});
    boomerang.m_BoomerangParticle = SkillLooks::Trail(node, Color::Hex(0xfff3dc), 0.5f);
}

// Builds one flaming boomerang as a child of the whirl and returns it for BuildWhirl to store. It
// gets a trigger but no body of its own here, as its motion comes from the parent node.
Ref<InflamedBoomerang> BuildFlamingBoomerang(Node& whirl, std::string_view name) {
    Node& node = whirl.AddChild(name);
    node.SetLayer(Layers::HeroBullet);
    node.Add<CircleCollider>(0.4f, Collider::Trigger);
    InflamedBoomerang& boomerang = node.Add<InflamedBoomerang>();
    SkillLooks::Glow(node, kFlame, {1.3f, 1.3f});
    boomerang.m_BoomerangSprite = SkillLooks::Picture(node.AddChild("Look"), "Weapons/InflamedBoomerang", {0.9f, 0.9f});
    // At 30 flames a second, each living 0.25 to 0.45 s, about ten burn at once on each boomerang.
    boomerang.m_BoomerangParticle =
        node.AddChild("Flames").Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Flame"),
                                                                     .additive = true,
                                                                     .rate = 30,
                                                                     .loop = true,
                                                                     .lifetime = {0.25f, 0.45f},
                                                                     .area = {0.4f, 0.4f},
                                                                     .speed = {0.2f, 0.6f},
                                                                     .size = {0.18f, 0.3f},
                                                                     .endScale = 0.2f,
                                                                     .color = kFlame,
                                                                     .endColor = Color::Hex(0xff8a3d)},
                                                    154);
    SkillLooks::Ribbon(node, kFlame, 0.35f, 0.3f);
    return boomerang;
}

// Both boomerangs hang from the same node, so turning that node carries the pair round together.
// The two names tell the children apart.
void BuildWhirl(InflamedBase& whirl) {
    Node& node = whirl.GetNode();
    whirl.m_Duration = 3;
    whirl.m_Boomerang = BuildFlamingBoomerang(node, "Boomerang");
    whirl.m_Boomerang2 = BuildFlamingBoomerang(node, "Boomerang2");
}

}  // namespace

// Ties each path to the function that builds its template. The skills load by the same constants,
// so a path changed there stays matched here.
GV_TEMPLATES([] {
    Templates::Register(BoomerangSkill::kBoomerangPath, [](Node& root) { BuildBoomerang(root.Add<Boomerang>()); });
    Templates::Register(InflamedBoomerangSkill::kWhirlPath, [](Node& root) { BuildWhirl(root.Add<InflamedBase>()); });
});
