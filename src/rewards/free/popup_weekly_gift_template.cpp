// The weekly gift: seven day tiles, each a picture with the day's gold and rubies, then the claim and its doubling.

#include "engine/ui/ui_button.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/free/button_rewarded_video.h"
#include "rewards/free/popup_weekly_gift.h"

using namespace kit;

namespace {

// Binds one price view twice: part is the whole view, which UpdateItemList switches on and off,
// and label is the text inside it that takes the amount.
View Amount(std::string_view name, std::string_view icon, Ref<Node>& part, Ref<UiLabel>& label) {
    return Price(icon).Named(name).Scale(0.8f).Into(part).Into(label, "Label");
}

// The three backgrounds cover the same area and are all built here; WeeklyGiftItem::SetUp leaves
// one of them active. They are added before the column so that the picture and amounts lie over
// them, and the received mark and the lock come last so that they lie over the picture.
void BuildWeeklyGiftItem(WeeklyGiftItem& item) {
    Compose(
        item,
        View("WeeklyGiftItem")
            .Size(120, 188)
            .Add(Tinted(shapes::kRounded, Color::Hex(0x6d7a99, 0.6f)).Named("Missed").Cover().Into(item.bg_prev),
                 Tinted(shapes::kRounded, palette::kPaper).Named("Today").Cover().Into(item.bg_current),
                 Tinted(shapes::kRounded, Color::Hex(0x55467a)).Named("Coming").Cover().Into(item.bg_next),
                 Tinted(shapes::kOutline, palette::kGold).Named("Highlight").Cover(-4).Into(item.hightlight_today),
                 Column({.gap = 2}, Text().FontSize(font::kSmall).Named("DayIndex").Into(item.txtDayIndex),
                        Image().Named("Picture").Size(76).Into(item.icon),
                        Amount("Gold", icons::kGold, item.itemGold, item.txtGold),
                        Amount("Ruby", icons::kRuby, item.itemRuby, item.txtRuby), Text().Hidden().Into(item.txtExtra))
                     .Cover(),
                 Icon(icons::kCheck, 64).Named("Received").Over(Anchor::Center, {0, 6}).Into(item.check_received),
                 Icon(icons::kLock, 36).Named("Lock").Over(Anchor::Center, {36, -8}).Into(item.icon_lock)));
}
// The popup below creates its tiles through this path, so the builder has to be tied to it.
GV_TEMPLATE(WeeklyGiftItem::kTemplate, BuildWeeklyGiftItem);

// Seven tiles in four columns make rows of four and three, and a full row is 4 * 120 + 3 * 8 = 504
// wide. The tiles enter listGiftItems in grid order, which LayOut matches to the rows by index,
// and their number goes with kTiles in the popup's code. The claim button is bound three ways, as
// button, background and label, because LayOut changes its sprite and text between claim and OK;
// the "Claim" given here is replaced at that point. Its tap is a lambda since ClickReceive needs
// to be told that this is the undoubled claim.
void BuildPopupWeeklyGift(PopupWeeklyGift& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 18},
           Heading("Weekly gift").Localized("weekly_gift", LanguageCategory::DailyReward),
           CloseButton().OnTap(popup, &PopupWeeklyGift::ClickHidePopup),
           Paragraph("Come back every day: each day has its own gift.")
               .Localized("weekly_gift_desc", LanguageCategory::DailyReward),
           Grid({.gap = 8, .columns = 4, .cell = {120, 188}},
                Times(7, Instance(WeeklyGiftItem::kTemplate).Into(popup.listGiftItems))),
           Row({.gap = 16},
               Button("BtnWatchAdX2", Tone::Info, Icon(icons::kVideo, 36), Text("x2"))
                   .With<ButtonRewardedVideo>(
                       [](ButtonRewardedVideo& look) { look.m_SpriteBtnInActive = ButtonSprite(Tone::Neutral); })
                   .OnTap(popup, &PopupWeeklyGift::ClickWatchAdX2)
                   .Into(popup.btnWatchAd),
               Button("BtnReceive", "Claim", Tone::Reward)
                   .OnTap(popup, [&popup] { popup.ClickReceive(false); })
                   .Into(popup.btnReceive)
                   .IntoBackground(popup.btnReceiveImage)
                   .Into(popup.receiveText, "Label")));
    // Repeats the order given to Dialog, so both have to change together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupWeeklyGift::kTemplate, BuildPopupWeeklyGift);

}  // namespace
