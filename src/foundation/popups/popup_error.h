#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiImage;
class UiLabel;

// An error with one or two buttons and, unless the caller forbids it, a close cross. Any of them removes it.
class PopupError : public SingletonPopup<PopupError> {
public:
    static PopupError& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupError", "PopupError");
    }

    // The one button is the left one.
    static void Show(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle,
                     bool disableXClose = false);
    static void Show2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
                          std::string_view lbRight, Action<> onClickRight, bool disableXClose = false);
    // These switch the popup on without counting as shown.
    void ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle,
                     bool disableXClose);
    void ShowWith2Btns(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
                       std::string_view lbRight, Action<> onClickRight, bool disableXClose);
    using SingletonPopup::Show;

    void ClickLeft();
    void ClickRight();
    // The cross.
    void ClosePopup();

    Ref<UiLabel> m_LbMsg, m_LbTitle;
    Ref<UiButton> m_BtnRight, m_BtnLeft;
    Action<> m_OnClickRight, m_OnClickLeft;
    Ref<UiLabel> m_LbLeft, m_LbRight;
    Ref<Node> btnX;
    bool disableCloseX = false;
    // The left button's face: the main one alone, the way back beside a second.
    Ref<UiImage> m_LeftFace;

private:
    void Fill(std::string_view msg, std::string_view title, std::string_view lbLeft, Action<> onClickLeft,
              bool disableXClose);
};
