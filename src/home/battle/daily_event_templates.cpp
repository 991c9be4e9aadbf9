// The daily events' hub and its two cards.
//
//     PopupDailyEvent   the gold mine's card over the boss raid's
//     GoldMineMode      name and picture, time left, description; Start with the free plays left, or Watch
//     BossRaidMode      name and picture, time left, description; Start while the day's free play waits, else
//                       Play for rubies and Watch, each with its plays left

#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll.h"
#include "events/mini/hub/mini_event_card.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "home/battle/boss_raid_mode.h"
#include "home/battle/gold_mine_mode.h"
#include "home/battle/popup_daily_event.h"
#include "home/endless/endless_mode.h"

using namespace kit;

namespace {

// The side of the square that holds a card's picture: the glow fills it and the icon takes 0.8 of
// it, about 102 of 128.
constexpr float kPicture = 128;
// The boss raid sets two of these side by side with a gap of 16, so its row of buttons needs 516
// in width.
constexpr float kButtonWidth = 250;
constexpr float kButtonHeight = 104;

// Takes the base class, so both cards build the same head and fill the references that
// DailyEventCard itself writes to. The name given here is only the first text, which ShowTexts
// replaces with the translated one; the clock and the description start empty and stay so until
// CountDown and ShowTexts run.
View Header(DailyEventCard& card, std::string_view name, std::string_view picture, Tone tone) {
    return Row({.gap = 14},
               Stack(Tinted(shapes::kGlow, ToneColor(tone)).Size(kPicture), Icon(picture, kPicture * 0.8f))
                   .Size(kPicture)
                   .Named("ImgPlay")
                   .Into(card.imgPlay),
               Column({.gap = 6, .align = UiAlign::Start}, Title(name).Outlined().Named("TxtName").Into(card.txtName),
                      Counter(icons::kClock, "").Named("TxtTimeLeft").Into(card.txtTimeLeft, "Label"),
                      Paragraph().Named("TxtDesc").Into(card.txtDesc))
                   .Grow())
        .FillWidth();
}

// A play button with its plays left under its text.
template <class Card>
View PlayButton(std::string_view name, Tone tone, const View& face, Ref<UiLabel>& count, Card& card,
                void (Card::*tap)()) {
    // The face and the count share one column inside the button, so a tap on either is a tap on
    // the button. The caption starts without text and lands in the reference passed as `count`,
    // which the card fills later. `tap` is a member of the card's own type, so a handler of
    // another card does not compile.
    return Button(name, tone, Column({.gap = 0}, face, Caption().Named("TxtPlayTime").Into(count)))
        .Size(kButtonWidth, kButtonHeight)
        .OnTap(card, tap);
}

// Both buttons lie in one Stack and so take the same place. Start is visible at first and Watch
// hidden, and GoldMineMode::RefreshButtons then keeps exactly one of them active. The badge
// belongs to the surrounding BtnPlay node rather than to a button, because that node is what
// RefreshButtons hands to ShowNoticeOnObject.
void BuildGoldMineMode(GoldMineMode& card) {
    Compose(card,
            Card(Header(card, "Gold Mine", "Images/GameFeatureIcon/icFeature_GoldMine", Tone::Reward),
                 Stack(PlayButton("BtnStart", Tone::Confirm, Text("Start").Localized("start", LanguageCategory::Home),
                                  card.txtPlayTimeStart, card, &GoldMineMode::OnClickPlay)
                           .Into(card.btnStart),
                       PlayButton("BtnPlayAd", Tone::Reward,
                                  Row({.gap = 6}, Icon(icons::kVideo, 36),
                                      Text("Watch").Localized("watch", LanguageCategory::Common)),
                                  card.txtPlayTimeAd, card, &GoldMineMode::OnClickPlayAd)
                           .Hidden()
                           .Into(card.btnPlayAd),
                       Badge().Named("icon_notice").Hidden().Over(Anchor::TopRight))
                     .Named("BtnPlay")
                     .Into(card.btnPlay))
                .Named("GoldMineMode")
                .FillWidth());
}
// Ties the builder to the path in kTemplate, the same constant by which the popup below asks for
// an instance of the card.
GV_TEMPLATE(GoldMineMode::kTemplate, BuildGoldMineMode);

// Start and the row with the ruby and advert buttons share one place, and the row starts hidden,
// so showing one means hiding the other. Start and the ruby button both call OnClickPlay without
// an argument, so the handler has to work out from the saved state whether the play is free or
// paid. Here the badge is a child of Start and disappears along with it.
void BuildBossRaidMode(BossRaidMode& card) {
    Compose(card,
            Card(Header(card, "Boss Raid", "Images/GameFeatureIcon/icFeature_BossRaid", Tone::Fire),
                 Stack(PlayButton("BtnStart", Tone::Confirm, Text("Start").Localized("start", LanguageCategory::Home),
                                  card.txtPlayTimeStart, card, &BossRaidMode::OnClickPlay)
                           .Add(Badge().Named("icon_notice").Hidden().Over(Anchor::TopRight))
                           .Into(card.btnStart),
                       Row({.gap = 16},
                           PlayButton("BtnPlayRuby", Tone::Info,
                                      Row({.gap = 6}, Icon(icons::kRuby, 36),
                                          Text("100").Named("TxtRubyPrice").Into(card.txtRubyPrice)),
                                      card.txtPlayTimeRuby, card, &BossRaidMode::OnClickPlay)
                               .Into(card.btnPlayRuby),
                           PlayButton("BtnPlayAd", Tone::Reward,
                                      Row({.gap = 6}, Icon(icons::kVideo, 36),
                                          Text("Watch").Localized("watch", LanguageCategory::Common)),
                                      card.txtPlayTimeAd, card, &BossRaidMode::OnClickPlayAd)
                               .Into(card.btnPlayAd))
                           .Named("GroupButtonPlay")
                           .Hidden()
                           .Into(card.groupButtonPlay)))
                .Named("BossRaidMode")
                .FillWidth());
}
GV_TEMPLATE(BossRaidMode::kTemplate, BuildBossRaidMode);

// The order of the cards matters to PopupDailyEvent::ScrollToCategory, which takes the top of the
// list for the gold mine, the bottom for WhackAMole, and measures the others against the Monopoly
// card. A card that is moved or added here needs that method looked at too. Each Into fills a
// reference that Show uses to switch the card on or off and to redraw it.
void BuildPopupDailyEvent(PopupDailyEvent& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 16},
        Heading("Daily events", Tone::Reward).Localized("daily_event", LanguageCategory::DailyEvent),
        CloseButton().OnTap(popup, &PopupDailyEvent::ClickClose),
        Scroll(
            Column(
                {.gap = 12}, Instance(GoldMineMode::kTemplate).Into(popup.goldMineMode),
                Instance(BossRaidMode::kTemplate).Into(popup.bossRaidMode),
                Instance(EndlessMode::kTemplate).Named("EndlessMode").Into(popup.endlessMode),
                Instance(MiniEventMonopoly::kTemplate).Named("MiniEventMonopoly").Into(popup.miniEventMonopoly),
                Instance(MiniEventWhackAMole::kTemplate).Named("MiniEventWhackAMole").Into(popup.miniEventWhackAMole))
                .FillWidth())
            .GrowingMaxHeight(760)
            .Into(popup.dailyEventScroll));
    // The same order as the one given to Dialog above; the two have to be changed together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupDailyEvent::kTemplate, BuildPopupDailyEvent);

}  // namespace
