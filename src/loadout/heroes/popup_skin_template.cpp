// The skin screen: the hero on its stand between the hero arrows, its looks and the weapon's looks in two rows, each
// with the name of the look shown and its buy button, the skin buttons in the corner.

#include "data/catalogue/skins/db_skin.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "loadout/heroes/popup_skin.h"

namespace {

using namespace kit;

View BuyButton(PopupSkin& popup, std::string_view name, Ref<Node>& button, Ref<UiLabel>& price, bool weapon) {
    return Button(name, Tone::Reward, Text("Buy").Localized("buy", LanguageCategory::Shop),
                  Price("Images/Morvane/Skin/skin_button", "0").Into(price, "Label"))
        .Size(220, 80)
        .Add(Badge().Named("icon_notice").Hidden())
        .Hidden()
        .OnTap(popup,
               [&popup, weapon] {
                   popup.BuySkin(popup.m_CurSkinSelected && (popup.m_CurSkinSelected->type == 1) == weapon
                                     ? popup.m_CurSkinSelected
                                     : nullptr);
               })
        .Into(button);
}

// The look's name reads dark on the paper, and its rarity in the rarity's colour beside it.
View SkinSection(std::string_view title, std::string_view term, Ref<Node>& row, Ref<UiLabel>& lookName,
                 Ref<UiLabel>& rarity, View buy) {
    return Card(Column({.gap = 8, .padding = {12, 10, 12, 10}}, Caption(title).Localized(term, LanguageCategory::Hero),
                       ScrollRow(Row({.gap = 10}).Into(row)).Height(124),
                       Row({.gap = 10}, Text().TextColor(palette::kOnPaper).AlignLeft().Named("TxtLook").Into(lookName),
                           Text().Outlined().AlignLeft().Grow().Named("TxtRarity").Into(rarity), buy)))
        .FillWidth(16);
}

void BuildPopupSkin(PopupSkin& popup) {
    Page(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10},
         CloseButton().OnTap(popup, &PopupSkin::RemovePopup).With<Utils::BackButton>().At(Anchor::TopRight, {-12, -12}),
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
                        popup.m_HeroStand = show.Child(0);
                    })),
             IconButton("BtnNextHero", icons::kRight).OnTap(popup, &PopupSkin::ClickNextHero)),
         SkinSection("Hero looks", "hero_looks", popup.m_HeroSkinRow, popup.txtHeroSkinName, popup.txtHeroSkinRarity,
                     BuyButton(popup, "BtnBuyHeroSkin", popup.m_BtnBuyHero, popup.txtHeroPrice, false)),
         Row({.gap = 10}, IconButton("BtnPrevWeapon", icons::kLeft).OnTap(popup, &PopupSkin::ClickPrevWeapon),
             Title().Outlined().Named("TxtWeaponName").Into(popup.txtWeaponName),
             IconButton("BtnNextWeapon", icons::kRight).OnTap(popup, &PopupSkin::ClickNextWeapon))
             .Named("WeaponArrows")
             .Into(popup.m_WeaponArrows),
         SkinSection("Weapon looks", "weapon_looks", popup.m_WeaponSkinRow, popup.txtWeaponSkinName,
                     popup.txtWeaponSkinRarity,
                     BuyButton(popup, "BtnBuyWeaponSkin", popup.m_BtnBuyWeapon, popup.txtWeaponPrice, true)),
         Caption("No weapon to dress")
             .Localized("no_weapon", LanguageCategory::Hero)
             .Named("NoWeapon")
             .Hidden()
             .Into(popup.m_NoWeapon));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent, 10);
}

}  // namespace

GV_TEMPLATE(PopupSkin::kTemplate, BuildPopupSkin);
