// The reward icon's template: a square of every visual that a reward can need, all but the frame and count hidden
// until a redraw picks what the entry shows.

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "rewards/chests/chest_animation.h"
#include "rewards/icons/item_reward.h"
#include "rewards/icons/item_reward_stat.h"
#include "rewards/slots/alchemy_slot_item.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/slots/hero_element.h"
#include "rewards/slots/item_hero_skin.h"
#include "rewards/slots/slot_views.h"

using namespace kit;
using namespace SlotViews;

namespace {

// The side of the square icon, also used by Figure to scale its rigs; changing it resizes both
// together.
constexpr float kSize = 104;

Sprite Frame(std::string_view file) {
    return Sprite::Load(fmt::format("Images/Morvane/Common/{}", file));
}

// Starts hidden like the other visuals of a kind; DrawKind or a method it calls shows the node
// that the entry needs.
View Fixed(std::string_view name, std::string_view picture) {
    return Art(name).Background(picture).Hidden();
}

// A rig over the icon, whose drawing is 128 units across; `floor` is where its origin lies above the bottom edge.
View Figure(std::string_view name, std::string_view rig, std::string_view animation, float fill, float floor) {
    // With `fill` at 1 the scale is 104 / 1.28 = 81.25, and the 1.28 wide drawing covers the full
    // 104. The chest's 0.8 gives 65, which draws it 83.2 wide, four fifths of the icon.
    return Showcase({kSize, kSize}, fill * kSize / 1.28f, floor)
        .Named(name)
        .Over(Anchor::Center)
        .Do([=](Node& showcase) {
            // The lambda copies the string views, not their characters. The callers pass literals,
            // which live as long as the program, so the views stay valid whenever the lambda runs.
            Rig& figure = showcase.Child(0).AddChild("Rig").Add<Rig>(rig, animation);
            figure.m_Clock = Clock::Real;
        });
}

// The dark pill and the count share one anchor and offset, and the text is added after the pill so
// that it lies on top. The widget keeps references to all four parts, because it fills them when
// the icon calls SetElement or SetMedal.
View Element(HeroElement& element) {
    return View("HeroElement")
        .Cover()
        .Add(Art("Element").Into(element.imgElement),
             Inset(Image().Named("Border"), 0.1f, 0.9f).Hidden().Into(element.bgBorder),
             Tinted(shapes::kPill, Color::Hex(0x23182e, 0.75f))
                 .Named("CountGround")
                 .Size(64, 28)
                 .At(Anchor::Bottom, {0, 6})
                 .Into(element.imgLbCountBG),
             Text().FontSize(font::kSmall).At(Anchor::Bottom, {0, 6}).Into(element.txtCount));
}

// Only the layout: picture and text stay empty until SetStat fills them.
View BoostStat(ItemRewardStat& stat) {
    return View("ItemRewardStat")
        .Cover()
        .Add(Art("Boost", 0.18f).Into(stat.imgIcon),
             Text().FontSize(font::kBody).TextColor(palette::kGood).At(Anchor::Bottom, {0, 4}).Into(stat.txtStat));
}

// Builds both skin widgets of the icon, which differ in nothing but the node name; DrawSkin
// chooses between them by the skin's type. The weapon picture and the count start hidden, while
// the hero picture starts visible.
View SkinReward(ItemHeroSkin& skin, std::string_view name) {
    return View(name).Cover().Add(
        Inset(Tinted(shapes::kCircle, Color::White()), 0.12f, 0.88f).Named("Quality").Into(skin.imgQuality),
        Art("Hero").Into(skin.imgHero), Art("Weapon").Hidden().Into(skin.imgWeapon),
        Image("Images/UI/Marks/mark_shard")
            .Named("ShardMark")
            .Size(34)
            .Over(Anchor::TopRight, {-12, -12})
            .Into(skin.shardMark),
        Text().Hidden().Into(skin.txtCount));
}

// Runs in three steps: load the frame sprites, compose the tree, then adjust parts through the
// references that Into has filled. The last step can't move up, because those references are empty
// until Compose has run. What starts hidden here matches what HideAll hides, so a fresh icon and a
// cleared one look alike.
void BuildItemReward(ItemReward& icon) {
    icon.bg_common = Frame("bg_slot_item");
    // The number in a file name is not the rarity: uncommon uses 4 and rare uses 3.
    // GetBgRaritySprite relies on these fields, not on the file numbers, to map a rarity to its
    // frame.
    icon.bg_uncommon = Frame("img_materialbox_bg_4");
    icon.bg_rare = Frame("img_materialbox_bg_3");
    icon.bg_epic = Frame("img_materialbox_bg_5");
    icon.bg_legendary = Frame("img_materialbox_bg_6");
    icon.bg_mythical = Frame("img_materialbox_bg_7");
    icon.bg_exalted = Frame("img_materialbox_bg_8");
    // The order of the children is the order in which they are stacked: grounds and frame first,
    // then the pictures and slots, then borders and marks, and the count and check mark last so
    // that nothing covers them. A new picture belongs before the borders.
    Compose(
        icon,
        View("ItemReward")
            .Size(kSize)
            .OnTap(icon, &ItemReward::ClickItem)
            .Add(Image("Images/UI/Frame/bg_battle_pass")
                     .Named("BattlePassFrame")
                     .Cover()
                     .Hidden()
                     .Into(icon.battlePassBG),
                 Image().Named("Frame").Cover().Into(icon.normalBg),
                 Image().Named("ItemGround").Cover().Hidden().Into(icon.itemBg),
                 Figure("RarityGlow", "rewards/item_glow", "item_blue", 1, kSize / 2).Into(icon.skelGraphic),
                 Inset(Tinted(shapes::kCircle, Color::Hex(0x23182e, 0.35f)), 0.12f, 0.88f)
                     .Named("MaterialGround")
                     .Hidden()
                     .Into(icon.bgMaterial),
                 Art("Material").Hidden().Into(icon.iconMaterial),
                 Inset(Image("Images/UI/Frame/bg_hero"), 0.08f, 0.92f).Named("HeroGround").Hidden().Into(icon.bgHero),
                 Art("Hero", 0.1f).Hidden().Into(icon.iconHero), Art("Reward").Hidden().Into(icon.imageReward),
                 Fixed("Gold", icons::kGold).Into(icon.icon_gold), Fixed("Ruby", icons::kRuby).Into(icon.icon_ruby),
                 Fixed("Stamina", icons::kStamina).Into(icon.icon_stamina),
                 Fixed("EventItem", "Images/UI/Reward/event_item").Into(icon.icon_EventItem),
                 Fixed("Spin", "Images/UI/Reward/spin").Into(icon.icon_Spin),
                 Fixed("Pieces", "Images/UI/Reward/pieces").Into(icon.icon_Pieces),
                 Fixed("GoldenChest", "Images/UI/Reward/golden_chest").Into(icon.icon_GoldenChest),
                 Fixed("RemoveAds", "Images/UI/Reward/remove_ads").Into(icon.icon_RemoveAds),
                 // The running season's own token and coin, over the pictures shown between seasons.
                 Fixed("SeasonToken", "Images/Event/season_event_token")
                     .Do([](Node& token) { ItemReward::GetSeasonDress().token(token); })
                     .Into(icon.m_SeasonEventToken),
                 Fixed("SeasonCoin", "Images/Event/season_event_coin")
                     .Do([](Node& coin) { ItemReward::GetSeasonDress().coin(coin); })
                     .Into(icon.m_SeasonEventCoin),
                 Figure("Chest", "rewards/chest", "idle_chest_1", 0.8f, 16)
                     .With<ChestAnimation>([](ChestAnimation& chest) {
                         // The rig sits deeper in the figure than the ChestAnimation, so it is
                         // searched for among the children. Inactive nodes are included, so the
                         // search doesn't depend on whether the chest is already hidden.
                         chest.skelGraphic = chest.GetNode().GetInChildren<Rig>(Inactive::Include);
                     })
                     .Hidden()
                     .Into(icon.chestAnim),
                 Art("Shard").Hidden().Into(icon.icon_shard), View("HeroShard").Cover().Hidden().Into(icon.heroShard),
                 Instance("Prefabs/UI/Items/BasicSlotItem").Cover().Hidden().Into(icon.slotItem),
                 Instance("Prefabs/UI/Items/AlchemySlotItem").Cover().Hidden().Into(icon.alchemySlotItem),
                 Make<HeroElement>(Element).Hidden().Into(icon.heroElement),
                 Make<ItemRewardStat>(BoostStat).Hidden().Into(icon.itemRewardStat),
                 Make<ItemHeroSkin>([](ItemHeroSkin& skin) { return SkinReward(skin, "HeroSkin"); })
                     .Hidden()
                     .Into(icon.itemHeroSkin),
                 Make<ItemHeroSkin>([](ItemHeroSkin& skin) { return SkinReward(skin, "WeaponSkin"); })
                     .Hidden()
                     .Into(icon.itemWeaponSkin),
                 Image("Images/UI/Rank/border_epic").Named("BorderEpic").Cover().Hidden().Into(icon.imgBorderEpic),
                 Image("Images/UI/Rank/border_legendary")
                     .Named("BorderLegendary")
                     .Cover()
                     .Hidden()
                     .Into(icon.imgBorderLegendary),
                 Text()
                     .Named("RarityRank")
                     .FontSize(font::kBody)
                     .At(Anchor::BottomLeft, {10, 4})
                     .Hidden()
                     .Into(icon.lbRarityRank),
                 Image("Images/UI/Marks/mark_s")
                     .Named("MarkS")
                     .Size(36)
                     .Over(Anchor::TopRight, {-10, -10})
                     .Hidden()
                     .Into(icon.typeS),
                 Image("Images/UI/Marks/mark_pick")
                     .Named("MarkPick")
                     .Size(36)
                     .Over(Anchor::TopLeft, {10, -10})
                     .Hidden()
                     .Into(icon.icCanSelectItem),
                 View("CountGround")
                     .FillWidth()
                     .Height(34)
                     .At(Anchor::Bottom, {0, 2})
                     .Add(Text()
                              .Named("Count")
                              // Big enough to read on an icon that a list shows at three quarters of its size.
                              .FontSize(font::kBody)
                              // On the coloured frame, even where the icon lies on paper.
                              .Outlined()
                              .AlignRight()
                              .FillWidth(8)
                              .FillHeight()
                              .At(Anchor::Center)
                              .Into(icon.txtCount))
                     .Into(icon.bgTextCount),
                 Image(icons::kCheck).Named("Check").Size(56).Over(Anchor::Center).Hidden().Into(icon.checkIcon)));
    // Hides the rig's own node, not the whole figure as for the chest. ShowAnim and HideAll switch
    // skelGraphic itself, so if the outer figure were hidden, ShowAnim would turn on a rig inside
    // an inactive parent and nothing would appear.
    icon.skelGraphic->GetNode().SetActive(false);
    // The icon's own tap wins over the slot's.
    icon.slotItem->itemButton->SetEnabled(false);
    icon.alchemySlotItem->itemButton->SetEnabled(false);
    icon.slotItem->only_for_show = true;
}
// Ties the builder to the path in kTemplate. The function is in an anonymous namespace, so other
// files can't call it by name and get the icon through that path.
GV_TEMPLATE(ItemReward::kTemplate, BuildItemReward);

}  // namespace
