// The login calendar: the running day and the time to the next, the page of seven days, and the bar of ten days with
// its five chests.

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/free/popup_daily_reward.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

// Sets both sides of the square stage, and the value passed after them is derived from it: 96 /
// 1.28 = 75. Changing this constant therefore moves both together.
constexpr float kChestSize = 96;

// Composes the card and fills the references that the item's own code works through. The reward
// row becomes the preview's layoutHolder, so rewards laid out there appear inside this card at
// 0.85 of their size. The tap sits on the whole card, not on a button.
void BuildDailyRewardItem(DailyRewardItem& item) {
    Compose(item,
            Card(Text().FontSize(font::kSmall).Into(item.txtDay), Make<GachaBoxItem>([&item](GachaBoxItem& preview) {
                     item.gachaBoxItem = preview;
                     return Row({.gap = 4}).Named("Rewards").Scale(0.85f).Into(preview.layoutHolder);
                 }))
                .Named("DailyRewardItem")
                .Size(120, 160)
                .OnTap(item, &DailyRewardItem::OnClickClaim)
                .Add(Tinted(shapes::kOutline, palette::kGold).Named("Highlight").Cover(-4).Into(item.highlight),
                     Badge().Into(item.noti)));
}
// Ties the builder to the path that BuildPopupDailyReward hands to Instance.
GV_TEMPLATE(DailyRewardItem::kTemplate, BuildDailyRewardItem);

void BuildDailyRewardChest(DailyRewardChest& chest) {
    Compose(chest,
            Column({.gap = 0},
                   Showcase({kChestSize, kChestSize}, kChestSize / 1.28f, 0).Named("Chest").Do([&chest](Node& stage) {
                       // The rig hangs under the showcase's first child, so this needs Showcase to
                       // have built a child at index 0.
                       Rig& rig = stage.Child(0).AddChild("Rig").Add<Rig>("rewards/quest_chest", "idle");
                       // The popup is up in a pause too.
                       rig.m_Clock = Clock::Real;
                       chest.m_AnimChest = rig;
                   }),
                   Tag("", Tone::Info).Into(chest.point))
                .Named("DailyRewardChest")
                .OnTap(chest, &DailyRewardChest::OnClickClaim)
                .Add(Badge().Into(chest.noti)));
}
GV_TEMPLATE(DailyRewardChest::kTemplate, BuildDailyRewardChest);

// The day cards go into one list across both rows, 4 + 2 + 1 = 7 in reading order, so the wide
// card is at index 6. Its width is two cards and the gap between them, 2 * 120 + 8 = 248, which
// makes both rows 504 wide. Reordering the rows here would reorder the list that the days are laid
// out from.
void BuildPopupDailyReward(PopupDailyReward& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 16},
           Heading("Daily reward").Localized("daily_reward", LanguageCategory::DailyReward),
           CloseButton().OnTap(popup, &PopupDailyReward::Hide),
           Row({.gap = 16},
               Row({.gap = 6}, Text("Day").Localized("day", LanguageCategory::Common),
                   Text().FontSize(font::kTitle).Named("CurrentDay").Into(popup.txtCurrentDay)),
               Counter(icons::kClock).Named("Time").Into(popup.txtTime, "Label")),
           // Four days over three, the week's last and biggest day as wide as two.
           Column({.gap = 8},
                  Row({.gap = 8}, Times(4, Instance(DailyRewardItem::kTemplate).Into(popup.listDailyRewardItem))),
                  Row({.gap = 8}, Times(2, Instance(DailyRewardItem::kTemplate).Into(popup.listDailyRewardItem)),
                      Instance(DailyRewardItem::kTemplate).Size(248, 160).Into(popup.listDailyRewardItem))),
           Stack(Bar(Tone::Reward, 0).Named("LoginBar").Into(popup.loginBar).FillWidth(24).At(Anchor::Bottom, {0, 4}),
                 Row({.gap = 0, .justify = UiAlign::Stretch},
                     Times(5, Instance(DailyRewardChest::kTemplate).Into(popup.listDailyRewardChests)))
                     .FillWidth()
                     .At(Anchor::Top))
               .FillWidth()
               .Height(176));
    // The same order is given to Dialog above; change the two together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupDailyReward::kTemplate, BuildPopupDailyReward);

}  // namespace
