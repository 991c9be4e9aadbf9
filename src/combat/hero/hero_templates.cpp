// The heroes' templates: one builder for every hero, and a row for each.

#include "combat/hero/character_alignment_manager.h"
#include "combat/hero/hero_anim_holder.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_hitbox_controller.h"
#include "combat/hero/hero_revive_fx.h"
#include "combat/hud/blood_bar.h"
#include "combat/hud/character_bubble_chat.h"
#include "combat/skills/cooldown_bar.h"
#include "combat/skills/hero_equipment_manager.h"
#include "combat/skills/hero_skill_controller.h"
#include "combat/skills/hero_weapon_container.h"
#include "combat/weapons/skill_catalogue.h"
#include "enemies/units/zombie_target_attack.h"
#include "engine/animation/bone_follower.h"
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

constexpr HeroLook kHeroes[] = {
    {"Knight", "Heroes/Knight", 1.2f}, {"PirateKing", "Heroes/PirateKing", 1.2f}, {"Witch", "Heroes/Witch", 1.25f},
    {"Ninja", "Heroes/Ninja", 1.15f},  {"Vampire", "Heroes/Vampire", 1.2f},       {"Santa", "Heroes/Santa", 1.25f},
    {"Yeti", "Heroes/Yeti", 1.3f},     {"LionDancer", "Heroes/LionDancer", 1.2f},
};

// An effect of the hero's, switched off until it plays.
Ref<Rig> Effect(Node& parent, std::string_view name, std::string_view rig, Vec2 at, int order) {
    Node& node = parent.AddChild(name, at);
    Rig& effect = node.Add<Rig>(rig);
    effect.SetSortingOrder(order);
    node.SetActive(false);
    return effect;
}

// A wisp of embers that a fire weapon shows at its mouth while it waits to breathe.
Ref<ParticleSystem> Embers(Node& parent, std::string_view name, Color color) {
    return parent.AddChild(name).Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Dot"),
                                                                      .additive = true,
                                                                      .rate = 8,
                                                                      .loop = true,
                                                                      .playOnEnable = false,
                                                                      .lifetime = {0.3f, 0.5f},
                                                                      .speed = {0.2f, 0.5f},
                                                                      .direction = 90,
                                                                      .spread = 30,
                                                                      .size = {0.04f, 0.08f},
                                                                      .endScale = 0.2f,
                                                                      .color = color},
                                                     159);
}

// The places that weapons and skills pick up; it turns with the figure.
void BuildWeaponContainer(HeroController& hero, Node& spine, float height) {
    Node& node = spine.AddChild("WeaponContainer");
    HeroWeaponContainer& container = node.Add<HeroWeaponContainer>();
    container.fireDrakeTransform = node.AddChild("FireDrakePoint", {-0.55f, height + 0.25f});
    container.frostDrakeTransform = node.AddChild("FrostDrakePoint", {0.55f, height + 0.25f});
    const Vec2 strike{0.3f, height * 0.45f};
    container.oldSwordContainer = node.AddChild("OldSword", strike);
    container.ironMaceContainer = node.AddChild("IronMace", strike);
    container.scytheContainer = node.AddChild("Scythe", strike);
    container.swordOfLightAround =
        Effect(node, "SwordOfLightAround", "Weapons/SwordOfLightAround", {0, height * 0.45f}, 157);
    // The dragon buster's mouth rides the figure's "fire_point" once the weapon binds it; its embers glow there.
    Node& mouth = node.AddChild("DragonBuster", {0.45f, height * 0.5f});
    container.m_DragonBusterContainerTransform = mouth;
    BoneFollower& follower = mouth.Add<BoneFollower>();
    follower.m_FollowsRotation = false;
    container.m_DragonBusterContainerBoneFollower = follower;
    container.m_DragonBusterPreFlame = Embers(mouth, "PreFlame", Color::Hex(0xff8a3d));
    container.m_BreathOfDragonPreFlame = Embers(mouth, "BreathPreFlame", Color::Hex(0x7fd0ff));
    hero.m_WeaponContainer = node;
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
    CharacterAlignmentManager& statuses = node.Add<CharacterAlignmentManager>();
    statuses.m_Owner = hero;
    statuses.iconParent = node.AddChild("StatusIcons", {0, look.height + 0.45f});
    hero.m_CharacterAlignmentManager = statuses;

    Node& hitBox = node.AddChild("HitBox");
    hitBox.SetLayer(Layers::HeroHitBox);
    hitBox.Add<BoxCollider>(Vec2{look.height * 0.4f, look.height * 0.75f}, Collider::Trigger,
                            Vec2{0, look.height * 0.4f});
    hero.m_HitBox = hitBox.Add<HeroHitboxController>();
    // A trigger where the body is solid, for the zones that heed only a hero's trigger.
    Node& sensor = node.AddChild("ZoneSensor");
    sensor.SetLayer(Layers::HeroSensor);
    sensor.SetTag("Hero");
    sensor.Add<CircleCollider>(look.height * 0.22f, Collider::Trigger, Vec2{0, look.height * 0.15f});

    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({look.height * 0.6f, look.height * 0.2f});

    Node& spine = node.AddChild("Spine");
    hero.m_SpineHolder = spine;
    Node& figure = spine.AddChild("Figure");
    hero.m_SkeletonAnim = figure.Add<Rig>(look.rig, "idle");
    hero.m_EquipManager = figure.Add<HeroEquipmentManager>();
    BuildWeaponContainer(hero, spine, look.height);
    hero.m_DefaultAimTarget = node.AddChild("DefaultAimTarget", {1.5f, look.height * 0.45f});
    hero.m_CurAimTarget = hero.m_DefaultAimTarget;

    // A ring at the feet that points the way the hero walks; the node turns, the rig only pulses.
    Node& director = node.AddChild("MovingDirector");
    director.Add<Rig>("Fx/MovingDirector", "idle").SetSortingOrder(21);
    director.SetActive(false);
    hero.m_MovingDirector = director;

    hero.m_TextDamSpawner = node.AddChild("TextSpawner", {0, look.height + 0.15f});
    Node& skills = node.AddChild("Skills");
    hero.m_SkillsController = skills.Add<HeroSkillController>();
    AddHeroSkills(skills);

    hero.m_UIObject = node.AddChild("UI", {0, look.height + 0.05f});
    // The hit points under the feet, the reload bar over the head.
    hero.m_BloodBar = Prefab<BloodBar>::Load(BloodBar::kWorldTemplate).Instantiate({.parent = &*hero.m_UIObject});
    hero.m_BloodBar->GetNode().SetLocalPosition({0, -look.height - 0.2f});
    // The weapon shows its reload bar once it is set up.
    hero.m_CooldownBar = Prefab<CooldownBar>::Load(CooldownBar::kPath).Instantiate({.parent = &*hero.m_UIObject});
    hero.m_CooldownBar->SetActive(false);
    const Vec2 overHead{0, look.height + 0.3f};
    hero.m_BubbleChat =
        Prefab<CharacterBubbleChat>::Load(CharacterBubbleChat::kTemplate).Instantiate({.parent = &node});
    hero.m_BubbleChat->GetNode().SetLocalPosition(overHead);
    hero.m_TutorialChat =
        Prefab<CharacterTutorialChat>::Load(CharacterTutorialChat::kTemplate).Instantiate({.parent = &node});
    hero.m_TutorialChat->GetNode().SetLocalPosition(overHead);

    const Vec2 middle{0, look.height * 0.45f};
    hero.m_BloodOnHitted = Effect(node, "BloodOnHitted", "Fx/BloodOnHit", middle, 110);
    hero.m_FXHPUp = Effect(node, "FXHPUp", "Fx/HPUp", {0, 0}, 120);
    hero.m_FXSpeedUp = Effect(node, "FXSpeedUp", "Fx/SpeedUp", {0, 0}, 120);
    hero.m_IceSlowEffect = Effect(node, "IceSlow", "Fx/IceSlow", {0, 0}, 120);
    hero.m_Magnet = Effect(node, "Magnet", "Fx/Magnet", {0, 0}, 19);
    hero.m_LevelUpAnimation = Effect(node, "LevelUp", "Fx/LevelUp", {0, 0}, 121);
}

// The figure alone, for the screens that show a hero.
void BuildHeroPose(HeroAnimHolder& holder, const HeroLook& look) {
    Node& node = holder.GetNode();
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({look.height * 0.6f, look.height * 0.2f});
    holder.m_Anim = node.AddChild("Figure").Add<Rig>(look.rig, "idle");
}

// The shield of a revived hero: a bubble about its middle, the word below it and the mark of a revive that came by
// itself.
void BuildHeroReviveFX(HeroReviveFX& fx) {
    Node& node = fx.GetNode();
    Node& shield = node.AddChild("Shield", {0, 0.55f});
    fx.m_AnimImmortalShield = shield.Add<Rig>("Fx/ImmortalShield", "loop");
    fx.m_AnimImmortalShield->SetSortingOrder(130);
    Node& label = shield.AddChild("LbRevive", {0, -0.75f});
    label.Add<TextRenderer>(TextStyle{.size = 0.22f}, 131).SetText("REVIVE");
    fx.m_TxtRevive = label;
    fx.m_ImgAutoRevive = node.AddChild("AutoRevive", {0.45f, 1.15f});
    fx.m_ImgAutoRevive->Add<SpriteRenderer>("Fx/Hero/AutoRevive", 131).SetSize({0.35f, 0.35f});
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
