#pragma once

#include <string_view>

#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// The rules of a mode, as one text in a popup. Only its close button takes it away, and for good: the back key does
// nothing on it.
class PopupGuideText : public SingletonPopup<PopupGuideText> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/PopupGuideText";
    static PopupGuideText& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupGuideText"); }

    using SingletonPopup::Show;
    void Show(std::string_view text);
    void ClickClose() { RemovePopup(); }
    void OnBackPress() override {}

    Ref<UiLabel> m_Text;
};
