#pragma once

#include "data/rewards/base_response.h"

// What an ended season leaves the player: its progress cleared, and each token still held paid back in gold.
namespace OfflineLogic {

// Refused with code NONE while the season has not ended. Clears the tokens, the defense wins and the stars, and pays
// 1000 gold per token, in one save.
BaseResponse RefundSeasonEventEnd();

}  // namespace OfflineLogic
