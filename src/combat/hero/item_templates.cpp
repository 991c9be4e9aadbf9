// The support items that a broken map box leaves: a potion that heals, and a winged boot.

#include "combat/hero/item_base_controller.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"

namespace {

// Shared body of both items. The colour tints the halo, at 0.6 alpha, and the sparkles, so an item
// differs from the other only by picture and colour.
void BuildItem(Node& node, std::string_view picture, Color glow) {
    node.SetLayer(Layers::HeroWall);
    // It sits on the root, not on a child, because ItemBaseController::OnCreate looks for its
    // collider on its own node. Centred 0.25 up with a radius of 0.35, it reaches from 0.1 below
    // the node's origin to 0.6 above it.
    node.Add<CircleCollider>(0.35f, Collider::Trigger, Vec2{0, 0.25f});
    node.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", 20).SetSize({0.45f, 0.14f});
    node.AddChild("Glow", {0, 0.28f}).Add<SpriteRenderer>("Fx/Glow", 29).SetColor(glow.WithAlpha(0.6f));
    // Half a unit high around 0.28, the picture spans 0.03 to 0.53, within the height of the
    // trigger.
    node.AddChild("Picture", {0, 0.28f}).Add<SpriteRenderer>(picture, 30).SetSize({0.5f, 0.5f});
    // Four sparkles a second, each living 0.5 to 0.8 seconds, keep about two or three in view.
    node.AddChild("Sparkles", {0, 0.28f})
        .Add<ParticleSystem>(ParticleSettings{.sprite = Sprite::Load("Fx/Sparkle"),
                                              .rate = 4,
                                              .loop = true,
                                              .lifetime = {0.5f, 0.8f},
                                              .area = {0.5f, 0.5f},
                                              .speed = {0.2f, 0.4f},
                                              .direction = 90,
                                              .spread = 60,
                                              .size = {0.08f, 0.14f},
                                              .endScale = 0.2f,
                                              .color = glow},
                             31);
}

void BuildItemHP(ItemHPController& item) {
    BuildItem(item.GetNode(), "Images/Perk/HealingPotion", Color::Hex(0x4fbf5f));
}

void BuildItemSpeed(ItemSpeedController& item) {
    BuildItem(item.GetNode(), "Images/Morvane/Boost/movement_speed", Color::Hex(0x3f7fe0));
}

}  // namespace

GV_TEMPLATE("LevelDesign/Items/ItemHPHolder", BuildItemHP);
GV_TEMPLATE("LevelDesign/Items/ItemSpeedHolder", BuildItemSpeed);
