#pragma once

#include "backend/records/account_answers.h"
#include "data/rewards/base_response.h"
#include "data/rewards/base_reward_data.h"

struct DBGameData;

// The answers of the rules engine that carry more than a bare result. Those whose data is a plain receipt are
// receipts under another name, so that each claim answers with its own kind.
struct ClaimBPTaskResponse : BaseRewardResponse {};
struct BuyGoldPopupResponse : BaseRewardResponse {};
struct ClaimDailyGiftResponse : BaseRewardResponse {};
struct ClaimDailyRewardResponse : BaseRewardResponse {};
struct ClaimDailyRewardChestResponse : BaseRewardResponse {};
struct WatchAdsRubyResponse : BaseRewardResponse {};

// Receipts copied from a grant for the answers of the mail, the watched ad and the gift code.
struct MailRewardData : BaseRewardData {};
struct WatchAdRewardData : BaseRewardData {};
struct RedeemGiftCodeData : BaseRewardData {};

using V2_MailReceiveRewardResponse = DataResponse<MailRewardData>;
using WatchAdRewardResponse = DataResponse<WatchAdRewardData>;
using RedeemGiftCodeResponse = DataResponse<RedeemGiftCodeData>;

struct UsingReviveData {
    Shared<DBGameData> game_data;
};
using UsingReviveResponse = DataResponse<UsingReviveData>;

// Copies a receipt into one of the answers' own receipts.
template <class Data>
Shared<Data> CopyReceipt(const Shared<BaseRewardData>& reward) {
    auto data = MakeShared<Data>();
    if (reward) data->ImportFrom(*reward);
    return data;
}
