#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

class Stage;
namespace Ui {
class Shown;
}

// Whether `name` is the current scene or an active object. "Popup/BtnClose" is a BtnClose anywhere below a Popup.
bool IsPresent(std::string_view name);

// On the screen, the boxes of the pictures in the world, outside the UI, that show at or below a node of that name:
// switched on, not folded to nothing, and in the view.
std::vector<Rect> WorldPictureBoxes(std::string_view name);

// Where a tap reaches the control of that name; none when it is absent, covered or off screen. The first looks at the
// screen as it is, the second as `shown` saw it.
std::optional<Vec2> FindTapPoint(std::string_view name);
std::optional<Vec2> FindTapPoint(const Ui::Shown& shown, std::string_view name);

// Runs frames until the point that `find` gives has stood still for a frame, as a control sliding in comes to rest,
// for a second at most; the last point found, or none.
std::optional<Vec2> SettledPoint(Stage& stage, const std::function<std::optional<Vec2>()>& find);
