// The heroes' templates: one builder for every hero, and a row for each.

#include "combat/hero/character_alignment_manager.h"
#include "combat/hero/hero_anim_holder.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hero/hero_revive_fx.h"
#include "combat/skills/hero_equipment_manager.h"
#include "combat/skills/hero_skill_controller.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/rig.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/scene/prefab.h"
#include "engine/scene/template.h"
#include "fmt/format.h"
#include "foundation/world/layers.h"

namespace {

// What sets one hero's template apart from another's.
struct HeroLook {
    const char* nameCode;
    const char* rig;
    float height;  // of the figure, in world units: it sizes the body and the hit box
};

// TODO(combat): "Heroes/Knight" once the Knight's own figure is drawn.
constexpr HeroLook kHeroes[] = {
    {"Knight", "examples/knight", 1.2f},
};

ParticleSystem& Particles(Node& parent, std::string_view name, const ParticleSettings& settings, int order) {
    Node& node = parent.AddChild(name);
    ParticleSystem& particles = node.Add<ParticleSystem>(settings, order);
    node.SetActive(false);
    return particles;
}

void BuildHero(HeroController& hero, const HeroLook& look) {
    Node& node = hero.GetNode();
    node.SetLayer(Layers::Hero);
    node.SetTag("Hero");

    // A heavy body on its feet, so that a crowd jostles the hero without carrying it off.
    Body& body = node.Add<Body>(BodyType::Dynamic);
    body.m_Mass = 5;
    node.Add<CircleCollider>(look.height * 0.22f, Collider::Solid, Vec2{0, look.height * 0.15f});
    hero.m_RigidBody = body;
    hero.m_ZombieTargetAttack = node.Add<ZombieTargetAttack>();
    hero.m_CharacterAlignmentManager = node.Add<CharacterAlignmentManager>();

    Node& hitBox = node.AddChild("HitBox");
    hitBox.SetLayer(Layers::HeroHitBox);
    hitBox.Add<BoxCollider>(Vec2{look.height * 0.4f, look.height * 0.75f}, Collider::Trigger,
                            Vec2{0, look.height * 0.4f});
    hero.m_HitBox = hitBox.Add<HeroHitboxController>();

    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({look.height * 0.6f, look.height * 0.2f});

    Node& spine = node.AddChild("Spine");
    hero.m_SpineHolder = spine;
    Node& figure = spine.AddChild("Figure");
    hero.m_SkeletonAnim = figure.Add<Rig>(look.rig, "idle");
    hero.m_EquipManager = figure.Add<HeroEquipmentManager>();
    hero.m_DefaultAimTarget = node.AddChild("DefaultAimTarget", {1.5f, look.height * 0.45f});
    hero.m_CurAimTarget = hero.m_DefaultAimTarget;

    // An arrow at the feet that points the way the hero walks.
    Node& director = node.AddChild("MovingDirector", {0, look.height * 0.05f});
    director.AddChild("Arrow", {0.55f, 0})
        .Add<SpriteRenderer>("Fx/Shard", 21)
        .SetColor(Color::Hex(0xfff3dc).WithAlpha(0.8f));
    director.SetActive(false);
    hero.m_MovingDirector = director;

    hero.m_TextDamSpawner = node.AddChild("TextSpawner", {0, look.height + 0.15f});
    hero.m_SkillsController = node.AddChild("Skills").Add<HeroSkillController>();

    // TODO(run): the bar group carries a blood bar (BloodBar::kWorldTemplate) once the run's bars are built.
    hero.m_UIObject = node.AddChild("UI", {0, look.height + 0.05f});

    hero.m_BloodOnHitted = Particles(node, "BloodOnHitted",
                                     {.sprite = Sprite::Load("Fx/Splat"),
                                      .burst = 6,
                                      .duration = 0.2f,
                                      .lifetime = {0.25f, 0.45f},
                                      .area = {0.3f, 0.3f},
                                      .speed = {1.5f, 3},
                                      .gravity = {0, -6},
                                      .drag = 2,
                                      .size = {0.12f, 0.22f},
                                      .endScale = 0.3f,
                                      .color = Color::Hex(0xee4d5f)},
                                     110);
    hero.m_BloodOnHitted->GetNode().SetLocalPosition({0, look.height * 0.5f});
    hero.m_FXHPUp = Particles(node, "FXHPUp",
                              {.sprite = Sprite::Load("Fx/Plus"),
                               .rate = 10,
                               .loop = true,
                               .lifetime = {0.6f, 0.9f},
                               .shape = ParticleShape::Box,
                               .area = {0.6f, 0.2f},
                               .speed = {0.8f, 1.4f},
                               .spread = 20,
                               .size = {0.12f, 0.2f},
                               .endScale = 0.5f,
                               .color = Color::Hex(0x4fbf5f)},
                              120);
    hero.m_FXSpeedUp = Particles(node, "FXSpeedUp",
                                 {.sprite = Sprite::Load("Fx/Streak"),
                                  .rate = 14,
                                  .loop = true,
                                  .lifetime = {0.25f, 0.4f},
                                  .shape = ParticleShape::Box,
                                  .area = {0.2f, look.height * 0.7f},
                                  .local = true,
                                  .speed = {2, 3},
                                  .direction = 180,
                                  .spread = 0,
                                  .size = {0.3f, 0.45f},
                                  .color = Color::Hex(0x3f7fe0)},
                                 120);
    hero.m_FXSpeedUp->GetNode().SetLocalPosition({0, look.height * 0.45f});
    hero.m_IceSlowEffect = Particles(node, "IceSlow",
                                     {.sprite = Sprite::Load("Fx/Snowflake"),
                                      .rate = 8,
                                      .loop = true,
                                      .lifetime = {0.6f, 1},
                                      .shape = ParticleShape::Box,
                                      .area = {look.height * 0.5f, look.height * 0.8f},
                                      .local = true,
                                      .speed = {0.2f, 0.5f},
                                      .direction = -90,
                                      .spread = 40,
                                      .size = {0.1f, 0.18f},
                                      .spin = {-90, 90},
                                      .color = Color::Hex(0xbfe8ff)},
                                     120);
    hero.m_IceSlowEffect->GetNode().SetLocalPosition({0, look.height * 0.5f});
}

// The figure alone, for the screens that show a hero.
void BuildHeroPose(HeroAnimHolder& holder, const HeroLook& look) {
    Node& node = holder.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({look.height * 0.6f, look.height * 0.2f});
    holder.m_Anim = node.AddChild("Figure").Add<Rig>(look.rig, "idle");
}

// The shield of a revived hero: a bright bubble with its word below.
void BuildHeroReviveFX(HeroReviveFX& fx) {
    Node& node = fx.GetNode();
    Node& shield = node.AddChild("Shield", {0, 0.55f});
    shield.Add<SpriteRenderer>("Fx/Bubble", 130).SetColor(Color::Hex(0x3f7fe0).WithAlpha(0.55f));
    shield.SetLocalScale(1.4f);
    Node& label = shield.AddChild("LbRevive", {0, -0.55f});
    label.Add<TextRenderer>(TextStyle{.size = 0.22f}, 131).SetText("REVIVE");
    fx.m_TxtRevive = label;
    fx.m_ImgAutoRevive = node.AddChild("AutoRevive", {0.4f, 1.1f});
    fx.m_ImgAutoRevive->Add<SpriteRenderer>("Fx/Star", 131).SetColor(Color::Hex(0xffc83d));
    node.SetActive(false);
}

}  // namespace

GV_TEMPLATES([] {
    for (const HeroLook& look : kHeroes) {
        Templates::Register(fmt::format("Prefabs/GamePlay/Characters/Heroes/{0}/{0}", look.nameCode),
                            [&look](Node& root) { BuildHero(root.Add<HeroController>(), look); });
        Templates::Register(fmt::format("Prefabs/GamePlay/Characters/Heroes/{0}/Anim{0}", look.nameCode),
                            [&look](Node& root) { BuildHeroPose(root.Add<HeroAnimHolder>(), look); });
    }
});
GV_TEMPLATE(HeroController::kReviveFXPath, BuildHeroReviveFX);
