// One template for each row of the enemy looks table, built by one builder: the class's component on the root, then
// the parts every enemy shares, wired into its fields.
//
//     <kind>            the class, its body and the solid that crowds (layer Enemy, or FlyEnemy)
//       Shadow          under its feet
//       Figure          mirrored to face its way
//         Look          a rig or whole frames, at the row's scale; it flashes when hit
//       HitBox          what the hero's shots and slashes test, active while it lives
//       DamBox          what hurts the hero on touch
//       HPShield, ImmortalShield, TextDam
#include "enemies/units/enemy_templates.h"
#include "data/catalogue/enemies/db_enemy_look.h"
#include "data/catalogue/packaged_models.h"
#include "data/enums/boss_name_code.h"
#include "data/enums/enemy_name_code.h"
#include "enemies/units/character_animation_controller.h"
#include "enemies/units/enemy_classes.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_hp_shield.h"
#include "enemies/units/zombie_dam_box.h"
#include "engine/animation/frame_animator.h"
#include "engine/animation/rig.h"
#include "engine/assets/package.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/reflect/json.h"
#include "engine/scene/template.h"
#include "foundation/effects/flashing_effect.h"
#include "foundation/world/layers.h"

namespace {

constexpr int kShadowDrawOrder = 20;
constexpr int kBodyOrder = 100;
constexpr int kShieldOrder = 101;
constexpr float kNormalFps = 8;
constexpr float kDieFps = 12;
constexpr float kFigureHeight = 1.28f;  // every enemy drawing is 128 art pixels tall
constexpr const char* kTable = "tables/DBEnemyLook";

FrameClip Clip(const std::string& frames, const char* state, float fps, bool loops) {
    const Sprite drawing = Sprite::Load(fmt::format("{}_{}", frames, state));
    FrameClip clip{.name = state, .framesPerSecond = fps, .loops = loops};
    clip.frames.assign(drawing.Parts().begin(), drawing.Parts().end());
    return clip;
}

// A figure from its rig, or whole pictures: "Normal" looping at 8 frames a second, and "Die" once at 12, ending in
// the event "die" that takes the enemy back into its pool.
Ref<PaintedRenderer> BuildLook(Node& figure, const DBEnemyLook& row, const std::string& skin) {
    if (!row.rig.empty()) {
        Rig& rig = figure.Add<Rig>(row.rig, "Normal");
        rig.SetSortingOrder(kBodyOrder);
        if (!skin.empty() && rig.HasSkin(skin)) rig.SetSkin(skin);
        return rig;
    }
    SpriteRenderer& sprite = figure.Add<SpriteRenderer>(Sprite(), kBodyOrder);
    FrameAnimator& animator = figure.Add<FrameAnimator>();
    animator.AddClip(Clip(row.frames, "Normal", kNormalFps, true));
    FrameClip die = Clip(row.frames, "Die", kDieFps, false);
    die.events.push_back({.name = "die", .frame = static_cast<int>(die.frames.size())});
    animator.AddClip(std::move(die));
    return sprite;
}

Node& Part(Node& root, const char* name, Vec2 at, int layer = Layers::Default) {
    Node& part = root.AddChild(name, at);
    part.SetLayer(layer);
    return part;
}

void BuildEnemy(Node& root, const DBEnemyLook& row, const EnemyClasses::Entry& type, const std::string& skin) {
    EnemyController& enemy = type.attach(root);
    // The template's own record, for a kind that the catalogue lacks.
    ZombieModel& own = *enemy.m_ZombieData;
    if (const auto mob = ParseEnum<EnemyNameCode>(row.name_code)) {
        own.m_EnemyNameCode = *mob;
    } else if (const auto boss = ParseEnum<BossNameCode>(row.name_code)) {
        own.m_BossNameCode = *boss;
        own.m_EnemyRank = EnemyRank::Boss;
    }
    own.m_EnemyMoveType = EnemyMoveType::Chase;
    own.m_MoveSpeed = 1;
    if (!row.gun.empty()) own.m_Gun = GameUtils::LoadEnemyGunModel(row.gun);
    enemy.m_InitedPrefabSkin = skin;

    // The root keeps scale 1, which each life sets again and splitting halves: the row's scale goes into the sizes.
    const float scale = row.scale;
    const float center = row.center * scale;
    const float height = kFigureHeight * scale;
    root.SetLayer(row.flies ? Layers::FlyEnemy : Layers::Enemy);
    Body& body = root.Add<Body>(BodyType::Dynamic);
    body.m_Mass = row.mass;
    enemy.m_RigidBody = body;
    enemy.m_Collider = root.Add<CircleCollider>(row.radius * scale, Collider::Solid, Vec2{0, center * 0.5f});

    if (row.shadow > 0) {
        Node& shadow = Part(root, "Shadow", {0, 0});
        shadow.Add<SpriteRenderer>("Fx/Shadow", kShadowDrawOrder);
        shadow.SetLocalScale(row.shadow * scale);
        enemy.m_Shadow = shadow;
    }

    // The holder is mirrored to face the target; the look below it carries the scale.
    Node& figure = Part(root, "Figure", {0, 0});
    enemy.m_AnimationHolder = figure;
    Node& look = Part(figure, "Look", {0, 0});
    look.SetLocalScale(scale);
    enemy.m_SpriteRenderer = BuildLook(look, row, skin);
    if (!type.playsItsRig || row.rig.empty()) enemy.m_CharacterAnimation = look.Add<CharacterAnimationController>();
    FlashingEffect& flash = look.Add<FlashingEffect>();
    flash.m_SpriteRenderer = enemy.m_SpriteRenderer;
    enemy.m_FlashingEffect = flash;

    Node& hitBox = Part(root, "HitBox", {0, center}, root.Layer());
    hitBox.Add<BoxCollider>(row.hit_box * scale, Collider::Trigger);
    enemy.m_HitBox = hitBox;

    if (row.contact > 0) {
        Node& contact = Part(root, "DamBox", {0, center * 0.5f}, Layers::Hazard);
        contact.Add<CircleCollider>(row.contact * scale, Collider::Solid);
        enemy.m_ZombieDamBox = contact.Add<ZombieDamBox>();
    }

    Node& shield = Part(root, "HPShield", {0, center});
    EnemyHPShield& hpShield = shield.Add<EnemyHPShield>();
    hpShield.m_Owner = enemy;
    hpShield.m_ShieldSprite = shield.Add<SpriteRenderer>("Enemies/HPShield", kShieldOrder);
    hpShield.flashingEffect = shield.Add<FlashingEffect>();
    shield.SetLocalScale(height);
    enemy.m_HPShield = hpShield;

    Node& immortal = Part(root, "ImmortalShield", {0, center});
    immortal.Add<SpriteRenderer>("Enemies/ImmortalShield", kShieldOrder);
    immortal.SetLocalScale(height * 1.1f);
    enemy.m_ImmortalShieldEffect = immortal.Add<FlashingEffect>();

    enemy.m_TextDamSpawner = Part(root, "TextDam", {0, height});

    if (type.finish) type.finish(enemy, row);
}

}  // namespace

bool BuildEnemy(Node& root, const DBEnemyLook& row) {
    const EnemyClasses::Entry* type = EnemyClasses::Find(row.enemy_class);
    if (!type) return false;
    BuildEnemy(root, row, *type, row.skin);
    return true;
}

namespace {

std::string TemplatePath(const DBEnemyLook& row) {
    if (!row.path.empty()) return row.path;
    const bool boss = ParseEnum<BossNameCode>(row.name_code).has_value();
    return fmt::format("Prefabs/GamePlay/Characters/{}/{}", boss ? "Boss" : "Enemy", row.name_code);
}

// Templates are registered before the database is open, so the family reads its rows where the packer read them: one
// file of the table's name, or the files of its folder.
std::vector<DBEnemyLook> ReadRows() {
    std::vector<std::string> files = Package::List(kTable, ".json");
    files.insert(files.begin(), fmt::format("{}.json", kTable));
    std::vector<DBEnemyLook> rows;
    for (const std::string& file : files) {
        const std::optional<std::string> text = Package::Find(file);
        if (!text) continue;
        for (DBEnemyLook& row : FromJson<std::vector<DBEnemyLook>>(*text, JsonRules::Strict))
            rows.push_back(std::move(row));
    }
    return rows;
}

void RegisterEnemies() {
    for (const DBEnemyLook& row : ReadRows()) {
        const EnemyClasses::Entry* type = EnemyClasses::Find(row.enemy_class);
        if (!type) {
            Log::Error("Enemy {} names the class {}, which does not exist", row.name_code, row.enemy_class);
            continue;
        }
        const std::string path = TemplatePath(row);
        Templates::Register(path, [row, type](Node& root) { BuildEnemy(root, row, *type, row.skin); });
        for (const std::string& skin : row.skins)
            Templates::Register(fmt::format("{}_{}", path, skin),
                                [row, type, skin](Node& root) { BuildEnemy(root, row, *type, skin); });
    }
}

GV_TEMPLATES(RegisterEnemies);

}  // namespace
