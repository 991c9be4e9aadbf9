#pragma once

#include <string>

#include "rules/frame/responses.h"

struct DBAdRewards;
struct DBMail;
struct OfferData;

// Rewards handed out for an ad, a mail, an interstitial, a free chest, or a little gold bought on the spot.
namespace OfflineLogic {

// Shows the ad and answers at once with nothing granted; the grant follows only when the ad is watched to its end,
// and the caller sees it in the saved game and the currency header. The rung pays as the ladder's claim does.
BaseRewardResponse ClaimAdRewards(const DBAdRewards& row);
WatchAdRewardResponse WatchAdReward(const std::string& location, const Shared<OfferData>& bundle);
WatchAdsRubyResponse WatchAdsRuby(int ruby);
BuyGoldPopupResponse BuyGoldRubyPopup(int rubyPrice, int gold);
BuyGoldPopupResponse BuyGoldAdPopup(int gold);

BaseRewardResponse ReceiveInterReward(const Shared<OfferData>& bundle, const std::string& location);
// Rolls the loot table `boxId`.
BaseRewardResponse GetRewardGacha(const std::string& boxId, const std::string& location);
// A loot table when one has that name, else a reward text.
BaseRewardResponse GetEndlessRewardString(const std::string& reward, const std::string& location);
V2_MailReceiveRewardResponse ReceiveMailReward(const DBMail& mail);

}  // namespace OfflineLogic
