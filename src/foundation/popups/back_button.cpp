#include "foundation/popups/back_button.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_dropdown.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_keys.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/simple_log.h"

namespace Utils {

namespace {

// Offers the keys for the button when its canvas lies at the top order of the popup stack or above.
void OfferWhenOnTop(Component& key, Key first, Key second) {
    // The loading overlay and the loading screen hold the keys back as they hold taps: what waits under them for an
    // answer, or a scene being left, stays.
    if (!key.IsActive() || PopupLoading::getInstance().IsBlocking() || ScreenLoading::IsUp()) return;
    // An open drop-down list takes the back key for itself.
    if (UiDropdown::HoldsBackKey()) return;
    const Ref<UiButton> button = key.GetNode().Get<UiButton>();
    if (!button || !button->m_OnClick.HasListeners()) return;
    // A text made tappable has no picture of its own: its node then tells the canvas.
    const Ref<UiImage> image = key.GetNode().GetInChildren<UiImage>();
    const UiCanvas* canvas = UiCanvas::Of(image ? image->GetNode() : key.GetNode());
    if (!canvas || canvas->SortingOrder() < PopupManager::getInstance().GetLastSortingOrder()) return;
    UiKeys::Offer(first, second, key.GetNode(), [button] {
        if (button) CallFuncDelay::CallFunc(0.05f, true, Bind(&*button, &UiButton::Click));
    });
}

}  // namespace

void BackButton::OnStart() {
    SimpleLog::Log("BackPress: " + GetNode().Name());
}

void BackButton::Update() {
    OfferWhenOnTop(*this, Key::Escape, Key::Escape);
}

void EnterButton::Update() {
    OfferWhenOnTop(*this, Key::Enter, Key::Space);
}

}  // namespace Utils
