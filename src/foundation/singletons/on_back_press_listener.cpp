#include "foundation/singletons/on_back_press_listener.h"

#include "engine/ui/ui_keys.h"
#include "foundation/loading/screen_loading.h"
#include "foundation/popups/popup_loading.h"

OnBackPressListener& OnBackPressListener::AddListenerForObject(Node& node, Action<> onBackPress) {
    OnBackPressListener& listener = node.GetOrAdd<OnBackPressListener>();
    listener.m_OnBackPress = std::move(onBackPress);
    return listener;
}

void OnBackPressListener::Update() {
    // Under the loading overlay and the loading screen the back key is held back, as a tap is: a run being left for
    // another scene must not pause on its way out.
    if (!m_OnBackPress || PopupLoading::getInstance().IsBlocking() || ScreenLoading::IsUp()) return;
    UiKeys::Offer(Key::Escape, GetNode(), Bind(this, [this] { CallIfSet(m_OnBackPress); }));
}
