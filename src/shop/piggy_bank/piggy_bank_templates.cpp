// The piggy bank: its level in the heading, the pig over what it asks, the bar from the level's first rubies to its
// last with the rubies gathered above it, the keep time once full, the buy button and, for testers only, the controls
// that fill or empty the bank.

#include "engine/animation/rig.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/counting_label.h"
#include "shop/piggy_bank/popup_piggy_bank.h"

namespace {

using namespace kit;

View Gathered(PopupPiggyBank& popup) {
    return Stack(Counter(icons::kRuby, "0").Named("LbValue").With<CountingLabel>().Into(popup.m_LbValue),
                 Counter(icons::kCheck, "Full")
                     .Named("LbComplete")
                     .Localized("piggybank_full", LanguageCategory::PiggyBank)
                     .Into(popup.m_LbComplete)
                     .Hidden())
        .Named("CurrentPoint")
        .Into(popup.m_CurrentPointBubble);
}

View Progress(PopupPiggyBank& popup) {
    return Column({.gap = 6}, Gathered(popup), Bar(Tone::Reward, 0).Named("Progress").Into(popup.imgFill),
                  Row(Price(icons::kRuby, "0").Named("TxtMin").Into(popup.txtMin, "Label"), Spacer().Grow(),
                      Price(icons::kRuby, "0").Named("TxtMax").Into(popup.txtMax, "Label").Into(popup.m_GoalRuby)))
        .Width(440);
}

// The pig itself, which moves on the real clock so that it plays also over a paused screen.
View Pig(PopupPiggyBank& popup) {
    return Showcase({200, 200}, 72, 24).Named("Piggy").Do([&popup](Node& show) {
        Rig& pig = show.Child(0).AddChild("Rig").Add<Rig>("UI/PiggyBank");
        pig.m_Clock = Clock::Real;
        popup.m_PiggyAnim = pig;
    });
}

void BuildPopupPiggyBank(PopupPiggyBank& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 14},
           Heading("Piggy Bank", Tone::Reward).Named("TxtTitle").Into(popup.txtTitle),
           CloseButton().OnTap(popup, &PopupPiggyBank::ClickClose),
           Stack(Rays(200, palette::kGold.WithAlpha(0.3f)), Pig(popup)).Size(200),
           Paragraph().Named("TxtDesc").Into(popup.txtDesc).Width(440), Progress(popup),
           Counter(icons::kClock).Named("TxtTimer").Into(popup.txtTimer, "Label").Into(popup.m_Timer).Hidden(),
           Button("BtnBuy", Tone::Confirm, Title("$0.99").Named("TxtPrice").Into(popup.txtPrice))
               .Size(280, 96)
               .OnTap(popup, &PopupPiggyBank::ClickBuy)
               .Into(popup.m_BtnBuy),
           Row({.gap = 12},
               SmallButton("BtnTestAdd", "+1 point", Tone::Info)
                   .Localized("piggybank_test_add", LanguageCategory::PiggyBank)
                   .OnTap(popup, &PopupPiggyBank::Test_AddPiggyBankPoint),
               SmallButton("BtnTestReset", "Reset", Tone::Danger)
                   .Localized("piggybank_test_reset", LanguageCategory::PiggyBank)
                   .OnTap(popup, &PopupPiggyBank::Test_ResetPiggyBankPoint))
               .Named("TestControls")
               .Into(popup.m_TestControls)
               .Hidden());
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupPiggyBank::kTemplate, BuildPopupPiggyBank);
