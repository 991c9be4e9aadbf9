#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/reflect/enum.h"
#include "foundation/popups/popup.h"

class UiButton;
class UiLabel;

// The game's message box: a text under an optional title, with one middle button or a left and a right one, each with
// the caller's label and action. The back key presses the chosen button, and Enter or Space the one way on: the middle
// button, or the right one where the caller names it, as the quit question does. A press closes the box unless
// disableHide is set or the press itself brought up a new message; the box is destroyed once closed and built anew for
// the next.
class PopupMessage : public Popup {
public:
    GV_NESTED_ENUM(ButtonPosition, None, Left, Right, Middle);

    // The live box, one left in the scene, or a new one from its template.
    static PopupMessage& getInstance();

    static void Show(std::string_view msg, std::string_view title, std::string_view lbMiddle,
                     Action<> onClickMiddle = {}, bool disableHide = false);
    // The title is shown in capitals, and only when there is one.
    void ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle,
                     bool disableHide = false);
    static void Show2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft, std::string_view lbRight,
                          Action<> onClickRight, ButtonPosition backPressPosition = ButtonPosition::None,
                          bool disableHide = false);
    // The same, then the title's text as given; whether it shows is left as it was.
    static void Show2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
                          std::string_view lbRight, Action<> onClickRight,
                          ButtonPosition backPressPosition = ButtonPosition::None, bool disableHide = false);
    // Leaves the title alone.
    void ShowWith2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft, std::string_view lbRight,
                       Action<> onClickRight, ButtonPosition backPressPosition = ButtonPosition::None,
                       bool disableHide = false);
    // The pop-in alone, with the texts and buttons as they are.
    void Show() override;
    // Shrinks the box away, if there is one.
    static void HidePopup();

    static void ShowNoInternet();
    // The home scene's back action: cancel or quit the game.
    static void ShowQuitGame();

    void OnCreate() override;
    void OnClickLeft() { Press(m_OnClickLeft); }
    void OnClickMiddle() { Press(m_OnClickMiddle); }
    void OnClickRight() { Press(m_OnClickRight); }
    // Presses the button of m_BackPressPosition, as a tap would.
    void OnBackPress() { PressAt(m_BackPressPosition); }
    void Update() override;

    ButtonPosition m_BackPressPosition = ButtonPosition::None;
    ButtonPosition m_EnterPosition = ButtonPosition::None;
    Ref<UiLabel> m_LbMsg, m_LbTitle;
    Ref<UiButton> m_BtnRight, m_BtnLeft, m_BtnMiddle;
    Ref<UiLabel> m_LbMiddle, m_LbLeft, m_LbRight;
    Action<> m_OnClickRight, m_OnClickLeft, m_OnClickMiddle;
    bool disableHide = false;
    // The ribbon that carries the title.
    Ref<Node> m_Heading;

private:
    void Press(const Action<>& action);
    void PressAt(ButtonPosition position);
    void ShowTwoButtons(bool two);

    // Counts the messages shown on this box, so that a press can tell whether its action brought up another.
    int m_Shown = 0;
};
