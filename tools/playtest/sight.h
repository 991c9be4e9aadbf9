#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"

// Whether `name` is the current scene or an active object. "Popup/BtnClose" is a BtnClose anywhere below a Popup.
bool IsPresent(std::string_view name);

// Where a tap reaches the control of that name; none when it is absent, covered or off screen.
std::optional<Vec2> FindTapPoint(std::string_view name);
