// The growth fund's popup and a rung of its ladder.

#include "engine/ui/ui_scroll.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "rewards/ladder/ladder_views.h"
#include "shop/growth_fund/popup_growth_fund.h"

using namespace kit;

namespace {

// Keeps the popup's captions in the GrowthFund language category, so a caller passes just the
// English text and its term.
View FundText(std::string_view text, std::string_view term) {
    return Text(text).Localized(term, LanguageCategory::GrowthFund);
}

// The head of a paid track. The buy button and the "owned" text share one stack, and the text
// starts hidden; UpdateGFStatus later shows one or the other, depending on whether the fund is
// bought. The three refs and the tap handler must belong to the same fund.
View FundCaption(std::string_view name, std::string_view term, std::string_view button, std::string_view owned,
                 std::string_view ownedTerm, Ref<Node>& buy, Ref<UiLabel>& price, Ref<Node>& title,
                 PopupGrowthFund& popup, void (PopupGrowthFund::*tap)()) {
    // The price here only holds the place until Show writes the real label through the ref.
    return Column({.gap = 4}, FundText(name, term).FontSize(font::kSmall),
                  Stack(Button(button, Tone::Reward, Text("$4.99").Into(price)).Width(130).OnTap(popup, tap).Into(buy),
                        FundText(owned, ownedTerm).FontSize(font::kSmall).Wrapped().Hidden().Into(title)));
}

// The captions stand in the order Free, Fund, Grand Fund, the same order in which a rung numbers
// its tracks, so keep the two in step. No rungs are built here: InitPopup adds them to the holder,
// beside the progress bar.
void BuildPopupGrowthFund(PopupGrowthFund& popup) {
    Dialog(
        popup, {.order = static_cast<int>(PopupOrder::Transparent), .gap = 10},
        Heading("Growth Fund").Localized("growth_fund_title", LanguageCategory::GrowthFund),
        CloseButton().OnTap(popup, &PopupGrowthFund::Hide),
        Paragraph("Grow your account level and collect a reward at every step.")
            .Localized("growth_fund_desc", LanguageCategory::GrowthFund),
        LadderViews::Captions(
            {Column({.gap = 4}, FundText("Free", "growth_fund_free").FontSize(font::kSmall), Icon(icons::kGift, 56)),
             FundCaption("Fund", "growth_fund_1", "BtnBuyFund1", "Fund owned", "growth_fund_1_owned", popup.btnBuyFund1,
                         popup.txtPrice1, popup.txtFund1Title, popup, &PopupGrowthFund::OnClickPurchaseFund1),
             FundCaption("Grand Fund", "growth_fund_2", "BtnBuyFund2", "Grand Fund owned", "growth_fund_2_owned",
                         popup.btnBuyFund2, popup.txtPrice2, popup.txtFund2Title, popup,
                         &PopupGrowthFund::OnClickPurchaseFund2)}),
        LadderViews::Rungs(popup.m_ScrollRect, popup.holder, popup.bpProgressBar, 640));
    popup.GetNode().Add<PopupOrderController>(PopupOrder::Transparent);
}
GV_TEMPLATE(PopupGrowthFund::kTemplate, BuildPopupGrowthFund);

void BuildGrowthFundRewardItem(GrowthFundRewardItem& item) {
    Compose(item, LadderViews::Rung(item, "GrowthFundRewardItem"));
}
// Registered apart from the popup because InitPopup loads it as a prefab and makes one instance
// for each fund row.
GV_TEMPLATE(GrowthFundRewardItem::kTemplate, BuildGrowthFundRewardItem);

}  // namespace
