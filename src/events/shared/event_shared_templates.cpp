// The screens that the season event and the mini events share: the daily-quest panel with its rows and its reward
// for claiming them all, an offer's row and the popup of the double offer.

#include "engine/ui/ui_button.h"
#include "events/shared/event_daily_quest_item.h"
#include "events/shared/event_daily_quest_panel.h"
#include "events/shared/event_offer_item.h"
#include "events/shared/popup_buy_x2_offer.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/gacha_box_item.h"

using namespace kit;

namespace {

// Shared by the button columns of both quest rows and by the two offer buttons, which keeps them
// equally wide.
constexpr float kButtonWidth = 132;
// An upper bound: the panel grows with its rows up to 640, and past that the Scroll inside it
// carries the rest.
constexpr float kPanelHeight = 640;

// One button fills three references of the row: its background image, the button itself and its
// node. `row` and `tap` are auto because the daily row and the special row are different classes,
// and each passes a handler of its own.
View Claim(Ref<UiImage>& image, Ref<UiButton>& button, Ref<Node>& node, auto& row, auto tap) {
    return SmallButton("BtnClaim", "Claim")
        .Localized("claim", LanguageCategory::Common)
        .IntoBackground(image)
        .OnTap(row, tap)
        .Into(button)
        .Into(node);
}

// Claim, go-to and the check mark lie in one Stack, on the same spot, so whoever shows one has to
// hide the others. Go-to, check mark, swap, advert skip and notice badge start hidden, which
// leaves the claim as the one visible button of a fresh row. The middle column takes the spare
// width, while the reward stays at 80 and the buttons at 132.
void BuildEventDailyQuestItem(EventDailyQuestItem& row) {
    Compose(
        row,
        Card(Row({.gap = 8}, Instance(ItemReward::kTemplate).Named("Reward").Size(80).Into(row.itemReward),
                 Column({.gap = 6, .align = UiAlign::Start},
                        Text().Named("LbDesc").Wrapped().AlignLeft().Into(row.txtQuestDesc),
                        Bar(Tone::Confirm, 0).Named("Progress").With<FillBar>().Into(row.imgProgressBar))
                     .Grow(),
                 Column({.gap = 4},
                        Stack(Claim(row.imgClaim, row.btnClaim, row.m_BtnClaim, row, &EventDailyQuestItem::ClickClaim),
                              SmallButton("BtnGoTo", "Go", Tone::Info)
                                  .Localized("go", LanguageCategory::Common)
                                  .OnTap(row, &EventDailyQuestItem::OnClickGoTo)
                                  .Hidden()
                                  .Into(row.btnGoTo),
                              Icon(icons::kCheck, 44).Named("Check").Hidden().Into(row.btnDoneCheck)),
                        // The word above its price: the button is as narrow as the claim above it.
                        Button("BtnReset", Tone::Neutral,
                               Column({.gap = 0}, Text("Change").Named("LbReset").Into(row.txtReset),
                                      Row({.gap = 4}, Icon(icons::kRuby, 24),
                                          Text("0").Named("LbResetPrice").Into(row.txtResetPrice))))
                            .Width(kButtonWidth)
                            .IntoBackground(row.imgReset)
                            .OnTap(row, &EventDailyQuestItem::OnClickReset)
                            .Hidden()
                            .Into(row.btnReset),
                        Button("BtnSkipAds", Tone::Reward, Icon(icons::kVideo, 24),
                               Text("Skip").Localized("skip", LanguageCategory::SeasonEvent))
                            .Width(kButtonWidth)
                            .OnTap(row, &EventDailyQuestItem::ClickClaimAd)
                            .Hidden()
                            .Into(row.btnSkipAds))
                     .Width(kButtonWidth)))
            .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
            .Named("EventDailyQuestItem")
            .FillWidth());
}
// The builder is tied to the class's own path constant, so code that asks for kTemplate keeps
// finding this layout even if the path changes.
GV_TEMPLATE(EventDailyQuestItem::kTemplate, BuildEventDailyQuestItem);

// Laid out like the daily row but without go-to, swap and skip, since this reward can only be
// worked towards and claimed. Its Stack therefore holds two layers, the claim and a hidden check
// mark, and sets the button width itself, as no column surrounds it.
void BuildEventSpecialQuestItem(EventSpecialQuestItem& row) {
    Compose(row,
            Card(Row({.gap = 8}, Instance(ItemReward::kTemplate).Named("Reward").Size(80).Into(row.itemReward),
                     Column({.gap = 6, .align = UiAlign::Start},
                            Text().Named("LbDesc").Wrapped().AlignLeft().Into(row.txtQuestDesc),
                            Bar(Tone::Reward, 0).Named("Progress").With<FillBar>().Into(row.imgProgressBar))
                         .Grow(),
                     Stack(Claim(row.imgClaim, row.btnClaim, row.m_BtnClaim, row, &EventSpecialQuestItem::ClickClaim),
                           Icon(icons::kCheck, 44).Named("Check").Hidden().Into(row.btnDoneCheck))
                         .Width(kButtonWidth)))
                .Add(Badge().Named("icon_notice").Hidden().Into(row.icon_notice))
                .Named("EventSpecialQuestItem")
                .FillWidth());
}
// The panel's builder below places its special row by this same path.
GV_TEMPLATE(EventSpecialQuestItem::kTemplate, BuildEventSpecialQuestItem);

// Both blocks take their node names from one word: "Easy" gives LbEasy and LbTimerEasy. `title`
// and `timer` are out parameters that receive the panel's labels. The name is turned into a
// std::string first because + does not join a string and a string_view before C++26.
View BlockTitle(Ref<UiLabel>& title, Ref<UiLabel>& timer, std::string_view name) {
    return Row({.gap = 8}, Title().Named(std::string("Lb") + std::string(name)).Into(title).Grow(),
               Icon(icons::kClock, 28), Caption().Named(std::string("LbTimer") + std::string(name)).Into(timer));
}

// The easy and hard columns are built empty and handed to the panel as the holders for rows made
// at run time. The special row is a fixed instance in a container of its own, so hiding
// specialAchievementContain takes its title away as well. One Scroll holds all three blocks, so
// they move together.
void BuildEventDailyQuestPanel(EventDailyQuestPanel& panel) {
    Compose(panel,
            Well(Scroll(Column({.gap = 8},
                               Column({.gap = 8}, Title().Named("LbSpecial").Into(panel.txtSpecialAchievementTitle),
                                      Instance(EventSpecialQuestItem::kTemplate).Into(panel.special_achievement))
                                   .Named("SpecialAchievement")
                                   .FillWidth()
                                   .Into(panel.specialAchievementContain),
                               BlockTitle(panel.txtEasyTitle, panel.txtEasyTimer, "Easy"),
                               Column({.gap = 8}).Named("EasyQuests").FillWidth().Into(panel.easyQuestContain),
                               BlockTitle(panel.txtHardTitle, panel.txtHardTimer, "Hard"),
                               Column({.gap = 8}).Named("HardQuests").FillWidth().Into(panel.hardQuestContain))
                            .FillWidth()))
                .GrowingMaxHeight(kPanelHeight)
                .Named("EventDailyQuestPanel"));
}
GV_TEMPLATE(EventDailyQuestPanel::kTemplate, BuildEventDailyQuestPanel);

// Buy and advert lie on the same spot and share one handler, because the row passes on its pack
// and not which button was tapped. The advert button starts hidden; SetOffer then switches both by
// the price unit, and for a unit such as "ruby" it hides both.
void BuildEventOfferItem(EventOfferItem& row) {
    Compose(row, Card(Row({.gap = 8},
                          Make<GachaBoxItem>([&row](GachaBoxItem& grid) {
                              // The box is made in place rather than from a template, so its
                              // references are wired here: the row's to the box, and the box's
                              // holder to the grid. SetOffer draws through the first of them. With
                              // three columns, seven rewards would take lines of 3, 3 and 1.
                              row.gachaBoxItem = grid;
                              return Grid({.gap = 4, .columns = 3}).Named("Rewards").Into(grid.layoutHolder);
                          })
                              .Scale(0.8f)
                              .Grow(),
                          Column({.gap = 6}, Caption().Named("LbTimes").Into(row.txtChance),
                                 Stack(Button("BtnBuy", Tone::Reward, Text("$0.99").Named("LbPrice").Into(row.txtPrice))
                                           .Width(kButtonWidth)
                                           .OnTap(row, &EventOfferItem::OnClickBuy)
                                           .Into(row.btnBuy),
                                       Button("BtnAd", Tone::Reward, Icon(icons::kVideo, 28),
                                              Text("Free").Localized("free", LanguageCategory::Shop))
                                           .Width(kButtonWidth)
                                           .OnTap(row, &EventOfferItem::OnClickBuy)
                                           .Hidden()
                                           .Into(row.btnAd)))))
                     .Named("EventOfferItem")
                     .FillWidth());
}
GV_TEMPLATE(EventOfferItem::kTemplate, BuildEventOfferItem);

// The popup gets hold of the gift icon, the title, the description and the price label. The glow
// behind the icon and the buy button are not bound, so the popup's code meets the button only
// through its tap.
void BuildPopupBuyX2Offer(PopupBuyX2Offer& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 12},
           Heading("X2").Into(popup.txtTitle), CloseButton().OnTap(popup, &PopupBuyX2Offer::Hide),
           Stack(Tinted(shapes::kGlow, palette::kGold).Size(180), Icon(icons::kGift, 128).Into(popup.mainIconImg))
               .Named("OfferArt"),
           Paragraph().Named("LbDesc").Into(popup.txtDesc),
           Button("BtnBuy", Tone::Reward, Text("$1.99").Named("LbPrice").Into(popup.txtPrice))
               .Width(240)
               .OnTap(popup, &PopupBuyX2Offer::OnClickBuy));
    // The dialog's options above name the same order, so a change of layer has to be made in both
    // places.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}
GV_TEMPLATE(PopupBuyX2Offer::kTemplate, BuildPopupBuyX2Offer);

}  // namespace
