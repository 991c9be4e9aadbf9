#pragma once

#include <string>

#include "engine/core/callback.h"

// One entry of the home header's stack of titles: what it says, and what its back button does.
struct HeaderTitleModel {
    HeaderTitleModel(std::string title, Action<> actionClick)
        : m_Title(std::move(title)), m_ActionClick(std::move(actionClick)) {}

    std::string m_Title;
    Action<> m_ActionClick;
};
