#pragma once

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiLabel;

// Offers a newer version of the app, with one button or two. A press does not close it: the caller hides it.
class PopupUpdate : public SingletonPopup<PopupUpdate> {
public:
    static PopupUpdate& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupUpdate", "PopupUpdate");
    }

    static void Show(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle);
    static void Show2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft, std::string_view lbRight,
                          Action<> onClickRight);
    static void HidePopup();
    // The title shows in capitals, and only when there is one.
    void ShowWithMsg(std::string_view msg, std::string_view title, std::string_view lbMiddle, Action<> onClickMiddle);
    // Leaves the title as it was.
    void ShowWith2Btns(std::string_view msg, std::string_view lbLeft, Action<> onClickLeft, std::string_view lbRight,
                       Action<> onClickRight);
    using SingletonPopup::Show;

    void OnClickLeft() { CallIfSet(m_OnClickLeft); }
    void OnClickRight() { CallIfSet(m_OnClickRight); }
    void OnClickMiddle() { CallIfSet(m_OnClickMiddle); }

    Ref<UiLabel> m_LbMsg, m_LbTitle;
    Ref<UiButton> m_BtnRight, m_BtnLeft, m_BtnMiddle;
    Ref<UiLabel> m_LbLeft, m_LbRight, m_LbMiddle;
    Action<> m_OnClickRight, m_OnClickLeft, m_OnClickMiddle;
    // The ribbon that carries the title.
    Ref<Node> m_Heading;
};
