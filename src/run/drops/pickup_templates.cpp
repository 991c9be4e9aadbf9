// The pickups, one row each, built by one builder:
//
//     ItemDrop_<kind>   ItemDropController (or the token's), a trigger on the ItemDrop layer tagged "ItemDrop"
//       Shadow
//       Display         the looks: one, or one for each size of experience, gold or rubies; items bob and glow
//       Navigation      the chests' arrow at the view's edge while they lie out of sight
#include <initializer_list>

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "foundation/world/layers.h"
#include "run/drops/item_collector.h"
#include "run/drops/item_drop_controller.h"
#include "run/drops/pickup_looks.h"
#include "run/hud/exp_item_controller.h"

namespace {

constexpr int kShadowOrder = 20;
constexpr int kGlowOrder = 98;
constexpr int kLookOrder = 99;
// Over the field and its crowds, as the enemies' own edge arrows.
constexpr int kArrowOrder = 190;
constexpr Vec2 kArrowSize{0.6f, 0.5f};

// Which look component chooses among a row's pictures.
enum class Looks { One, Exp, Gold, Ruby, Token };

struct PickupRow {
    const char* name;
    ItemDropType kind;
    Looks looks;
    std::initializer_list<const char*> pictures;
    float radius;
    bool bobs;             // an item that stands out: it floats on a glow
    bool pointed = false;  // one worth going for: out of sight, an arrow at the view's edge points at it
};

const PickupRow kPickups[] = {
    {"ItemDrop_EXP",
     ItemDropType::Exp,
     Looks::Exp,
     {"Pickups/GemGreen", "Pickups/GemBigGreen", "Pickups/GemBlue", "Pickups/GemYellow"},
     0.2f,
     false},
    {"ItemDrop_Gold",
     ItemDropType::Gold,
     Looks::Gold,
     {"Pickups/Gold", "Pickups/Gold2", "Pickups/Gold3"},
     0.25f,
     false},
    {"ItemDrop_Ruby",
     ItemDropType::Ruby,
     Looks::Ruby,
     {"Pickups/Ruby", "Pickups/Ruby2", "Pickups/Ruby3"},
     0.25f,
     false},
    {"ItemDrop_HealthKit", ItemDropType::Meat, Looks::One, {"Pickups/Meat"}, 0.3f, true},
    {"ItemDrop_Magnet", ItemDropType::Magnet, Looks::One, {"Pickups/Magnet"}, 0.3f, true},
    {"ItemDrop_GoldMagnet", ItemDropType::GoldMagnet, Looks::One, {"Pickups/GoldMagnet"}, 0.3f, true},
    {"ItemDrop_Bomb", ItemDropType::Bomb, Looks::One, {"Pickups/Bomb"}, 0.3f, true},
    {"ItemDrop_PerkChest", ItemDropType::Chest, Looks::One, {"Pickups/Chest"}, 0.35f, true, true},
    {"ItemDrop_GoldChest", ItemDropType::GoldChest, Looks::One, {"Pickups/GoldChest"}, 0.35f, true, true},
    {"ItemDrop_EventToken",
     ItemDropType::SeasonEventToken,
     Looks::Token,
     {"Images/Currency/season_event_token"},
     0.25f,
     true},
    {"ItemDrop", ItemDropType::ItemReward, Looks::One, {"Rewards/Chest"}, 0.35f, true},
};

constexpr float kTokenScale = 0.4f;
constexpr float kRewardScale = 0.5f;

ItemDropController& AddController(Node& root, Looks looks) {
    if (looks == Looks::Token) return root.Add<ItemEventDropController>();
    return root.Add<ItemDropController>();
}

// Gold, where the enemies' arrows are red. It stays folded while the pickup is in view.
void AddArrow(Node& root) {
    Node& arrow = root.AddChild("Navigation");
    arrow.Add<SpriteRenderer>("Fx/Markers/PickupArrow", kArrowOrder).SetSize(kArrowSize);
    arrow.SetLocalScale(0.0f);
    ItemDropNavigation& navigation = root.Add<ItemDropNavigation>();
    navigation.m_Host = root;
    navigation.m_ArrowRoot = arrow;
}

void BuildPickup(Node& root, const PickupRow& row) {
    ItemDropController& pickup = AddController(root, row.looks);
    pickup.m_ItemDropType = row.kind;
    root.SetTag(ItemDropController::kTag);
    root.SetLayer(Layers::ItemDrop);
    root.Add<CircleCollider>(row.radius, Collider::Trigger);
    root.AddChild("Shadow").Add<SpriteRenderer>("Fx/Shadow", kShadowOrder).GetNode().SetLocalScale(row.radius * 1.6f);

    Node& display = root.AddChild("Display");
    pickup.m_Display = display;
    if (row.bobs) {
        Node& glow = display.AddChild("Glow", {0, row.radius});
        glow.Add<SpriteRenderer>("Fx/Glow", kGlowOrder).SetColor(Color::Hex(0xfff3c4, 0.55f));
        glow.SetLocalScale(row.radius * 3);
        display.Add<PickupBob>();
    }
    std::vector<Ref<SpriteRenderer>> looks;
    for (const char* picture : row.pictures) {
        Node& look = display.AddChild("Look");
        looks.push_back(look.Add<SpriteRenderer>(picture, kLookOrder));
    }
    pickup.m_Sprite = looks.front();
    if (row.looks == Looks::Token) {
        looks.front()->GetNode().SetLocalScale(kTokenScale);
        static_cast<ItemEventDropController&>(pickup)._Display = display;
    }
    if (row.kind == ItemDropType::ItemReward) looks.front()->GetNode().SetLocalScale(kRewardScale);
    switch (row.looks) {
        case Looks::Exp: {
            EXPItemController& exp = root.Add<EXPItemController>();
            exp.m_ItemDropController = pickup;
            exp.m_GreenEXP = looks[0], exp.m_BigGreenEXP = looks[1], exp.m_BlueEXP = looks[2],
            exp.m_YellowEXP = looks[3];
            break;
        }
        case Looks::Gold: {
            GoldItemController& gold = root.Add<GoldItemController>();
            gold.m_ItemDropController = pickup;
            gold.m_Gold = looks[0], gold.m_PileOfGold = looks[1], gold.m_BagOfGold = looks[2];
            break;
        }
        case Looks::Ruby: {
            RubyItemController& ruby = root.Add<RubyItemController>();
            ruby.m_ItemDropController = pickup;
            ruby.m_Ruby = looks[0], ruby.m_PileOfRuby = looks[1], ruby.m_BagOfRuby = looks[2];
            break;
        }
        case Looks::One:
        case Looks::Token:
            break;
    }
    if (row.pointed) AddArrow(root);
}

void RegisterPickups() {
    for (const PickupRow& row : kPickups) {
        Templates::Register(fmt::format("Prefabs/Gameplay/DropItem/{}", row.name),
                            [&row](Node& root) { BuildPickup(root, row); });
    }
}

GV_TEMPLATES(RegisterPickups);

}  // namespace
