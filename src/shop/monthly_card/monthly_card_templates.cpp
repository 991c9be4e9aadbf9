// The monthly cards: one card each, its header, the rubies it gives at once and every day, its bonuses, its status,
// and the buy or claim button.

#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/icons/item_reward.h"
#include "shop/monthly_card/popup_monthly_card.h"

namespace {

using namespace kit;

// Sets an icon above its caption, with `caption` as the English text and `term` as its
// localization key. `into` refers to a field of the popup's card view, through which UpdateCard
// later sets the number of rubies.
View Reward(std::string_view caption, std::string_view term, Ref<ItemReward>& into) {
    return Column({.gap = 4}, Instance(ItemReward::kTemplate).Size(88).Into(into),
                  Caption(caption).Localized(term, LanguageCategory::MonthlyCard));
}

// Builds either card from one layout; the two member pointers give each card its own buy and claim
// handlers. The type's name serves both as the header's localization key and as the card's node
// name, so renaming the enum value changes both.
View CardOf(PopupMonthlyCard& popup, MonthlyCardType type, std::string_view title, Tone tone,
            void (PopupMonthlyCard::*buy)(), void (PopupMonthlyCard::*claim)()) {
    // The type's value is the index into m_Cards, and UpdateCard uses the same index to find these
    // handles. A new type needs its own place in that array.
    PopupMonthlyCard::CardView& card = popup.m_Cards[static_cast<size_t>(type)];
    // The plain card hides the stamina and chest lines but still builds them, so UpdateCard can
    // write all four bonus labels without asking which card it has.
    const bool super = type == MonthlyCardType::SuperMonthlyCard;
    const std::string name = EnumName(type);
    // Buy is visible and claim hidden at first, as for a card not yet bought. UpdateCard then
    // shows exactly one of the two by the saved status.
    return Card(CardHeader(title, tone).Localized(name, LanguageCategory::GameFeatures),
                Row({.gap = 16}, Reward("Now", "card_now", card.purchaseReward),
                    Reward("Every day", "card_daily", card.dailyReward),
                    Column({.gap = 2, .align = UiAlign::Start}, Caption().Named("TxtPatrol").Into(card.txtPatrol),
                           Caption().Named("TxtQuickPatrol").Into(card.txtQuickPatrol),
                           Caption().Named("TxtStamina").Into(card.txtStamina).Hidden(!super),
                           Caption().Named("TxtChest").Into(card.txtChest).Hidden(!super))
                        .Grow()),
                Row({.gap = 12}, Text().Named("TxtStatus").Into(card.txtStatus).Grow(),
                    Button("BtnBuy", Tone::Confirm, Text("$0.99").Named("TxtPrice").Into(card.txtPrice))
                        .Size(180, 72)
                        .OnTap(popup, buy)
                        .Into(card.btnBuy),
                    Button("BtnClaim", "Claim", Tone::Reward)
                        .Localized("claim", LanguageCategory::Common)
                        .Size(180, 72)
                        .OnTap(popup, claim)
                        .Into(card.btnClaim)
                        .Hidden()))
        .Named(name);
}

void BuildPopupMonthlyCard(PopupMonthlyCard& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Monthly cards", Tone::Magic).Localized("monthly_cards", LanguageCategory::MonthlyCard),
           CloseButton().OnTap(popup, &PopupMonthlyCard::Hide),
           CardOf(popup, MonthlyCardType::MonthlyCard, "Monthly Card", Tone::Info,
                  &PopupMonthlyCard::OnClickBuyMonthlyCard, &PopupMonthlyCard::OnClickClaimDailyReward_MonthlyCard),
           CardOf(popup, MonthlyCardType::SuperMonthlyCard, "Super Monthly Card", Tone::Magic,
                  &PopupMonthlyCard::OnClickBuySuperMonthCard,
                  &PopupMonthlyCard::OnClickClaimDailyReward_SuperMonthlyCard));
    // Matches the order handed to Dialog above, so the two have to change together.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupMonthlyCard::kTemplate, BuildPopupMonthlyCard);
