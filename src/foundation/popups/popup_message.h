#pragma once

#include <string>

#include "engine/core/callback.h"

// The game's one message box.
class PopupMessage {
public:
    // TODO(foundation): show the box.
    static void Show(const std::string& /*msg*/, const std::string& /*title*/, const std::string& /*lbMiddle*/,
                     Action<> /*onClickMiddle*/ = {}, bool /*disableHide*/ = false) {}
};
