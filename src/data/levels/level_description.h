#pragma once

#include <stdexcept>
#include <string_view>

#include "data/catalogue/worlds/room_model.h"

// A level is written as a short text (assets/levels/, described in docs/content.md) that the build expands into the
// nested level JSON that a mission template carries.

// A description that cannot be expanded. The message starts with "file:line: ".
class LevelDescriptionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The level record that `description` describes; `fileName` names it in messages. Every round gets a boss wave
// and rising gem thresholds, and every group a formation.
RoomModel ExpandLevel(std::string_view description, std::string_view fileName);
