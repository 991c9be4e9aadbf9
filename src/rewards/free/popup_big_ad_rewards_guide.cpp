/*
 * Fills a scroll list with one row per step of the big reward, where each row draws its chest and
 * its goal or hides itself.
 */
#include "rewards/free/popup_big_ad_rewards_guide.h"

#include "data/ad_rewards/db_ad_rewards.h"
#include "data/rewards/offer_data.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "rewards/reveal/gacha_box_item.h"
#include "rules/claims/ad_rewards_manager.h"

void BigRewardGuideItem::SetData(const Shared<DBAdRewardsBig>& row) {
    m_RewardData = row;
    if (!row->box.empty()) {
        m_GachaBoxItem->ShowGachaBox(row->box);
        const Shared<OfferData>& preview = m_GachaBoxItem->Preview();
        // A row without a preview is still shown; only a preview that is there and holds no items
        // hides it, as an empty box name does.
        if (!preview || preview->CountItems() > 0) {
            const std::string goal = LanguageUtils::GetLocalizeString("ad_rewards_big_goal", "Watch {x} ads today",
                                                                      LanguageCategory::AdRewards);
            m_ObjectiveText->SetText(StringUtils::Replace(goal, "{x}", std::to_string(row->goal)));
            return;
        }
    }
    SetActive(false);
}

void PopupBigAdRewardsGuide::Show() {
    SingletonPopup::Show();
    // The rows are built on the first show and reused afterwards, since building them again would
    // add every step twice.
    if (first_load) return;
    first_load = true;
    for (const Shared<DBAdRewardsBig>& row : AdRewardsManager::getInstance().GetDBAdRewardsBig())
        m_RewardGuideItemPref.Instantiate({.parent = &*m_ScrollItemContainer}).SetData(row);
}
