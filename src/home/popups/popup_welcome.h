#pragma once

#include "foundation/singletons/singleton_popup.h"

class AnimShowUI;

// A greeting on the very first arrival home, which goes by itself after five seconds, shrinking away. It is not counted
// with the home.
class PopupWelcome : public SingletonPopup<PopupWelcome> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupWelcome";
    static PopupWelcome& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupWelcome"); }

    void Show() override;
    void Hide() override;
    void OnHideFinish() { SingletonPopup::Hide(); }

    Ref<AnimShowUI> m_AnimShowUI;
};
