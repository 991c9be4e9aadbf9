#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiImage;

// The base of dialog boxes that pop in with a bounce over a darkening backdrop and shrink away, destroying their own
// node once gone. Its tweens run on the real clock. A show during the shrink calls the close off, so that a box that
// its owner reaches again in that moment stays.
class Popup : public Component {
public:
    void OnCreate() override;
    // Every button of the box clicks.
    void OnStart() override;

    virtual void Show();
    virtual void Hide();
    // Between a Hide and the end of the node.
    bool IsClosing() const { return static_cast<bool>(m_Closing); }
    // Shrunk away: the node goes at the end of the frame, and nothing should be shown on it.
    bool IsGone() const { return m_Gone; }

    // The box, which the animations scale.
    Ref<UiImage> popup;
    // The backdrop over the whole screen, which they fade.
    Ref<UiImage> popupBG;

private:
    void StopClosing();

    std::optional<Color> m_Dim;
    Tween m_Closing;
    Tween m_Undimming;
    bool m_Gone = false;
};
