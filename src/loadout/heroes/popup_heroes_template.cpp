// The roster's layout: the hero dancing under its name, two tabs (its skill and level bonuses; its star bonuses), the
// controls of the hero's state, and the grid of every hero at the bottom, where the thumb rests.

#include "engine/animation/rig.h"
#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "loadout/heroes/hero_bonus_rows.h"
#include "loadout/heroes/hero_grid.h"
#include "loadout/heroes/hero_views.h"
#include "loadout/heroes/popup_heroes.h"

namespace {

using namespace kit;

// Upper limit on the level bonuses shown: UpdateUIHeroUpgradeStatus stops at the number of rows,
// so a ninth bonus in the config would need a larger value here.
constexpr int kLevelRows = 8;
// The bonus rows are of one height each, and their lists show whole rows: three level rows, all five star rows.
constexpr float kLevelRowHeight = 38;
constexpr float kStarRowHeight = 44;
constexpr float kRowGap = 2;
constexpr int kLevelRowsShown = 3;
constexpr int kStarRows = 5;
// The well's own margins, top and bottom.
constexpr float kWellMargins = 26;
// Shared by both tabs, which lie on top of each other. In the star tab the well takes 254, the gap
// 8 and the shard icon 40, 302 in all, so taller rows or more of them need this raised as well.
constexpr float kTabHeight = 304;
constexpr float kStageHeight = 200;

// There is one gap fewer than rows, so rows must be at least 1. Three level rows give 26 + 3 * 38
// + 2 * 2 = 144, and five star rows give 26 + 5 * 44 + 4 * 2 = 254.
constexpr float ListHeight(int rows, float rowHeight) {
    return kWellMargins + rows * rowHeight + (rows - 1) * kRowGap;
}

// Each row built adds itself to listLevelBonus, and UpdateUIHeroUpgradeStatus later pairs that
// list with the configured bonuses by index. The list's order therefore has to be the order on
// screen. Rows start hidden and appear only once they have a bonus to show.
View LevelRow(PopupHeroes& popup) {
    return Make<HeroUnlockLevelBonus>([&popup](HeroUnlockLevelBonus& row) {
               popup.listLevelBonus.push_back(row);
               return Row({.gap = 10, .padding = {10, 4, 10, 4}},
                          Text("Lv. 1").Outlined().Width(90).Named("TxtLevel").Into(row.m_TxtLevel),
                          Text().Outlined().AlignLeft().Grow().Named("TxtDesc").Into(row.m_TxtDesc),
                          Icon(icons::kLock, 30).Named("Lock").Into(row.m_ImgLock));
           })
        .Named("LevelBonus")
        .Height(kLevelRowHeight)
        .FillWidth()
        .Hidden();
}

// Works like LevelRow, with the place in listEvolveBonus standing for the star: index 0 is star 1.
// The five star icons of 22 need 110 of the 118 given to them. The dim cover lies over the whole
// row, starts hidden and is handed to the row as m_PanelDisable.
View StarRow(PopupHeroes& popup) {
    return Make<HeroEvolveBonus>([&popup](HeroEvolveBonus& row) {
               popup.listEvolveBonus.push_back(row);
               return Stack(
                   Row({.gap = 10, .padding = {10, 6, 10, 6}},
                       Row({.gap = 0}, Times(5, Icon(icons::kStar, 22))).Width(118).Named("Stars").Into(row.m_Stars),
                       Text().Outlined().AlignLeft().Grow().Wrapped().Named("TxtDesc").Into(row.m_TxtDesc)),
                   Tinted(shapes::kRounded, palette::kDim).Cover().Named("Disable").Hidden().Into(row.m_PanelDisable));
           })
        .Named("EvolveBonus")
        .Height(kStarRowHeight)
        .FillWidth()
        .Hidden();
}

// The whole card is bound to panelSkill, so LoadSkill can hide skill, texts and arrows in one step
// when a hero has no skill to show. The arrows are bound separately as well, because LoadSkill
// switches each of them by the position in the star list.
View SkillPanel(PopupHeroes& popup) {
    return Card(Row({.gap = 8, .padding = {8, 8, 8, 8}},
                    IconButton("BtnSkillPrev", icons::kLeft)
                        .OnTap(popup, &PopupHeroes::PrevHeroSkillLevel)
                        .Into(popup.btnSkillPrev),
                    Image().Size(72, 72).Named("ImgSkill").Into(popup.imgSkill),
                    Column({.gap = 2, .align = UiAlign::Start},
                           Text().Outlined().Named("TxtSkillName").Into(popup.txtSkillName),
                           Caption().TextColor(palette::kGold).Named("TxtSkillStar").Into(popup.txtSkillStar),
                           Paragraph().FontSize(font::kSmall).Named("TxtSkillDesc").Into(popup.txtSkillDesc))
                        .Grow(),
                    IconButton("BtnSkillNext", icons::kRight)
                        .OnTap(popup, &PopupHeroes::NextHeroSkillLevel)
                        .Into(popup.btnSkillNext)))
        .Named("PanelSkill")
        .Into(popup.panelSkill);
}

// All eight level rows come to 8 * 38 + 7 * 2 = 318, while the well has room for 118 between its
// margins, so this list has to scroll.
View HeroTab(PopupHeroes& popup) {
    return Column({.gap = 8}, SkillPanel(popup),
                  Well(Scroll(Column({.gap = kRowGap}, Times(kLevelRows, LevelRow(popup)))))
                      .Height(ListHeight(kLevelRowsShown, kLevelRowHeight)))
        .Named("PanelHeroTab")
        .Into(popup.panelHeroTab);
}

// The well is sized for all five rows and needs no scrolling. The tab starts hidden, matching the
// hero tab being the selected one. Only the shard row is bound to panelEvolveCost, so hiding the
// cost for a fully evolved or locked hero leaves the star bonuses readable.
View EvolveTab(PopupHeroes& popup) {
    return Column(
               {.gap = 8},
               Well(Column({.gap = kRowGap}, Times(kStarRows, StarRow(popup))))
                   .Height(ListHeight(kStarRows, kStarRowHeight)),
               Row({.gap = 8}, Icon({}, 40).Named("ShardIcon").Into(popup.imgShardIcon),
                   Bar(Tone::Info, 0, "0/0").Named("ShardBar").Into(popup.imgShardFill).Into(popup.txtShard, "Label"))
                   .Named("EvolveCost")
                   .Into(popup.panelEvolveCost))
        .Named("PanelEvolveTab")
        .Hidden()
        .Into(popup.panelEvolveTab);
}

// What an owned hero can do: level up for gold and material (or free after an ad), and evolve for shards.
View OwnedControls(PopupHeroes& popup) {
    // The paid and the free button share a column and a size, and ShowOwnedStatus keeps one of
    // them active, so the swap doesn't change the layout. The evolve button stands outside
    // PanelLevelUp: hiding that panel doesn't hide it, which is why UpdateHeroUIDetail switches
    // btnEvolve off by itself.
    return Row(
        {.gap = 10},
        Column({.gap = 4},
               Row({.gap = 4}, Icon("Images/UI/hero_material", 32),
                   Bar(Tone::Confirm, 0, "0/0")
                       .Width(150)
                       .Named("MaterialBar")
                       .Into(popup.imgMaterialFill)
                       .Into(popup.txtMaterial, "Label")),
               // The price goes under the text: beside it, a longer language and a price of five digits cut both.
               Button("BtnLevelUp", Tone::Confirm,
                      Column({.gap = 0}, Text("Level up").Localized("level_up", LanguageCategory::Hero),
                             Row({.gap = 6}, Price(icons::kGold, "0").Named("Gold").Into(popup.txtGold, "Label"),
                                 Price(icons::kRuby, "0")
                                     .Named("Ruby")
                                     .Hidden()
                                     .Into(popup.rubyPrice)
                                     .Into(popup.txtRuby, "Label"))))
                   .Size(236, 96)
                   .IntoBackground(popup.imgBtnLevelUp)
                   .Add(Badge().Named("icon_notice").Hidden())
                   .OnTap(popup, &PopupHeroes::ClickLevelUp)
                   .Into(popup.btnLevelUp),
               Button("BtnFreeAdLevelUp", Tone::Reward, Icon(icons::kVideo, 36),
                      Text("Free level up").Localized("free_level_up", LanguageCategory::Hero))
                   .Size(236, 96)
                   .Hidden()
                   .OnTap(popup, &PopupHeroes::ClickFreeAdLevelUp)
                   .Into(popup.btnFreeAdLevelUp))
            .Named("PanelLevelUp")
            .Into(popup.panelLevelUp),
        Button("BtnEvolve", Tone::Reward, Icon(icons::kStar, 40),
               Text("Evolve").Localized("evolve", LanguageCategory::Hero))
            .Size(220, 96)
            .IntoBackground(popup.imgBtnEvolve)
            .Add(Badge().Named("icon_notice").Hidden())
            .OnTap(popup, &PopupHeroes::ClickEvolve)
            .Into(popup.btnEvolve));
}

// What a hero not yet owned needs: its shards, or the ads of the one hero that ads unlock, or its pack.
View UnlockControls(PopupHeroes& popup) {
    // The advert button holds two contents, the count with its icon and the "unlock now" text, and
    // ShowUnlockStatus shows one of them. The pack button appears only where adverts are not
    // allowed, so at most two buttons stand side by side: 2 * 190 + 10 = 390 wide. The whole panel
    // starts hidden and is shown only for a hero the player doesn't own.
    return Column({.gap = 6},
                  Row({.gap = 6}, Icon({}, 40).Named("UnlockShardIcon").Into(popup.imgUnlockShardIcon),
                      Bar(Tone::Info, 0, "0/0")
                          .Width(320)
                          .Named("UnlockShardBar")
                          .Into(popup.imgUnlockFill)
                          .Into(popup.txtShardUnlock, "Label")),
                  Row({.gap = 10},
                      Button("BtnUnlock", "Unlock", Tone::Confirm)
                          .Localized("unlock", LanguageCategory::Hero)
                          .Size(190, 88)
                          .IntoBackground(popup.imgBtnUnlock)
                          .Add(Badge().Named("icon_notice").Hidden())
                          .OnTap(popup, &PopupHeroes::ClickUnlockHero)
                          .Into(popup.btnUnlock),
                      Button("BtnUnlockByAd", Tone::Reward,
                             Row({.gap = 4}, Icon(icons::kVideo, 32),
                                 Text("0/0").Named("TxtAdCount").Into(popup.txtAdCount))
                                 .Named("WatchAd")
                                 .Into(popup.groupWatchAd),
                             Text("Unlock now")
                                 .Localized("unlock_now", LanguageCategory::Hero)
                                 .Named("UnlockNow")
                                 .Hidden()
                                 .Into(popup.lbUnlockNow))
                          .Size(190, 88)
                          .Hidden()
                          .Add(Badge().Named("icon_notice").Hidden())
                          .OnTap(popup, &PopupHeroes::ClickUnlockHeroByAd)
                          .Into(popup.btnUnlockByAd),
                      Button("BtnBuyPack", Tone::Info, Text("Hero pack").Localized("buy_pack", LanguageCategory::Hero),
                             Text("$0").Named("TxtPackPrice").Into(popup.txtPackPrice))
                          .Size(190, 88)
                          .Hidden()
                          .OnTap(popup, &PopupHeroes::ClickUnlockHeroByIAP)
                          .Into(popup.btnBuyPack)),
                  Caption().Named("TxtUnlockGuide").Hidden().Into(popup.txtUnlockGuide))
        .Named("PanelUnlock")
        .Hidden()
        .Into(popup.panelUnlock);
}

// The stage gets the same m_Grid reference as the cards in BuildPopupHeroes, so the roster reaches
// both the preview and the list through one object. At 200 / 2.8, about 71.4 per unit, the
// flourish's 2.56 units come to roughly 183 of the stage's 200.
View StageOverlay(PopupHeroes& popup) {
    return Stack(HeroViews::Stage(kStageHeight, popup.m_Grid),
                 Column({.gap = 2, .align = UiAlign::Start}, Title().Outlined().Named("TxtName").Into(popup.txtName),
                        Row({.gap = 6}, Icon({}, 34).Named("ImgClass").Into(popup.imgClass),
                            Text("Lv. 1/1").Outlined().Named("TxtLevel").Into(popup.txtLevel)))
                     .At(Anchor::TopLeft, {16, -12}),
                 CloseButton().OnTap(popup, &PopupHeroes::Hide).At(Anchor::TopRight, {-12, -12}),
                 PictureButton("BtnOutfit", "Images/Morvane/Skin/skin_button", "Looks", 72)
                     .Localized("outfit", LanguageCategory::Hero)
                     .OnTap(popup, &PopupHeroes::ClickSkins)
                     .Into(popup.btnOutfit)
                     .At(Anchor::BottomRight, {-16, 8}),
                 Column({.gap = 4, .align = UiAlign::Start},
                        Price(icons::kSword, "0").Named("TxtAtk").Into(popup.txtAtk, "Label"),
                        Price(icons::kHeart, "0").Named("TxtHp").Into(popup.txtHp, "Label"))
                     .At(Anchor::BottomLeft, {12, 8}),
                 // The flourish, 2.56 units across, about as tall as the stage and centred on it.
                 Showcase({kStageHeight, kStageHeight}, kStageHeight / 2.8f, kStageHeight / 2)
                     .Named("Effects")
                     .At(Anchor::Center)
                     .Do([&popup](Node& show) {
                         // Both rigs load the same asset but are separate nodes: AfterLevelUp
                         // plays "Upgrade_Hero" on the first and ClickEvolve plays "Evolve_Hero"
                         // on the second. They stay inactive until PlayOnce switches them on, so
                         // nothing shows over the hero when the popup opens.
                         Rig& levelUp = show.Child(0).AddChild("AnimLevelUp").Add<Rig>("UI/HeroUpgrade");
                         levelUp.m_Clock = Clock::Real;
                         levelUp.GetNode().SetActive(false);
                         popup.animLevelUp = levelUp;
                         Rig& evolve = show.Child(0).AddChild("AnimEvolve").Add<Rig>("UI/HeroUpgrade");
                         evolve.m_Clock = Clock::Real;
                         evolve.GetNode().SetActive(false);
                         popup.animEvolve = evolve;
                     }))
        .FillWidth();
}

// Each Stack lays two alternatives over the same space, the two tabs and the two sets of controls,
// and the roster's code keeps one of each pair visible. Their fixed heights keep the card grid
// below from moving when one replaces the other. The sections are arguments of one call, whose
// evaluation order C++ leaves open, so none may count on another having been made first.
void BuildPopupHeroes(PopupHeroes& popup) {
    Page(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 8}, StageOverlay(popup),
         Row({.gap = 8, .padding = {16, 0, 16, 0}},
             Tab("TabHero", "Hero", true)
                 .Localized("tab_hero", LanguageCategory::Hero)
                 .OnTap(popup, &PopupHeroes::ClickTabHero)
                 .Into(popup.tabHero),
             Tab("TabEvolve", "Evolve")
                 .Localized("tab_evolve", LanguageCategory::Hero)
                 .Add(Badge().Named("icon_notice").Hidden())
                 .OnTap(popup, &PopupHeroes::ClickTabEvolve)
                 .Into(popup.tabEvolve))
             .FillWidth(),
         Stack(HeroTab(popup), EvolveTab(popup)).Height(kTabHeight).FillWidth(16),
         Stack(OwnedControls(popup), UnlockControls(popup)).Height(132),
         HeroViews::Cards(200, popup.m_Grid).Grow().FillWidth(16));
    // The same order is also passed to Page above, as an int; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}

}  // namespace

// Ties the builder to the key that PopupHeroes::getInstance asks for. Both use the kTemplate
// constant, so the path can change in one place.
GV_TEMPLATE(PopupHeroes::kTemplate, BuildPopupHeroes);
