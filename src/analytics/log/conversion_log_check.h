#pragma once

#include "foundation/log/log_params.h"

// Turns the second, third or fourth time that a player pays for something into an event of its own: "revive_gem_x3".
namespace ConversionLogCheck {

// Counts a watched event on this device and gives its new count; 0 for any other event.
int CheckCount(std::string_view eventName);
void CheckEvent(std::string_view eventName, const LogParams& parameters);

}  // namespace ConversionLogCheck
