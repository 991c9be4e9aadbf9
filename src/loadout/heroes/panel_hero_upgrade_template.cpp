// The hero panel of the stand-alone loadout: the hero's details over the level-up and evolve tabs. The level-up tab
// lists the promotions of the hero's levels over the material bar and the level-up button, or the shards and the
// unlock button of a hero not owned; the evolve tab shows the five stars over the evolve button.

#include "engine/ui/ui_image.h"
#include "foundation/kit/kit.h"
#include "foundation/tabs/button_tab.h"
#include "foundation/tabs/button_tab_holder.h"
#include "foundation/tabs/tab_views.h"
#include "foundation/widgets/star.h"
#include "loadout/heroes/hero_evolve_info.h"
#include "loadout/heroes/hero_upgrade_info.h"
#include "loadout/heroes/hero_views.h"
#include "loadout/heroes/panel_hero_upgrade.h"
#include "loadout/widgets/gear_widgets.h"

namespace {

using namespace kit;

// One evolution step of the evolve tab.
constexpr char kStarInfoTemplate[] = "Prefabs/UI/Equipment/ItemStarInfo";
// Five whole rows, of promotions or of stars.
constexpr float kRowHeight = 38;
// The well's margins, the rows and their gaps, and the scroll's own edge.
constexpr float kListHeight = 26 + 5 * kRowHeight + 4 * 2 + 10;

// The level-up row and the unlock row lie on top of each other in a Stack, the unlock row hidden
// at first. UpdateHeroStatus swaps them by switching m_BtnLevelUp and m_FillBar against
// m_BtnUnlock, so these three references have to be filled here.
View LevelUpTab(PanelHeroUpgrade& panel) {
    // The builder holds the panel by reference, so it has to run while the panel exists.
    return Make<HeroUpgradeInfo>([&panel](HeroUpgradeInfo& tab) {
               // Handed over so that the panel can use the tab: its OnStart binds m_OnHeroUpgrade
               // on it, and OnTabClick shows and loads it.
               panel.heroUpgradeInfo = tab;
               // LoadStatHero lists nothing while this prefab is empty. The name is the one
               // BuildItemPromoInfo is registered under below.
               tab.prefabItemPromoInfo = Prefab<ItemPromoInfo>::Load(ItemPromoInfo::kTemplate);
               // The well is 26 + 190 + 8 + 10 = 234 tall: five rows of 38 with four gaps of 2,
               // plus the margins. The gap here has to match that sum, and further promotions are
               // reached by scrolling. The bar goes into two references, its fill into m_ImgFill
               // and its label into txtElement, which UpdateHeroStatus writes as a fraction and as
               // text such as 30/40.
               return Column(
                   {.gap = 8},
                   Well(Scroll(Column({.gap = 2}).Named("Promos").Into(tab.m_PromoHolder))).Height(kListHeight),
                   Stack(Row({.gap = 12},
                             Column({.gap = 4},
                                    Row({.gap = 4}, Icon("Images/UI/hero_material", 32).Into(tab.m_ImgElement),
                                        Bar(Tone::Confirm, 0, "0/0")
                                            .Width(170)
                                            .Named("MaterialBar")
                                            .Into(tab.m_ImgFill)
                                            .Into(tab.txtElement, "Label"))
                                        .Named("FillBar")
                                        .Into(tab.m_FillBar),
                                    Caption().Named("TxtRainbow").Hidden().Into(tab.txtRainbow)),
                             Button("BtnLevelUpHero", Tone::Confirm,
                                    Text("Level up").Localized("level_up", LanguageCategory::Hero),
                                    Price(icons::kGold, "0").Named("Gold").Into(tab.txtGold, "Label"))
                                 .Size(250, 96)
                                 .IntoBackground(tab.m_ImgBtnLevelUp)
                                 .Add(Badge().Named("icon_notice").Hidden())
                                 .OnTap(tab, &HeroUpgradeInfo::ClickLevelUp)
                                 .Into(tab.m_BtnLevelUp)),
                         Row({.gap = 12},
                             Row({.gap = 6}, Make<IconShard>([](IconShard& icon) {
                                                 // The image is both the icon's whole view and its
                                                 // imgAva; UpdateHeroStatus calls SetHero on this
                                                 // icon when the hero is still to be unlocked.
                                                 return Image().Size(44, 44).Named("ShardAvatar").Into(icon.imgAva);
                                             }).Into(tab.m_IconShard),
                                 Text("0/0").Outlined().Named("TxtShard").Into(tab.txtShard)),
                             Button("BtnUnlockHero", "Unlock", Tone::Confirm)
                                 .Localized("unlock", LanguageCategory::Hero)
                                 .Size(250, 96)
                                 .OnTap(tab, [&tab] { tab.ClickUnlock(); }))
                             .Named("Unlock")
                             .Hidden()
                             .Into(tab.m_BtnUnlock)));
           })
        .Named("HeroUpgradeInfo")
        .FillWidth();
}

// Starts hidden while the level-up tab does not, which fits Open, where tab 0 is chosen first;
// from then on OnTabClick decides which of the two is seen.
View EvolveTab(PanelHeroUpgrade& panel) {
    return Make<HeroEvolveInfo>([&panel](HeroEvolveInfo& tab) {
               panel.heroEvolveInfo = tab;
               // Loaded under the same constant that registers BuildItemStarInfo below, so the two
               // can't drift apart.
               tab.prefab_StarInfo = Prefab<ItemStarInfo>::Load(kStarInfoTemplate);
               // The well is as tall as that of the level-up tab, so the list area keeps its size
               // when the tabs change. It has no scroll: five star rows with their gaps take 5 *
               // 38 + 4 * 2 = 198 of its 234.
               return Column({.gap = 8},
                             Well(Column({.gap = 2}).Named("Stars").Into(tab.m_StarHolder)).Height(kListHeight),
                             Button("BtnEvolveHero", Tone::Reward, Icon(icons::kStar, 40),
                                    Text("Evolve").Localized("evolve", LanguageCategory::Hero))
                                 .Size(260, 96)
                                 .OnTap(tab, [&tab] { tab.ClickEvolve(); })
                                 .Into(tab.m_BtnEvolve));
           })
        .Named("HeroEvolveInfo")
        .FillWidth()
        .Hidden();
}

// With adds the Star component before Do fetches it, so row.star refers to the component on this
// very node. The spacer takes up the free width and pushes the lock to the right edge.
void BuildItemStarInfo(ItemStarInfo& row) {
    Compose(row, Row({.gap = 10, .padding = {12, 4, 12, 4}},
                     View("Stars").With<Star>().Do([&row](Node& stars) { row.star = stars.Get<Star>(); }),
                     Spacer().Grow(), Icon(icons::kLock, 30).Named("Lock").Into(row.iconLock))
                     .Height(kRowHeight)
                     .FillWidth());
}

// Fills the references that SetPromo writes to. The level has a fixed width so that the stat names
// of different rows start at the same place, and the name takes the space that is left. The tag
// starts hidden but the lock does not, so a row shows its true state once SetPromo has run. The
// height of 38 equals kRowHeight, and has to stay equal for five whole rows to fit in the list.
void BuildItemPromoInfo(ItemPromoInfo& row) {
    Compose(row, Row({.gap = 10, .padding = {10, 4, 10, 4}},
                     Text("Level 1").Outlined().Width(120).Named("TxtLevel").Into(row.txtLevel),
                     Text().Outlined().AlignLeft().Grow().Named("TxtName").Into(row.txtName),
                     Tag("All heroes", Tone::Info)
                         .Localized("all_heroes", LanguageCategory::Hero)
                         .Named("AllHero")
                         .Hidden()
                         .Into(row.m_AllHero),
                     Icon(icons::kLock, 30).Named("Lock").Into(row.m_ImgLock))
                     .Height(38)
                     .FillWidth());
}

}  // namespace

// Ties the template name to its builder, so that the Prefab loaded in LevelUpTab under this name
// produces these rows.
GV_TEMPLATE(ItemPromoInfo::kTemplate, BuildItemPromoInfo);
GV_TEMPLATE(kStarInfoTemplate, BuildItemStarInfo);

namespace HeroViews {

// Lays out the tab buttons over the two tab contents, which share one place in a Stack. The panel
// stays hidden until Open. Its panelHeroDetails is not set here: the screen that lays out the
// details has to assign it, and without it Open, UpdateHero and Hide simply pass over the details.
View UpgradePanel(Ref<PanelHeroUpgrade>& into) {
    return Make<PanelHeroUpgrade>([&into](PanelHeroUpgrade& panel) {
               into = panel;
               // The numbers 0 and 1 given to the buttons have to agree with those that OnTabClick
               // tests, 0 for levelling up and 1 for evolving; exchanging them would open the
               // wrong content.
               return Column({.gap = 10}, Make<ButtonTabHolder>([&panel](ButtonTabHolder& tabs) {
                                 panel.tabHolder = tabs;
                                 // Each button goes into two references: the panel's own, which
                                 // for the level-up tab CheckNotice uses to show the notice, and
                                 // the holder's list of tabs.
                                 return Row({.gap = 8},
                                            ButtonTabView("TabLevelUp", "Level up", 0)
                                                .Localized("level_up", LanguageCategory::Hero)
                                                .Add(Badge().Named("icon_notice").Hidden())
                                                .Into(panel.m_TabLevelUp)
                                                .Into(tabs.listButtonTabs),
                                            ButtonTabView("TabEvolveHero", "Evolve", 1)
                                                .Localized("tab_evolve", LanguageCategory::Hero)
                                                .Into(panel.m_TabEvolve)
                                                .Into(tabs.listButtonTabs))
                                     .FillWidth();
                             }),
                             Stack(LevelUpTab(panel), EvolveTab(panel)).FillWidth());
           })
        .Named("PanelHeroUpgrade")
        .FillWidth(16)
        .Hidden();
}

}  // namespace HeroViews
