#pragma once

#include "foundation/singletons/singleton_popup.h"

class UiLabel;

// A one-line note, such as where a mail's link leads. A tap anywhere closes it.
class PopupSmallInfo : public SingletonPopup<PopupSmallInfo> {
public:
    static PopupSmallInfo& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Common/PopupSmallInfo", "PopupSmallInfo");
    }

    // Switches the popup on without counting as shown.
    void Show(std::string_view text);
    using SingletonPopup::Show;

    Ref<UiLabel> txtDesc;
};
