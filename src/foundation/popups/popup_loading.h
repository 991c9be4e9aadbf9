#pragma once

#include <string>

#include "engine/scene/component.h"

class UiLabel;

// The loading overlay: it blocks the screen at once and shows its spinner only after half a second, so that a quick
// answer never flashes it. Kept across scenes.
class PopupLoading : public Component {
public:
    static PopupLoading& getInstance();

    static void Show(std::string_view msg = "Loading") { getInstance().ShowWithMsg(msg); }
    static void Hide() { getInstance().HidePopup(); }
    // A pending hide is called off.
    void ShowWithMsg(std::string_view msg);
    // Lets the screen go 0.2 s later, unless another show comes first.
    void HidePopup();
    // Shows, then hides after `hideDelay` real seconds.
    void ShowWithDelay(std::string_view msg, float hideDelay);
    bool IsBlocking() const;

    void OnCreate() override;

    Ref<UiLabel> m_LbMsg;
    // The spinner and its text.
    Ref<Node> m_Root;
    // The clear layer that stops the pointer.
    Ref<Node> bgTransparent;

private:
    Routine ShowLoadingFX();
    Routine HideLater(float delay);

    RoutineHandle showLoadingFXTask;
    RoutineHandle hideTask;
};
