#pragma once

#include <string>

#include "engine/core/callback.h"

// Offers a newer version of the app. A press does not close it.
class PopupUpdate {
public:
    // TODO(foundation): show and hide the box.
    static void Show(const std::string& /*msg*/, const std::string& /*title*/, const std::string& /*lbMiddle*/,
                     Action<> /*onClickMiddle*/) {}
    static void Show2Btns(const std::string& /*msg*/, const std::string& /*lbLeft*/, Action<> /*onClickLeft*/,
                          const std::string& /*lbRight*/, Action<> /*onClickRight*/) {}
    static void HidePopup() {}
};
