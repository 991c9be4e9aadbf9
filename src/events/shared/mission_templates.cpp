// The missions tab of an event and its quest row.

#include "engine/ui/ui_button.h"
#include "events/shared/mini_event_daily_quest_item.h"
#include "events/shared/mini_event_mission_panel.h"
#include "events/shared/mission_views.h"
#include "foundation/kit/kit.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Shared by the stack of claim, go and check and by the reset button, so the right-hand column
// keeps its width whichever of them is showing.
constexpr float kButtonWidth = 120;
constexpr float kRewardSize = 64;

// Builds a heading with a clock and a timer and hands its parts out through the three references.
// The node put in into is the whole column, heading included: rows added to it line up below the
// heading, while emptying it outright would take the title and the timer along. Title and timer
// have the same node names in both sections, so a search by name has to start from the section.
View Section(std::string_view name, Ref<UiLabel>& title, Ref<UiLabel>& timer, Ref<Node>& into) {
    return Column({.gap = 6}, Row({.gap = 8}, Title().Named("Title").Into(title).Grow(),
                                  Row({.gap = 4}, Icon(icons::kClock, 24), Caption().Named("Timer").Into(timer))))
        .Named(name)
        .FillWidth()
        .Into(into);
}

// Binds the row's references and taps, and sets how it looks before it holds a quest: an empty
// bar, claim showing, go-to, check and notice hidden. Claim, go-to and check lie in one Stack, on
// the same spot, so the row has to show one at a time or they overlap. The reset button stands
// below that stack and can show together with it; its face is a ruby price, reached through
// txtResetPrice.
void BuildQuestItem(MiniEventDailyQuestItem& row) {
    Compose(row,
            Card(Row({.gap = 8}, Instance(ItemReward::kTemplate).Named("Reward").Size(kRewardSize).Into(row.itemReward),
                     Column({.gap = 6, .align = UiAlign::Start}, Text().Named("LbDesc").Into(row.txtQuestDesc),
                            Bar(Tone::Confirm, 0).With<FillBar>().Into(row.imgProgressBar))
                         .Grow(),
                     Column({.gap = 4},
                            Stack(SmallButton("BtnClaim", "Claim")
                                      .Localized("claim", LanguageCategory::MiniEvent)
                                      .IntoBackground(row.imgClaim)
                                      .OnTap(row, &MiniEventDailyQuestItem::ClickClaim)
                                      .Into(row.btnClaim),
                                  SmallButton("BtnGoTo", "Go", Tone::Info)
                                      .Localized("go", LanguageCategory::MiniEvent)
                                      .OnTap(row, &MiniEventDailyQuestItem::OnClickGoTo)
                                      .Hidden()
                                      .Into(row.btnGoTo),
                                  Icon(icons::kCheck, 44).Named("Check").Hidden().Into(row.btnDoneCheck))
                                .Width(kButtonWidth),
                            Button("BtnReset", Tone::Info, Price(icons::kRuby).Into(row.txtResetPrice))
                                .Width(kButtonWidth)
                                .IntoBackground(row.imgReset)
                                .OnTap(row, &MiniEventDailyQuestItem::OnClickReset)
                                .Into(row.btnReset))))
                .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
                .Named("MiniEventDailyQuestItem")
                .FillWidth());
}
// Ties the builder to the row's template key, so that a row made by that key comes with its
// references bound.
GV_TEMPLATE(MiniEventDailyQuestItem::kTemplate, BuildQuestItem);

}  // namespace

namespace kit {

// The easy and hard sections come out with a heading and no quests; the rows are added later under
// easyQuestContain and hardQuestContain. The special row, of which there is just one, is built in
// place.
View MissionPanel(MiniEventType type) {
    return Make<MiniEventMissionPanel>([type](MiniEventMissionPanel& panel) {
               // The type is captured by value, so the builder does not depend on the argument
               // still being alive when it runs.
               panel.type = type;
               return Scroll(
                   Column(
                       {.gap = 12}, Section("Easy", panel.txtEasyTitle, panel.txtEasyTimer, panel.easyQuestContain),
                       Section("Hard", panel.txtHardTitle, panel.txtHardTimer, panel.hardQuestContain),
                       Column(
                           {.gap = 6}, Title().Named("SpecialTitle").Into(panel.txtSpecialAchievementTitle),
                           Make<MiniEventDailyQuestSpecialAchievement>([](MiniEventDailyQuestSpecialAchievement& row) {
                               // Like a quest row but with no go-to and no reset, so the stack
                               // holds just claim and check. Taps go to this row, not to the
                               // panel.
                               return Card(Row({.gap = 8},
                                               Instance(ItemReward::kTemplate)
                                                   .Named("Reward")
                                                   .Size(kRewardSize)
                                                   .Into(row.itemReward),
                                               Column({.gap = 6, .align = UiAlign::Start},
                                                      Text().Named("LbDesc").Into(row.txtQuestDesc),
                                                      Bar(Tone::Reward, 0).With<FillBar>().Into(row.imgProgressBar))
                                                   .Grow(),
                                               Stack(SmallButton("BtnClaimSpecial", "Claim")
                                                         .Localized("claim", LanguageCategory::MiniEvent)
                                                         .IntoBackground(row.imgClaim)
                                                         .OnTap(row, &MiniEventDailyQuestSpecialAchievement::ClickClaim)
                                                         .Into(row.btnClaim),
                                                     Icon(icons::kCheck, 44)
                                                         .Named("Check")
                                                         .Hidden()
                                                         .Into(row.btnDoneCheck))
                                                   .Width(kButtonWidth)))
                                   .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
                                   .FillWidth();
                           })
                               .Into(panel.special_achievement)
                               .Named("SpecialAchievement"))
                           .FillWidth()
                           .Into(panel.specialAchievementContain))
                       .FillWidth()
                       .Into(panel.content));
           })
        .Named("MissionsPanel");
}

}  // namespace kit
