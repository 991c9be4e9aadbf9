/*
 * Fills a line of the prize list from one band: a badge for its first rank, a second for its last,
 * and the reward icons. OfferMgr builds the icons in rewardHolder and their taps come back to
 * ClickItemAction.
 */
#include "home/league/endless_ranking_reward.h"

#include "data/endless/endless_reward.h"
#include "data/rewards/offer_data.h"
#include "foundation/popups/popup_tooltip.h"
#include "home/league/endless_rank_num_item.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"

void EndlessRankingReward::SetData(const Shared<DBEndlessReward>& endlessReward) {
    if (!endlessReward) return;
    dbEndlessReward = endlessReward;
    const DBEndlessReward& band = *endlessReward;
    if (numItem) {
        numItem->SetActive(true);
        numItem->SetRank(band.rank_min);
    }
    // A band from 1 to 1 shows one badge; one from 4 to 10 shows 4, the arrow and 10.
    const bool single = band.rank_min == band.rank_max;
    if (numItem2) numItem2->SetActive(!single);
    if (arrow) arrow->SetActive(!single);
    if (!single && numItem2) {
        // The last band's mark wins over rank_max, whose number is then not shown.
        band.data&& band.data->is_last_rank > 0 ? numItem2->SetInfiniteRank() : numItem2->SetRank(band.rank_max);
    }
    if (!rewardHolder) return;
    rewardHolder->SetActive(!band.rewards.empty());
    if (band.rewards.empty()) return;
    OfferMgr::ShowReturnList(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(band.rewards), *rewardHolder,
                             false, Bind(this, &EndlessRankingReward::ClickItemAction));
}

void EndlessRankingReward::ClickItemAction(ItemReward& icon) {
    const std::string info = icon.GetInfo();
    // An icon without a text opens no tooltip.
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}
