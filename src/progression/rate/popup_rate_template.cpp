// The rate prompt: a question, five stars to tap, and the rate button.

#include "foundation/kit/kit.h"
#include "foundation/popups/back_button.h"
#include "foundation/popups/popup_order.h"
#include "foundation/widgets/star.h"
#include "progression/rate/popup_rate.h"

using namespace kit;

namespace {

// Enlarges the whole star widget, its five stars together.
constexpr float kStarScale = 2.4f;

// popup.star has to be filled here, as ShowRate uses it without a check. The close button goes
// through HideRate, which does not mark the prompt as rated, while the rate button goes through
// ClickRate, which does.
void BuildPopupRate(PopupRate& popup) {
    Dialog(popup, {.order = static_cast<int>(PopupOrder::TransparentInfo), .gap = 18, .width = 560},
           Heading("Enjoying Gorvask?").Localized("rate_title", LanguageCategory::Common),
           CloseButton().OnTap(popup, &PopupRate::HideRate),
           Paragraph("Tap the stars to rate your adventure so far.").Localized("rate_desc", LanguageCategory::Common),
           View("Stars").With<Star>().Into(popup.star).Scale(kStarScale),
           Button("BtnRate", "Rate", Tone::Reward)
               .Localized("rate", LanguageCategory::Common)
               .OnTap(popup, &PopupRate::ClickRate)
               .With<Utils::EnterButton>());
    // Must name the same order as the Dialog options above.
    popup.GetNode().Add<PopupOrderController>(PopupOrder::TransparentInfo);
}

}  // namespace

GV_TEMPLATE(PopupRate::kTemplate, BuildPopupRate);
