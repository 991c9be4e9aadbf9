#pragma once

#include <string>

#include "engine/core/callback.h"
#include "rules/frame/responses.h"

namespace OfflineLogic {

// The player's new name, as the name rules leave it, once the backend has accepted it. The first change is free; later
// ones cost the configured rubies, and a short balance is refused before the backend is asked. The callback gets
// (success, error code, answer).
void CheckName(const std::string& token, const std::string& name, Action<bool, int, ChangeNameResponse> callback);

}  // namespace OfflineLogic
