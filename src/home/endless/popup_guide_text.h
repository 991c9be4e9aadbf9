#pragma once

#include <string_view>

#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// The rules of a mode, as one text in a popup.
class PopupGuideText : public SingletonPopup<PopupGuideText> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupGuideText";
    static PopupGuideText& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupGuideText"); }

    using SingletonPopup::Show;
    void Show(std::string_view text);
    void ClickClose() { Hide(); }

    Ref<UiLabel> m_Text;
};
