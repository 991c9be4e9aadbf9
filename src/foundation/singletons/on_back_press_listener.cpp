#include "foundation/singletons/on_back_press_listener.h"

#include "engine/input/input.h"

OnBackPressListener& OnBackPressListener::AddListenerForObject(Node& node, Action<> onBackPress) {
    OnBackPressListener& listener = node.GetOrAdd<OnBackPressListener>();
    listener.m_OnBackPress = std::move(onBackPress);
    return listener;
}

void OnBackPressListener::Update() {
    if (Input::BackReleased()) CallIfSet(m_OnBackPress);
}
