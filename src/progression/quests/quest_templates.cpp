// The quest popup: its three tabs over one panel each, a quest's row and a token chest.

#include "engine/animation/rig.h"
#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "progression/quests/daily_quest_tab.h"
#include "progression/quests/popup_daily_quest.h"
#include "progression/quests/quest_chest.h"
#include "progression/quests/quest_claim_column.h"
#include "progression/quests/quest_item.h"
#include "progression/quests/quest_kind.h"
#include "progression/quests/quest_panel.h"
#include "rewards/icons/item_reward.h"

using namespace kit;

namespace {

// Chest widgets built for a panel. QuestPanel::LoadProgress hides those without a row and has no
// widget for a row beyond the fifth, so a longer chest table needs a higher number here.
constexpr int kChests = 5;
constexpr float kChestSize = 84;
constexpr float kClockRow = 32;
// The token bar, the clock and six rows.
constexpr float kPanelHeight = 850;

// Builds a tab button and enters it in popup.listTab. The lambda copies `name`, a local of this
// function, but refers to `popup` and `kind`, which must still exist when it runs; the kinds are
// constants with static storage. The title does three jobs: as "Daily" it is the caption, the
// localization key and the end of the node name "TabDaily". Changing it therefore touches the
// translation lookup as well.
View QuestTab(PopupDailyQuest& popup, const QuestKind& kind) {
    const std::string name = std::string("Tab") + kind.title;
    return Make<DailyQuestTab>([&popup, &kind, name](DailyQuestTab& button) {
               button.tabId = kind.tab;
               popup.listTab.push_back(button);
               return Tab(name, kind.title)
                   .Localized(kind.title, LanguageCategory::DailyQuest_Achie)
                   .OnTap(button, &DailyQuestTab::OnClick)
                   .IntoBackground(button.imgtab)
                   .Add(Badge().Named("icon_notice").Hidden());
           })
        .Named(name);
}

// Builds one chest with its picture, notice badge and goal text. Its place in panel.chests decides
// which chest row it will show, since LoadProgress pairs the two by position; `index` serves for
// the node name alone, where 0 gives "QuestChest1".
View ChestView(QuestPanel& panel, int index) {
    return Make<QuestChest>([&panel](QuestChest& chest) {
               panel.chests.emplace_back(chest);
               return Column({.gap = 0},
                             Showcase({kChestSize, kChestSize}, kChestSize / 1.28f, 0)
                                 .Named("Chest")
                                 .Do([&chest](Node& showcase) {
                                     // The rig hangs under the showcase's first child, not under
                                     // the showcase itself, so it depends on Showcase creating
                                     // that child. The real clock keeps the animation from
                                     // depending on game time.
                                     Rig& rig =
                                         showcase.Child(0).AddChild("Rig").Add<Rig>("rewards/quest_chest", "idle");
                                     rig.m_Clock = Clock::Real;
                                     chest.anim = rig;
                                 })
                                 .Add(Badge().Named("icon_notice").Hidden().Into(chest.iconNotice)),
                             Caption().Named("LbGoal").Into(chest.txtGoal))
                   .OnTap(chest, &QuestChest::OnClickClaim);
           })
        .Named("QuestChest" + std::to_string(index + 1));
}

// Builds one tab's panel and connects it to the popup in both directions. The panel keeps the
// address of `kind`, so the argument has to outlive it, as the QuestKinds constants do. The
// widgets caught by Into are the ones that QuestPanel later writes to, and some are used there
// without a null check; removing one from the layout means changing the panel too.
View QuestPanelView(PopupDailyQuest& popup, const QuestKind& kind) {
    return Make<QuestPanel>([&popup, &kind](QuestPanel& panel) {
               panel.kind = &kind;
               panel.popupDaily = popup;
               popup.panels.emplace_back(panel);
               Views chests;
               for (int i = 0; i < kChests; ++i) chests.push_back(ChestView(panel, i));
               // The token bar is built for a kind without tokens as well, because LoadProgress
               // needs m_TokenBar to switch it off. A null tokenIcon is replaced before it reaches
               // Icon for the same reason.
               View tokens = Panel(Row({.gap = 10},
                                       Column({.gap = 2}, Icon(kind.tokenIcon ? kind.tokenIcon : "", 56),
                                              Text().Named("LbToken").Into(panel.txtToken))
                                           .Width(72),
                                       Column({.gap = 4}, Row({.gap = 4}, chests).FillWidth(),
                                              Bar(Tone::Reward, 0).With<FillBar>().Into(panel.tokenBar))
                                           .Grow()))
                                 .Named("TokenBar")
                                 .Into(panel.m_TokenBar);
               // The daily bar is also handed to the popup, in addition to the panel's own
               // reference to it. The test uses the tab number, so Daily's `tab` and
               // PopupDailyQuest::Tab::Daily must agree.
               if (kind.tab == static_cast<int>(PopupDailyQuest::Tab::Daily))
                   tokens = tokens.Into(popup.m_DailyQuestTokenTargetTransform);
               // For a kind without a countdown the icon and the label are hidden, but the row
               // around them keeps its fixed height. The scrolling rows grow into whatever is
               // left.
               return Column({.gap = 10}, tokens,
                             Row({.gap = 6}, Icon(icons::kClock, 32).Hidden(kind.secondsLeft == nullptr),
                                 Caption().Named("LbTime").Hidden(kind.secondsLeft == nullptr).Into(panel.txtTime))
                                 .Height(kClockRow),
                             Well(Scroll(Column({.gap = 8}).Named("Rows").FillWidth().Into(panel.rowHolder))).Grow());
           })
        .Named(std::string("Panel") + kind.title)
        .FillWidth()
        // Every tab just so tall, the rows taking the room of a bar that the tab lacks: the tabs above stay put.
        .GrowingHeight(kPanelHeight);
}

void BuildPopupDailyQuest(PopupDailyQuest& popup) {
    Views tabs, panels;
    // One pass fills both lists, so the tab and the panel of a kind sit at the same position in
    // each. Adding a kind to QuestKinds::All gives it a tab and a panel without a change here.
    for (const QuestKind* kind : QuestKinds::All()) {
        tabs.push_back(QuestTab(popup, *kind));
        panels.push_back(QuestPanelView(popup, *kind));
    }
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 12},
           Heading("Daily").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupDailyQuest::Hide),
           Row({.gap = 8}, tabs), Stack(panels));
    // Takes the same order as the Dialog options above; a move to another layer has to change
    // both.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupDailyQuest::kTemplate, BuildPopupDailyQuest);

// Lays out a row: reward, description over its progress bar, then the claim column. The column is
// given the parts for claim, second claim, go-to and done together, so the builder makes no choice
// between them and a single template serves rows in every state. The reward is an instance of its
// own template, so changes to that template show up here too.
void BuildQuestItem(QuestItem& row) {
    Compose(row, Card(Row({.gap = 10}, Instance(ItemReward::kTemplate).Named("Reward").Size(88).Into(row.itemReward),
                          Column({.gap = 6, .align = UiAlign::Start},
                                 Text().Named("LbDesc").Wrapped().AlignLeft().Into(row.txtDesc),
                                 Bar(Tone::Confirm, 0).With<FillBar>().Into(row.fillBar))
                              .Grow(),
                          QuestClaimColumn<QuestItem>{.claim = row.btnClaim,
                                                      .claimFace = row.imgClaim,
                                                      .claimNode = row.m_BtnClaim,
                                                      .reclaim = row.m_BtnReclaim,
                                                      .goTo = row.m_BtnGoTo,
                                                      .done = row.m_Check,
                                                      .onClaim = &QuestItem::ClickClaim,
                                                      .onReclaim = &QuestItem::ClickReClaim,
                                                      .onGoTo = &QuestItem::OnClickGoTo}
                              .Build(row)))
                     .Add(Badge().Named("icon_notice").Hidden().Into(row.iconNotice))
                     .Named("QuestItem")
                     .FillWidth());
}
GV_TEMPLATE(QuestItem::kTemplate, BuildQuestItem);

}  // namespace
