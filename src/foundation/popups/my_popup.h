#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiButton;
class UiImage;
class UiLabel;

// A message box and a loading box in one, kept across scenes: a message with one or two buttons, or a turning spinner
// with a line of text that goes by itself after a while.
class MyPopup : public Component {
public:
    // The one in the loaded scenes, or a new one from its template.
    static MyPopup& getInstance();

    void OnCreate() override;
    void Update() override;

    void ShowPopupMsg(std::string_view title, std::string_view msg, Action<> onClickCenter);
    void ShowPopupMsg(std::string_view title, std::string_view msg, std::string_view left, Action<> onClickLeft,
                      std::string_view right, Action<> onClickRight);
    // Goes after `timeShow` scaled seconds when `autoHide` is set, else after 10.
    void ShowPopupLoading(std::string_view msg, bool autoHide, float timeShow);
    // The same with a spinner that stands still and fills as SetProgress says.
    void ShowPopupProgress(std::string_view msg, bool autoHide, float timeShow);
    void SetProgress(float percent);
    // A loading box for `timeShow` scaled seconds, then `onEndProgress` once.
    void ShowFakeProgress(std::string_view msg, float timeShow, bool autoHide, Action<> onEndProgress);
    void HidePopup();

    // The buttons click by their own sound. These leave the box open.
    void OnClickLeft();
    void OnClickRight();
    // Closes the box after its action.
    void OnClickCenter();

    Ref<UiButton> m_BtnLeft, m_BtnRight, m_BtnCenter;
    Ref<UiLabel> m_LbTitle, m_LbMsg, m_LbMsgLoading, m_LbBtnLeft, m_LbBtnRight, m_LbBtnCenter;
    // The message panel, the loading panel and the backdrop.
    Ref<UiImage> m_PopupMessage, m_PopupLoading, m_PopupBG;
    // Radially filled.
    Ref<UiImage> m_ImgLoading;
    float m_RotateSpeed = 90;
    bool m_RotateProgress = true;
    Action<> m_OnClickBtnLeft, m_OnClickBtnRight, m_OnClickBtnCenter, m_OnProgressSuccess;

private:
    void ResetPopup();
    void ShowMessage(std::string_view title, std::string_view msg);
    void ShowLoading(std::string_view msg, bool autoHide, float timeShow);
    void AnimShow();
    Routine FakeProgress(float timeShow, bool autoHide);
};
