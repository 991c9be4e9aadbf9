/*
 * Runs the rating popup from unlit stars to its closing callback. ClickRate records the press
 * first, then branches on the star count to the feedback mail or the review routine. RemovePopup
 * is the shared way out, so the callback also runs when the player just closes the popup.
 */
#include "progression/rate/popup_rate.h"

#include "engine/async/waits.h"
#include "engine/core/services.h"
#include "foundation/popups/open_link.h"
#include "foundation/widgets/star.h"
#include "platform/in_app_review.h"
#include "progression/rate/rate_prompt.h"

namespace {

constexpr int kStars = 5;
// Lets the platform's review take the screen before the popup goes.
constexpr float kReviewCloseDelay = 0.25f;

}  // namespace

bool PopupRate::CheckShouldShow() {
    return RatePrompt::CheckShouldShow();
}

void PopupRate::ShowRate(Action<> onClose) {
    OnCloseAction = std::move(onClose);
    star->type = Star::StartType::BoolArray;
    star->values.assign(kStars, false);
    star->ChangeStar(star->values);
    Show();
}

void PopupRate::ClickRate() {
    RatePrompt::MarkRated();
    if (star->GetNumActive() < kStars) {
        OpenLink(RatePrompt::FeedbackMailAddress());
        return RemovePopup();
    }
    StartRoutine(ReviewFlow());
}

Routine PopupRate::ReviewFlow() {
    InAppReview& review = Services::Get<InAppReview>();
    // The launch is tried only if the request succeeded; a failure of either opens the store page.
    if (!review.RequestReviewFlow() || !review.LaunchReviewFlow()) {
        OpenStorePage();
        co_return;
    }
    co_await RealSeconds(kReviewCloseDelay);
    RemovePopup();
}

void PopupRate::OpenStorePage() {
    OpenLink(RatePrompt::StorePageAddress());
}

void PopupRate::RemovePopup() {
    // Taking the callback out first means that it runs once at most and no longer depends on the
    // popup's members.
    Action<> onClose = std::exchange(OnCloseAction, {});
    SingletonPopup::RemovePopup();
    CallIfSet(onClose);
}
