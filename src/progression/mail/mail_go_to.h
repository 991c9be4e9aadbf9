#pragma once

#include <string>

#include "engine/core/callback.h"

// A mail's way to a place in the game.
namespace MailUtils {

bool CanGoTo(const std::string& goTo);
// Goes there and then runs `hideMail`; a place not reached yet is explained instead.
void GoTo(const std::string& goTo, const Action<>& hideMail);

}  // namespace MailUtils
