#pragma once

#include "engine/core/callback.h"
#include "foundation/popups/popup.h"

class UiButton;
class UiLabel;

// Asks before the player's data is deleted for good. One box at a time, kept across scenes; a second one made while
// another lives destroys itself.
class PopupClearData : public Popup {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupClearData";

    // The live box, or a new one from its template.
    static PopupClearData& getInstance();
    static void ShowClearPopup(Action<> onClickDelete, Action<> onClickClose, bool disableHide);
    static void HidePopup();

    void OnCreate() override;
    // Keeps the actions and the flag, and shows both buttons.
    void ShowPopup(Action<> onClickDelete, Action<> onClickClose, bool disableHide);
    // Each runs its action, when there is one, then hides the box unless disableHide.
    void OnClickDelete();
    void OnClickCancel();

    Ref<UiLabel> m_LbTitle, m_LbMsg;
    Ref<UiButton> m_BtnDelete, m_BtnCancel;
    Action<> m_OnClickDelete, m_OnClickClose;
    bool disableHide = false;

private:
    void Press(const Action<>& action);
};
