// The talent screen: how many talents were bought, the grid of talents in four columns, and under it the price of the
// next purchase with its buttons, or why there is none.

#include "home/talents/talent_screen.h"

#include "foundation/kit/kit.h"
#include "home/talents/item_upgrade.h"
#include "home/talents/scene_upgrade.h"

using namespace kit;

namespace {

// The gold and advert buttons share one size, so either can stand in for the other without moving
// the layout.
constexpr float kButtonWidth = 300;
constexpr float kButtonHeight = 92;

// Each price is connected twice: its node, which UpdateStatus shows or hides, and the label inside
// it, which takes the number.
View PriceRow(SceneUpgrade& screen) {
    // The gold price is the one visible at first; rubies and the rune stay hidden until a status
    // asks for them.
    return Row({.gap = 18},
               Price(icons::kGold, "0").Named("GoldPrice").Into(screen.m_GoldItem).Into(screen.m_TxtGold, "Label"),
               Price(icons::kRuby, "0")
                   .Named("RubyPrice")
                   .Hidden()
                   .Into(screen.m_RubyItem)
                   .Into(screen.m_TxtRuby, "Label"),
               Price("Images/UI/rune", "1")
                   .Named("RunePrice")
                   .Hidden()
                   .Into(screen.m_RuneItem)
                   .Into(screen.m_TxtRune, "Label"))
        .Named("PriceRow");
}

// Holds the buttons and messages that take turns in one place. All of them start hidden, and
// UpdateStatus and Reveal choose what to show, so a new entry needs a line there as well.
View Buttons(SceneUpgrade& screen) {
    // The buy button also hands over its background image, whose sprite UpdateStatus swaps between
    // yellow and grey. The stack's fixed height keeps the layout still whichever entry is on.
    return Stack(Button("BtnUpgrade", Tone::Reward, Icon(icons::kUpgrade, 40),
                        Text("Upgrade").Localized("upgrade", LanguageCategory::Talent))
                     .Size(kButtonWidth, kButtonHeight)
                     .IntoBackground(screen.m_ImgBtnUpgrade)
                     .Add(Badge().Named("icon_notice").Hidden())
                     .Hidden()
                     .OnTap(screen, &SceneUpgrade::ClickUpgrade)
                     .Into(screen.m_BtnUpgrade),
                 Button("BtnFreeAdUpgrade", Tone::Confirm, Icon(icons::kVideo, 40),
                        Text("Free").Localized("free_upgrade", LanguageCategory::Talent))
                     .Size(kButtonWidth, kButtonHeight)
                     .Add(Badge().Named("icon_notice").Hidden())
                     .Hidden()
                     .OnTap(screen, &SceneUpgrade::ClickFreeAdUpgrade)
                     .Into(screen.m_BtnFreeAd),
                 Button("BtnSkip", "Skip", Tone::Neutral)
                     .Localized("skip", LanguageCategory::Talent)
                     .Size(220, 84)
                     .Hidden()
                     .OnTap(screen, &SceneUpgrade::ClickSkip)
                     .Into(screen.m_BtnSkip),
                 Text().Outlined().Named("TxtNotEnoughLevel").Hidden().Into(screen.m_TxtNotEnoughLevel),
                 Text("Every talent is at its top")
                     .Outlined()
                     .Localized("no_more_upgrades", LanguageCategory::Talent)
                     .Named("LbNoMoreUpgrades")
                     .Hidden()
                     .Into(screen.m_LbNoMoreUpgrades))
        .Height(kButtonHeight);
}

}  // namespace

namespace TalentViews {

// Both the Talent tab and TalentScene use this view. The screen component has no layout of its
// own: the refs it works with are filled in here.
View Screen() {
    // The cell template and the grid must both be set, or LoadUpgrades returns before it builds a
    // cell. Put nothing lasting inside the grid, because each load destroys its children.
    return Make<SceneUpgrade>([](SceneUpgrade& screen) {
               screen.m_ItemTemplate = Prefab<ItemUpgrade>::Load(ItemUpgrade::kTemplate);
               return Column({.gap = 10}, Ribbon("Talents").Localized("talents", LanguageCategory::Talent),
                             Caption().Outlined().Named("TxtCount").Into(screen.m_TxtCount),
                             Grid({.gap = 8, .columns = 4}).Named("GridUpgrades").Into(screen.m_GridHolder),
                             Column({.gap = 8}, PriceRow(screen), Buttons(screen)));
           })
        .Named("SceneUpgrade")
        .FillWidth();
}

}  // namespace TalentViews
