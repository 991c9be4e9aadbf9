// The skin screen: the hero on its stand between the hero arrows, its looks and the weapon's looks in two rows, each
// with the name of the look shown and its buy button, the skin buttons in the corner.

#include "data/catalogue/skins/db_skin.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/heroes/hero_skin_info.h"
#include "loadout/heroes/popup_skin.h"
#include "rewards/slots/item_hero_skin.h"
#include "rewards/slots/slot_views.h"

namespace {

using namespace kit;

// Edge of a card in the rows. The scrolling row in SkinSection is 124 high, which leaves 12 to
// spare around a card of 112.
constexpr float kCard = 112;
// The look shown under a row, beside its name.
constexpr float kShownCard = 72;

// Its parts follow its size, so that the panel under the row shows a smaller one.
void BuildItemHeroSkin(ItemHeroSkin& card) {
    // The weapon art, the shard mark and the notice start hidden, so a fresh card shows only its
    // quality and hero art until it is given data. The mark fills two references, the tag itself
    // and the label inside it, so the count can change apart from the tag's visibility.
    Compose(card, Stack(Image().Cover().Named("Quality").Into(card.imgQuality),
                        SlotViews::Art("Hero", 0.07f).Into(card.imgHero),
                        SlotViews::Art("Weapon", 0.07f).Hidden().Into(card.imgWeapon),
                        Tag("0/0", Tone::Info)
                            .Over(Anchor::Bottom, {0, 6})
                            .Named("ShardMark")
                            .Hidden()
                            .Into(card.shardMark)
                            .Into(card.txtCount, "Label"),
                        Badge().Named("icon_notice").Hidden())
                      .Size(kCard, kCard)
                      .OnTap(card, &ItemHeroSkin::ClickSkin));
}

// Under a row of looks: the look shown, its name dark on the paper with its rarity coloured beside it, whose look it
// is, and its buy button.
View SkinInfo(std::string_view buyName, Ref<HeroSkinInfo>& into) {
    // The builder holds into by reference and buyName as a view, so both must outlive it;
    // BuildPopupSkin passes a member of the popup and a literal.
    return Make<HeroSkinInfo>([buyName, &into](HeroSkinInfo& info) {
               // Hands the panel to the popup. ShowInfo skips a panel whose reference is empty, so
               // without this the look, name and price would never be filled in.
               into = info;
               // The look reuses the rows' card template at 72 instead of 112. The buy button
               // starts hidden, so a panel without data offers nothing to buy.
               return Row(
                   {.gap = 10},
                   Instance(ItemHeroSkin::kTemplate).Size(kShownCard).Named("ShownLook").Into(info.heroSkin),
                   Column({.gap = 0, .align = UiAlign::Start},
                          Row({.gap = 8}, Text().TextColor(palette::kOnPaper).Named("TxtLook").Into(info.txtName),
                              Text().Outlined().Named("TxtRarity").Into(info.txtRarity)),
                          Caption().TextColor(palette::kOnPaper).Named("TxtOwner").Into(info.txtHeroName))
                       .Grow(),
                   Button(buyName, Tone::Reward, Text("Buy").Localized("buy", LanguageCategory::Shop),
                          Price("Images/Morvane/Skin/skin_button", "0").Into(info.txtPrice, "Label"))
                       .Size(200, 80)
                       .Add(Badge().Named("icon_notice").Hidden())
                       .Hidden()
                       .OnTap(info, &HeroSkinInfo::ClickBuy)
                       .Into(info.btnBuy));
           })
        .FillWidth();
}

View SkinSection(std::string_view title, std::string_view term, Ref<Node>& row, View info) {
    // The reference goes to the inner row, not to the scroller or the card around it. FillRow can
    // therefore destroy all its children without losing the scroller, and when PickWeapon hides
    // the weapon row, the title and info panel stay.
    return Card(Column({.gap = 8, .padding = {12, 10, 12, 10}}, Caption(title).Localized(term, LanguageCategory::Hero),
                       ScrollRow(Row({.gap = 10}).Into(row)).Height(124), info))
        .FillWidth(16);
}

void BuildPopupSkin(PopupSkin& popup) {
    // Loaded while the popup is built, since FillRow clears a row and then stops if this prefab is
    // empty.
    popup.prefab_ItemHeroSkin = Prefab<ItemHeroSkin>::Load(ItemHeroSkin::kTemplate);
    // The references collected here are the ones that PopupSkin's methods work on. The testers'
    // button and the notice about weapons start hidden: Show reveals the first for testers, and
    // PickWeapon switches the second against the weapon row and arrows.
    Page(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10},
         CloseButton().OnTap(popup, &PopupSkin::RemovePopup).At(Anchor::TopRight, {-12, -12}),
         Row({.gap = 10, .padding = {16, 12, 16, 0}},
             Counter("Images/Morvane/Skin/skin_button", "0").Named("SkinButtons").Into(popup.txtSkinButton, "Label"),
             SmallButton("BtnAddSkinButtonTest", "+10000", Tone::Info)
                 .Hidden()
                 .OnTap(popup, &PopupSkin::AddSkinButtonTest)
                 .Into(popup.m_BtnAddSkinButton),
             Spacer().Grow())
             .FillWidth(),
         Row({.gap = 8}, IconButton("BtnPrevHero", icons::kLeft).OnTap(popup, &PopupSkin::ClickPrevHero),
             Column({.gap = 4}, Title().Outlined().Named("TxtHeroName").Into(popup.txtHeroName),
                    Showcase({320, 300}, 140, 140).Named("HeroStand").Do([&popup](Node& show) {
                        // The showcase's first child is the stand that ShowHero hangs the figure
                        // on, so that child's place matters.
                        popup.m_HeroStand = show.Child(0);
                    })),
             IconButton("BtnNextHero", icons::kRight).OnTap(popup, &PopupSkin::ClickNextHero)),
         SkinSection("Hero looks", "hero_looks", popup.m_HeroSkinRow, SkinInfo("BtnBuyHeroSkin", popup.heroSkinInfo)),
         Row({.gap = 10}, IconButton("BtnPrevWeapon", icons::kLeft).OnTap(popup, &PopupSkin::ClickPrevWeapon),
             Title().Outlined().Named("TxtWeaponName").Into(popup.txtWeaponName),
             IconButton("BtnNextWeapon", icons::kRight).OnTap(popup, &PopupSkin::ClickNextWeapon))
             .Named("WeaponArrows")
             .Into(popup.m_WeaponArrows),
         SkinSection("Weapon looks", "weapon_looks", popup.m_WeaponSkinRow,
                     SkinInfo("BtnBuyWeaponSkin", popup.weaponSkinInfo)),
         Caption("No weapon to dress")
             .Localized("no_weapon", LanguageCategory::Hero)
             .Named("NoWeapon")
             .Hidden()
             .Into(popup.m_NoWeapon));
    // Uses the same order value as the Page call, so a change to one belongs in the other.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent, 10);
}

}  // namespace

// Serves both the cards loaded as a prefab for the rows and the smaller one placed in each info
// panel.
GV_TEMPLATE(ItemHeroSkin::kTemplate, BuildItemHeroSkin);
// The path is the one getInstance passes on, which ties the popup to this builder.
GV_TEMPLATE(PopupSkin::kTemplate, BuildPopupSkin);
