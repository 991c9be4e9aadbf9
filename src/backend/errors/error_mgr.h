#pragma once

#include <string>

#include "data/rewards/base_response.h"
#include "engine/core/callback.h"

// What the player chose in the gold top-up (home/topup/).
enum class BuyGoldResult;

// Tells the player why something failed: the code's message, or the top-up popup for missing gold, rubies or runes.
// Only the last error shown keeps its follow-up.
namespace ErrorMgr {

// The code's text, or its number where there is none. Remembers the code.
std::string getErrorCodeString(int error_code);

// A missing record is shown as code -1. `callback` runs after OK, or after a ruby top-up; the gold top-up reports the
// player's choice to `buyGoldCallback`.
void ShowError(const BaseResponse* response, Action<> callback = {}, Action<BuyGoldResult> buyGoldCallback = {},
               bool isIngame = false);
inline void ShowError(const Shared<BaseResponse>& response, Action<> callback = {},
                      Action<BuyGoldResult> buyGoldCallback = {}, bool isIngame = false) {
    ShowError(response.Get(), std::move(callback), std::move(buyGoldCallback), isIngame);
}
// The message alone. Its OK is ClickOk, and the follow-up is left as the last ShowError set it.
void ShowErrorCode(int error_code);
// Exit and retry, except for a code that signs the player out, whose OK runs nothing.
void ShowWithRetry(const BaseResponse* response, Action<> retryCallBack, Action<> okCallBack);

bool ShouldBuyGold(int error_code);
bool ShouldBuyRuby(int error_code);
bool ErrorNotEnoughResource(RewardType resourceType, int error_code);
bool ShouldLogout(int error_code);

// What the OK of these messages does: the last ShowError's follow-up, once, unless its code signs the player out.
void ClickOk();

}  // namespace ErrorMgr
