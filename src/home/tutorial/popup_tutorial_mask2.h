#pragma once

#include "engine/core/color.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiImage;

// The second look of a tutorial step: the screen dims, a glowing frame sits on the target, and only a tap on the
// frame goes through; a tap elsewhere reminds the player to follow the tutorial. Unless the step may be skipped, the
// skip button comes only after a while.
class PopupTutorialMask2 : public SingletonPopup<PopupTutorialMask2> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Tutorial/PopupTutorialMask2";
    static PopupTutorialMask2& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupTutorialMask2"); }

    using SingletonPopup::Show;
    // Shows the frame a fifth of a second later.
    void ShowDelay(const std::string& targetname, bool canSkip, bool isNewScene, const std::string& msg);
    void Show(const std::string& targetname, bool canSkip, bool isNewScene, const std::string& msg);
    // The frame over a target; a tap elsewhere shows outSideMsg.
    void Show(Node& obj, const std::string& outSideMsg);
    void ShowSkipButton();
    void OnClickOutSide();
    void OnButtonMaskClick();
    void NextAction();
    void Skip();

    void LateUpdate() override;

    Ref<Node> btnSkip, btnMask;
    Ref<UiImage> backGroundImage;
    // Weak: the mask never keeps the target alive.
    Ref<UiButton> button_reference;
    std::string m_ClickOutSideMsg;
    Color background_normal_color, background_skip_color;

private:
    void PlayFocus();

    uint64_t m_SkipTicket = 0;
};
