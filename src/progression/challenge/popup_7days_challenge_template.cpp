// The seven-day challenge popup: the points and time left, the bar of milestones, the seven day tabs and the open
// day's quests; a milestone and a quest row are templates of their own.

#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "progression/challenge/challenge_bar_item.h"
#include "progression/challenge/challenge_day_tab.h"
#include "progression/challenge/challenge_quest_item.h"
#include "progression/challenge/popup_7days_challenge.h"
#include "progression/quests/quest_claim_column.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Has to agree with the 7 the popup checks days against; with fewer tabs, the last days would have
// none to open.
constexpr int kChallengeDays = 7;
constexpr char kTokenIcon[] = "Images/UI/challenge_token";
// Seven tabs of 74 with six gaps of 2 make a row 530 wide; check that sum when changing the width.
constexpr float kTabWidth = 74;
// The bar segment under a milestone is 4 narrower, 80, which leaves a slim break between
// neighbouring segments.
constexpr float kMilestoneWidth = 84;
constexpr float kChestSize = 64;
// Tallest the quest list grows; longer lists scroll inside it.
constexpr float kRowsHeight = 560;

// Adds the tab to listDaytab as it is built. UpdateDayTab numbers the tabs by their place in that
// list, so they must be built in day order; the day given here only names the node. The text "DAY
// 1" is a filler that UpdateDayTab replaces. The name is captured by copy because it is a local of
// this function.
View DayTab(Popup7DaysChallenge& popup, int day) {
    const std::string name = "Day" + std::to_string(day);
    return Make<ChallengeDayTab>([&popup, name](ChallengeDayTab& tab) {
               popup.listDaytab.emplace_back(tab);
               return Tab(name, "DAY 1")
                   .MinSize(kTabWidth, 0)
                   .Width(kTabWidth)
                   .Padding({4, 0, 4, 8})
                   .OnTap(tab, &ChallengeDayTab::OnClick)
                   .Into(tab.txtDay, "Label")
                   .Add(Icon(icons::kLock, 24).Named("Lock").Over(Anchor::TopRight, {-2, 2}).Into(tab.imgLock),
                        Icon(icons::kCheck, 24)
                            .Named("ClaimedAll")
                            .Over(Anchor::TopRight, {-2, 2})
                            .Hidden()
                            .Into(tab.m_IcClaimedAll),
                        Badge().Named("icon_notice").Hidden().Into(tab.iconNotice));
           })
        .Named(name);
}

// Lays out the fixed frame and leaves the Milestones and Rows holders empty for the popup to fill.
// The close button is tied to ClickClose and not to Hide, so that the home check runs on closing.
// The row with the token icon and the points is the target Show gives to CountFXManager.
void BuildPopup7DaysChallenge(Popup7DaysChallenge& popup) {
    Views tabs;
    for (int day = 1; day <= kChallengeDays; ++day) tabs.push_back(DayTab(popup, day));
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10},
           Heading("7-Day Challenge").Localized("beginner_challenge_title", LanguageCategory::BeginnerChallenge),
           CloseButton().OnTap(popup, &Popup7DaysChallenge::ClickClose),
           Row({.gap = 16},
               Row({.gap = 6}, Icon(kTokenIcon, 44), Text().Named("LbToken").Into(popup.challengeToken))
                   .Into(popup.m_7DayChallengeTokenTargetTransform),
               Row({.gap = 6}, Icon(icons::kClock, 32), Caption().Named("LbTime").Into(popup.txtTimeRemain))),
           Panel(Row({.gap = 2}).Named("Milestones").Into(popup.challengeBarItemHolder)).FillWidth(),
           Row({.gap = 2}, tabs),
           Well(Scroll(Column({.gap = 8}).Named("Rows").FillWidth().Into(popup.challengeQuestHolder)))
               .GrowingMaxHeight(kRowsHeight));
    // The same order as given to Dialog above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
// Registers the builder under the path getInstance asks for. The milestone and the quest row are
// registered likewise, under the paths the popup loads its prefabs from.
GV_TEMPLATE(Popup7DaysChallenge::kTemplate, BuildPopup7DaysChallenge);

// Chest and reward icon lie in the same square, with the reward, the focus frame and the notice
// badge hidden to start with. The tap covers the whole column, so the bar and the goal below the
// chest react too.
void BuildChallengeBarItem(ChallengeBarItem& item) {
    Compose(
        item,
        Column({.gap = 2},
               Stack(Showcase({kChestSize, kChestSize}, kChestSize / 1.28f, 0)
                         .Named("Chest")
                         .Do([&item](Node& showcase) {
                             // The rig hangs under the showcase's first child, so this relies on
                             // Showcase creating one.
                             Rig& rig = showcase.Child(0).AddChild("Rig").Add<Rig>("rewards/quest_chest", "idle");
                             // Real time keeps the chest moving when game time is slowed or
                             // stopped.
                             rig.m_Clock = Clock::Real;
                             item.chestAnim = rig;
                         })
                         .Into(item.chestHolder),
                     Instance(ItemReward::kTemplate).Named("Reward").Size(kChestSize).Hidden().Into(item.itemReward),
                     Tinted(shapes::kOutline, palette::kGold).Named("Focus").Cover(-2).Hidden().Into(item.icFocusChest),
                     Badge().Named("icon_notice").Hidden().Into(item.iconNotice))
                   .Size(kChestSize, kChestSize)
                   .Into(item.rewardHolder),
               Bar(Tone::Reward, 0).Named("Segment").Width(kMilestoneWidth - 4).With<FillBar>().Into(item.progressBar),
               Row({.gap = 2}, Icon(kTokenIcon, 22), Caption().Named("LbGoal").Into(item.goalChallengeToken)))
            .Width(kMilestoneWidth)
            .OnTap(item, &ChallengeBarItem::OnClick)
            .Named("ChallengeBarItem"));
}
GV_TEMPLATE(ChallengeBarItem::kTemplate, BuildChallengeBarItem);

// The middle column grows to take the width the reward and the buttons leave. QuestClaimColumn
// receives the row's own references along with its handlers, so the row can later switch between
// claim, second claim, go-to and check mark.
void BuildChallengeQuestItem(ChallengeQuestItem& row) {
    Compose(
        row,
        Card(Row({.gap = 10},
                 Column({.gap = 2}, Instance(ItemReward::kTemplate).Named("Reward").Size(72).Into(row.itemReward),
                        Row({.gap = 2}, Icon(kTokenIcon, 24), Caption().Named("LbPoints").Into(row.txtMedalReward))),
                 Column({.gap = 6, .align = UiAlign::Start}, Text().Named("LbDesc").Into(row.txtChallengeDesc),
                        Bar(Tone::Confirm, 0).With<FillBar>().Into(row.imgProgressBar))
                     .Grow(),
                 QuestClaimColumn<ChallengeQuestItem>{.claim = row.btnClaim,
                                                      .claimFace = row.imgClaim,
                                                      .claimNode = row.m_BtnClaim,
                                                      .reclaim = row.btnReclaim,
                                                      .goTo = row.btnGoTo,
                                                      .done = row.btnDoneCheck,
                                                      .onClaim = &ChallengeQuestItem::ClickClaim,
                                                      .onReclaim = &ChallengeQuestItem::ClickReclaim,
                                                      .onGoTo = &ChallengeQuestItem::OnClickGoTo}
                     .Build(row)))
            .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
            .Named("ChallengeQuestItem")
            .FillWidth());
}
GV_TEMPLATE(ChallengeQuestItem::kTemplate, BuildChallengeQuestItem);

}  // namespace
