#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiButton;
class UiLabel;

// A short text that pops up over everything, stays a while and fades, without blocking a touch. Each toast destroys
// itself once faded, and the next request builds a new one. Its tweens run on the real clock. One shown as a control
// is pressed stands beside that control, where the player looks; any other, low in the middle of the screen.
class Toast : public Component {
public:
    static Toast& getInstance();
    // A further toast that is not the instance: while another is, it destroys itself.
    static Toast& newInstance();

    // Lasts `duration` + 0.2 s. A second one on a live toast replaces the text and ends with the first.
    void showToast(std::string_view text, float duration);
    static void ShowComingSoon();
    static void ShowNoInternet(std::string_view name_code);
    static void ShowNoAdAvailable(std::string_view name_code);
    // Switches it off at once; it is still destroyed when its fade would have ended.
    void forceHideToast();

    void OnCreate() override;

    // The panel that holds the text, which the pop-in scales.
    Ref<Node> mainTextHolder;
    Ref<UiLabel> txt;
    Color currentColor;

private:
    void PlaceBeside(const Ref<UiButton>& pressed);

    Vec2 m_RestScale{1, 1};
};
