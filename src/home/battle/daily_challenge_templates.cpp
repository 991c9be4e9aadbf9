// The daily-challenge panel: the day's map on a card under its ribbon with the countdown, the advantage and the
// disadvantage as two buttons that explain themselves, three chests for the rounds, and Start with its stamina and
// the plays left.

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "home/battle/daily_challenge_ui.h"
#include "home/battle/daily_challenge_views.h"
#include "home/scene/scene_home.h"
#include "home/world_map/item_world.h"
#include "progression/daily_challenge/daily_challenge_chest.h"

using namespace kit;

namespace {

// Sets how many chests the panel builds; they are numbered from 1 to this value.
constexpr int kChests = 3;
// The other chest measures follow from this one: the glow is 72 × 1.3 = 93.6 and so reaches beyond
// the 72 stack, while the showcase gets 72 / 1.28 = 56.25 as its second measure.
constexpr float kChestSize = 72;
// Narrow enough to stand between the home's feature columns, which stay in view beside it.
constexpr float kPanelWidth = 360;

// Builds one chest and connects its parts to the chest component through the Into calls, so the
// component can switch them later without searching by name. A tap goes to the chest itself and
// not to the panel.
View ChestView(DailyChallengeUI& panel, int number) {
    // The panel is captured by reference and must outlive the builder, while the number is copied,
    // so each chest keeps its own even though the caller's loop moves on.
    return Make<DailyChallengeChest>([&panel, number](DailyChallengeChest& chest) {
               chest.chest_number = number;
               // Registers the chest with the panel, in building order. DailyChallengeUI::Refresh
               // walks this list to update the chests, so one left out would never be refreshed
               // from there.
               panel.m_DailyChallengeChests.emplace_back(chest);
               // The parts begin as a plain closed chest: the glow, the open picture, the badge
               // and the wins label are hidden, and only the closed picture and the round label
               // start visible.
               return Column({.gap = 2},
                             Stack(Tinted(shapes::kGlow, palette::kGold)
                                       .Size(kChestSize * 1.3f)
                                       .Spin()
                                       .Named("CanReceive")
                                       .Hidden()
                                       .Into(chest.m_CanReceiveAnimation),
                                   Showcase({kChestSize, kChestSize}, kChestSize / 1.28f, 0)
                                       .Named("Chest")
                                       .Do([&chest](Node& showcase) {
                                           // The rig hangs under the showcase's first child, so
                                           // this depends on Showcase having made one. It starts
                                           // in its idle animation.
                                           Rig& rig = showcase.Child(0).AddChild("Rig").Add<Rig>("rewards/quest_chest",
                                                                                                 "idle");
                                           // Runs on real time, like the panel's countdown and its
                                           // opening tween.
                                           rig.m_Clock = Clock::Real;
                                           chest.m_NotiAnimation = rig;
                                       }),
                                   View("ImgOpen").Hidden().Into(chest.m_ImgChestOpen),
                                   View("ImgClose").Into(chest.m_ImgChestClose),
                                   Badge().Named("icon_notice").Hidden().Into(chest.m_Badge).Over(Anchor::TopRight))
                                 .Size(kChestSize),
                             Caption().Outlined().Named("LbRound").Into(chest.m_LabelText),
                             Caption().Outlined().Named("LbWins").Hidden().Into(chest.m_LabelTextWin))
                   .OnTap(chest, &DailyChallengeChest::OnClickOpenChest);
           })
        .Named("DailyChallengeChest" + std::to_string(number));
}

// One of the day's two rules, as a row of the rules card; a tap explains it.
View RuleRow(std::string_view name, std::string_view icon, Tone tone, std::string_view kind, std::string_view kindTerm,
             Ref<UiLabel>& title, Ref<Node>& anchor) {
    // The title and anchor are the panel's own references, filled in here. The title starts
    // without text and gets the day's rule from ShowRules; the anchor is the whole row, which the
    // tooltip is later placed against. The tone colours both the glow and the rule's name, so the
    // two kinds of rule stay apart at a glance.
    return Row({.gap = 8}, Stack(Tinted(shapes::kGlow, ToneColor(tone)).Size(52), Icon(icon, 38)).Size(52),
               Column({.gap = 2, .align = UiAlign::Start},
                      Caption(kind).Localized(kindTerm, LanguageCategory::DailyChallenge),
                      Text().Named("LbRule").TextColor(ToneColor(tone)).Into(title))
                   .Grow())
        .Named(name)
        .FillWidth()
        .Into(anchor);
}

}  // namespace

// Lays out the panel and binds its parts to DailyChallengeUI, which fills in the day's values. The
// texts given here are starting values: the stamina cost of x5 is overwritten by Refresh with the
// configured amount. Start is the one button that goes to the scene instead of the panel. The
// whole column is bound as m_UIAnim, so the opening scale moves everything in it together.
View DailyChallengePanelView(SceneHome& scene) {
    return Make<DailyChallengeUI>([&scene](DailyChallengeUI& panel) {
               Views chests;
               // Counts from 1 because the number becomes the chest's chest_number and part of its
               // node name, DailyChallengeChest1 to DailyChallengeChest3.
               for (int n = 1; n <= kChests; ++n) chests.push_back(ChestView(panel, n));
               // Lower than the story's card, whose place it takes: its ribbon stays clear of the offers above.
               return Column({.gap = 6, .padding = {0, 80, 0, 0}},
                             Stack(Make<ItemWorld>([&panel](ItemWorld& world) {
                                       // Refresh sets the day's world through this reference, so
                                       // the picture stays unset until then.
                                       panel.m_MapArt = world;
                                       // Clipping cuts off world art that is larger than the 360
                                       // by 150 window.
                                       return View("Art").Size(kPanelWidth, 150).Clipped().Into(world.m_ArtHolder);
                                   }).Named("MapArt"),
                                   Ribbon("Daily Challenge")
                                       .Localized("daily_challenge", LanguageCategory::DailyChallenge)
                                       .Over(Anchor::Top, {0, 10}),
                                   Counter(icons::kClock, "")
                                       .Named("LbTime")
                                       .Into(panel.m_TimeText)
                                       .Over(Anchor::Bottom, {0, 30})),
                             Tag("", Tone::Info).Named("LbMap").Into(panel.m_TxtMap),
                             Card(Column({.gap = 4},
                                         RuleRow("BtnAdvantage", icons::kUpgrade, Tone::Confirm, "Advantage",
                                                 "advantage", panel.m_TxtAdvantage, panel.m_AdvantageTransform)
                                             .OnTap(panel, &DailyChallengeUI::OnClickAdvantageButton),
                                         RuleRow("BtnDisadvantage", icons::kSkull, Tone::Danger, "Disadvantage",
                                                 "disadvantage", panel.m_TxtDisadvantage, panel.m_DisadvantageTranform)
                                             .OnTap(panel, &DailyChallengeUI::OnClickDisadvantageButton)))
                                 .Named("Rules")
                                 .Width(kPanelWidth),
                             Row({.gap = 28}, chests).Named("Chests"),
                             Button("BtnPlayDaily", Tone::Reward,
                                    Title("Start").Localized("start", LanguageCategory::Home),
                                    Price(icons::kStamina, "x5").Named("StaminaCost").Into(panel.m_TxtStamina))
                                 .Size(kPanelWidth, 96)
                                 .OnTap(scene, &SceneHome::ClickStart)
                                 .Add(Badge().Named("icon_notice").Hidden())
                                 .Into(panel.m_ButtonPlay)
                                 .Pulse(),
                             Caption().Outlined().Named("LbPlaysLeft").Into(panel.m_PlayTimeLeftText))
                   .Into(panel.m_UIAnim);
           })
        .Named("DailyChallengePanel");
}
