#pragma once

#include <string>

#include "data/rewards/base_response.h"
#include "data/season_event/season_event_types.h"
#include "engine/core/shared.h"

struct DBSeasonEventItem;
struct DBSeasonEventShopItem;
struct OfferData;

// The answer to a spin of the wheel: what it gave, and which of the wheel's items it stopped on.
struct SeasonEventSpinResponse : BaseRewardResponse {
    std::string reward_id;
};
struct ClaimSeasonEventGift : BaseRewardResponse {};

// The season event's wheel, quests, spin chest, token and battle-ticket sales and coin exchange. The season screens
// check the daily limits, the tokens and the coins first; these check only the price and what is already claimed.
// Without a running event each but the gift is refused with code NONE and changes nothing.
namespace OfflineLogic {

// Grants the bundle at "season_gift_" + location, whether or not the event still runs, since it may have been paid
// for. Checks nothing.
::ClaimSeasonEventGift ClaimSeasonEventGift(const Shared<OfferData>& bundle, const std::string& location);

// One turn of the wheel for a token, or for an ad that was watched to the end. A wheel without a prize to draw
// refuses and keeps the token.
SeasonEventSpinResponse SpinSeasonEvent();
SeasonEventSpinResponse SpinSeasonEventByAd();
// The wheel's item by weight, or none.
Shared<DBSeasonEventItem> GetRandomSeasonEventSpinReward();

// The reward of the quest milestone `point`, when that milestone is above the one claimed last. Whether the progress
// has reached it is the quest screen's question.
BaseRewardResponse ClaimSeasonEventQuest(SeasonEventQuestType quest_type, int point);
// A roll of the spin chest, which a number of spins earns.
BaseRewardResponse ClaimSeasonEventChest();

// `price` is per token or ticket. A short balance is refused with EVENT_NOT_ENOUGH_RUBY.
BaseRewardResponse BuySeasonEventToken(int buyCount, int price);
// Leaves exactly `buyCount` battles for today, whatever was left before.
BaseRewardResponse BuySeasonEventBattleTicket(int buyCount, int price);

// Coins for the row's items, shown in the reward reveal, and the row's exchange counted in the same save. Too few coins
// are refused with EVENT_NOT_ENOUGH_EVENT_COIN; the row's limit is the caller's.
BaseRewardResponse ExchangeSeasonEventItem(const DBSeasonEventShopItem& item);
// Shows what an exchange gave, which the rewards' reveal registers before main, so that the rules draw nothing.
using ExchangeReveal = void (*)(Shared<BaseRewardData> reward);
void SetExchangeReveal(ExchangeReveal reveal);

}  // namespace OfflineLogic
