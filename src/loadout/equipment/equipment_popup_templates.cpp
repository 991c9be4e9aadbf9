// The gear popups: the close-up of one piece with its costs and buttons, and the three ways to give it back.

#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/loading/logo_anim.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/anim_show_ui.h"
#include "loadout/equipment/item_card_views.h"
#include "loadout/equipment/popup_equipment_detail.h"
#include "loadout/equipment/popup_equipment_scrap.h"
#include "loadout/equipment/popup_upgrade_result.h"
#include "loadout/widgets/simple_anim.h"
#include "rewards/slots/basic_slot_item.h"
#include "rewards/widgets/reward_list.h"

using namespace kit;

namespace {

// The "0" only holds the place until the popup writes the real price. `label` receives the number
// and `group` the whole price with its icon, so the popup can show or hide a price as one.
View Cost(std::string_view name, std::string_view icon, Ref<UiLabel>& label, Ref<Node>& group) {
    return Price(icon, "0").Named(name).Into(label, "Label").Into(group);
}

// The parts start as for a piece that is not worn and can still be upgraded: the ruby price, the
// max level text, the unequip button and the free upgrade are hidden, while the gold and material
// prices, Equip, Upgrade and Max show. In other cases the popup's own code has to switch them
// through the references bound here.
void BuildPopupEquipmentDetail(PopupEquipmentDetail& popup) {
    using Detail = PopupEquipmentDetail;
    using ItemCardViews::ActionButton;
    // The picture is a stack with the slot first and the level-up effect second, both made for the
    // same 150 square, so the effect is drawn over the item.
    ItemCardViews::ItemDialog(
        popup, popup,
        {.close = CloseButton().OnTap(popup, &PopupEquipmentDetail::ClickClose),
         .picture = Stack(Instance("Prefabs/UI/Items/BasicSlotItem").Named("SlotItem").Size(150).Into(popup.slotItem),
                          Showcase({150, 150}, 80, 75).Named("LevelUpFx").Do([&popup](Node& show) {
                              // The rig goes under the showcase's first child, so the showcase
                              // must have made one before this runs.
                              Rig& rig = show.Child(0).AddChild("AnimLevelUp").Add<Rig>("UI/HeroUpgrade");
                              rig.m_Clock = Clock::Real;
                              // It starts switched off, so that opening the popup does not show
                              // the effect before there has been a level-up.
                              rig.GetNode().SetActive(false);
                              popup.m_LevelUpAnim = rig;
                          })),
         .facts = {Text().Named("TxtLevel").Into(popup.txtLevel)},
         .story = {Paragraph().FontSize(font::kSmall).Named("TxtDesc").Into(popup.txtDesc)},
         .below = {
             Row({.gap = 18}, Cost("PriceGold", icons::kGold, popup.txtUpgradeRequire, popup.m_GOPriceGold),
                 Row({.gap = 6}, Image().Size(30).Into(popup.iconMaterial),
                     Text("0/0").Outlined().Into(popup.txtMaterial))
                     .Named("PriceMaterial")
                     .Into(popup.m_GOPriceMaterial),
                 Cost("PriceRuby", icons::kRuby, popup.txtRubyRequire, popup.m_GOPriceRuby).Hidden(),
                 Text("Max level")
                     .Localized("max_level_reached", LanguageCategory::Equipment)
                     .Outlined()
                     .Named("LbIsMaxLevel")
                     .Hidden()
                     .Into(popup.m_LbIsMaxLevel)),
             Row({.gap = 10}, ActionButton("BtnScrap", "Scrap", "scrap", Tone::Danger, popup, &Detail::ClickScrap),
                 ActionButton("BtnEquip", "Equip", "equip", Tone::Confirm, popup, &Detail::ClickEquip)
                     .Into(popup.btnEquip),
                 ActionButton("BtnUnEquip", "Unequip", "unequip", Tone::Neutral, popup, &Detail::ClickUnEquip)
                     .Into(popup.btnUnEquip)
                     .Hidden()),
             Row({.gap = 10},
                 ActionButton("BtnUpgrade", "Upgrade", "upgrade", Tone::Reward, popup, &Detail::ClickUpgrade)
                     .IntoBackground(popup.imgBtnUpgrade)
                     .Into(popup.btnUpgrade),
                 ActionButton("BtnFreeAdUpgrade", "Free", "upgrade_free", Tone::Info, popup,
                              &Detail::ClickFreeAdUpgrade)
                     .Into(popup.btnFreeAdUpgrade)
                     .Hidden(),
                 ActionButton("BtnMaxLevel", "Max", "upgrade_max", Tone::Confirm, popup, &Detail::ClickUpgradeMax)
                     .IntoBackground(popup.imgBtnMaxlevel)
                     .Into(popup.btnMaxlevel))}});
}
// The builder is registered under this path, and whoever opens the popup has to ask for the same
// string, so change both together.
GV_TEMPLATE("Prefabs/UI/Equipment/PopupEquipmentDetail", BuildPopupEquipmentDetail);

using Choice = PopupEquipmentScrap::ScrapType;

// One dark cover serves as both lock and mask: the two references name the same node, so switching
// one also switches the other, and the last change made through either holds.
View ScrapTab(std::string_view name, std::string_view text, std::string_view term, PopupEquipmentScrap& popup,
              void (PopupEquipmentScrap::*show)(), Ref<Node>& mask, Ref<Node>& lock) {
    // The cover comes second in the stack and so lies over the tab; its alpha of 0.45 lets the
    // text show through.
    return Stack(Tab(name, text).Localized(term, LanguageCategory::Equipment).OnTap(popup, show),
                 Tinted(shapes::kRounded, Color::Hex(0x1e102e, 0.45f)).Cover().Named("Lock").Into(lock).Into(mask))
        .Size(150, 64);
}

// One layout for the three ways to give a piece back. The references hand the panel's parts to the
// popup, and `warning` is a pointer because a panel may have none. Each panel starts hidden, so
// the space below the tabs is empty until the popup shows one. All three confirm buttons call the
// same ClickScrap, which therefore has to learn the chosen way from the popup's own state.
View ScrapPanel(std::string_view name, PopupEquipmentScrap& popup, Ref<Node>& panel, Ref<UiLabel>& desc,
                Ref<ItemRewardHorizontalListAdapter>& rewards, Ref<UiButton>& button, std::string_view buttonText,
                std::string_view buttonTerm, Ref<Node>* warning, std::string_view warningText,
                std::string_view warningTerm) {
    Views warn;
    // With a null `warning`, as for PanelScrap, the list stays empty and adds nothing to the
    // column. Otherwise the text is built hidden, and the popup gets its node to show it.
    if (warning)
        warn.push_back(Paragraph(warningText)
                           .Localized(warningTerm, LanguageCategory::Equipment)
                           .TextColor(palette::kGold)
                           .Named("Warning")
                           .Hidden()
                           .Into(*warning));
    // `name` also names the button: "PanelScrap" gives "PanelScrapConfirm".
    return Column({.gap = 10}, Paragraph().FontSize(font::kSmall).Named("Desc").Into(desc),
                  Well(Make<ItemRewardHorizontalListAdapter>(&ItemRewardHorizontalListAdapter::Describe)
                           .Height(124)
                           .Into(rewards)),
                  warn,
                  Button(std::string(name) + "Confirm", buttonText, Tone::Danger)
                      .Localized(buttonTerm, LanguageCategory::Equipment)
                      .Size(220, 76)
                      .OnTap(popup, &PopupEquipmentScrap::ClickScrap)
                      .Into(button))
        .Named(name)
        .Into(panel)
        .Hidden();
}

// A tab is paired with its panel only through the popup: the tab calls a ShowTab method, and that
// has to pick among the panels and covers bound here. A fourth way would need a tab, a panel and
// its own set of references.
void BuildPopupEquipmentScrap(PopupEquipmentScrap& popup) {
    Dialog(popup, {.order = 720, .gap = 12}, Heading("Give back").Localized("give_back", LanguageCategory::Equipment),
           CloseButton().OnTap(popup, &PopupEquipmentScrap::ClickClose),
           Instance("Prefabs/UI/Items/BasicSlotItem").Named("SlotItem").Size(120).Into(popup.slotItem),
           Row({.gap = 8},
               ScrapTab("TabScrap", "Scrap", "scrap", popup, &PopupEquipmentScrap::ShowTabScrap, popup.m_MaskTab_Scrap,
                        popup.m_LockTab_Scrap),
               ScrapTab("TabLevelDown", "Level 1", "to_level_one", popup, &PopupEquipmentScrap::ShowTabLevelDown,
                        popup.m_MaskTab_LevelDown, popup.m_LockTab_LevelDown),
               ScrapTab("TabDowngrade", "Downgrade", "downgrade", popup, &PopupEquipmentScrap::ShowTabDowngrade,
                        popup.m_MaskTab_Downgrade, popup.m_LockTab_Downgrade)),
           ScrapPanel("PanelScrap", popup, popup.m_PanelScrap, popup.m_TxtScrapDesc, popup.m_GachaBoxItem_Scrap,
                      popup.m_BtnScrap, "Scrap", "scrap", nullptr, {}, {}),
           ScrapPanel("PanelLevelDown", popup, popup.m_PanelLevelDown, popup.m_TxtLevelDownDesc,
                      popup.m_GachaBoxItem_LevelDown, popup.m_BtnLevelDown, "Level down", "level_down",
                      &popup.m_TxtWarningLowestLevel, "It is at level 1 already.", "level_one_already"),
           ScrapPanel("PanelDowngrade", popup, popup.m_PanelDowngrade, popup.m_TxtDowngradeDesc,
                      popup.m_GachaBoxItem_Downgrade, popup.m_BtnDowngrade, "Downgrade", "downgrade",
                      &popup.m_TxtWarningLowestGrade, "Only a ranked rarity can drop a rank.", "lowest_rank"));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupEquipmentScrap", BuildPopupEquipmentScrap);

// Shows the upgraded piece and one line that reads description, old value, arrow and new value in
// gold. No button closes it: the last child covers the whole popup, so a tap anywhere reaches
// Hide, and the enter and back helpers sit on that same view. Keep it last, or parts added after
// it would lie over it.
void BuildPopupUpgradeEquipmentResult(PopupUpgradeEquipmentResult& popup) {
    Popup(popup, {.order = 800, .gap = 16},
          Instance("Prefabs/UI/Items/BasicSlotItem")
              .Named("ItemResult")
              .Size(160)
              .Into(popup.m_ItemResult)
              .With<AnimShowUI>(),
          Row({.gap = 14}, Text().Outlined().Into(popup.m_LbDesc), Text().Outlined().Into(popup.m_LbStat),
              Icon(icons::kRight, 28), Text().Outlined().TextColor(palette::kGold).Into(popup.m_LbStatChange))
              .Named("LayoutStat")
              .Into(popup.m_LayoutStat),
          Text("Tap to continue")
              .Localized("tap_to_continue", LanguageCategory::Perk)
              .Outlined()
              .Named("LbTapToContinue")
              .Into(popup.m_LbTapToContinue),
          View("TapToClose")
              .Cover()
              .OnTap(popup, &PopupUpgradeEquipmentResult::Hide)
              .At(Anchor::Center, {0, 0})
              .With<Utils::EnterButton>()
              .With<Utils::BackButton>());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE("Prefabs/UI/Equipment/PopupUpgradeEquipmentResult", BuildPopupUpgradeEquipmentResult);

// Builds the toast for the power and its change, which read "0" and "+0" until its code sets them.
// It is only composed, with no close button and no tap handler, so code has to take it away.
void BuildPopupPowerUp(PopupPowerUp& toast) {
    Compose(toast, Column({.gap = 4}, Showcase({200, 120}, 60, 60).Named("Logo").Do([&toast](Node& show) {
                Rig& rig = show.Child(0).AddChild("LogoAnim").Add<Rig>("UI/PowerUp");
                rig.m_Clock = Clock::Real;
                LogoAnim& logo = rig.GetNode().Add<LogoAnim>();
                // LogoAnim sits on the rig's own node and is handed the rig here; the toast keeps
                // only the LogoAnim.
                logo.skelGraphic = rig;
                toast.logoAnim = logo;
            }),
                          Row({.gap = 10}, Icon(icons::kSword, 34), Title("0").Into(toast.txtPower),
                              Make<SimpleAnim>([](SimpleAnim&) { return View("Pop"); }).Into(toast.simpleAnim),
                              Text("+0").Outlined().TextColor(palette::kGold).Into(toast.txtDiff))
                              .Named("ValueHolder")
                              .Into(toast.valueHolder)));
}
// Unlike the three paths above, this one is a constant of the toast, so code that uses it cannot
// fall out of step with the registration.
GV_TEMPLATE(PopupPowerUp::kTemplate, BuildPopupPowerUp);

}  // namespace
