#include "rewards/reveal/gacha_box_item.h"

#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/util/simple_log.h"
#include "rewards/icons/item_reward.h"
#include "rewards/loot/gacha_manager.h"
#include "rewards/loot/reward_words.h"
#include "rewards/reveal/offer_mgr.h"

void GachaBoxItem::OnStart() {
    if (!gachaBoxId.empty()) ShowGachaBox(gachaBoxId);
}

void GachaBoxItem::ShowGachaBox(const std::string& boxId) {
    m_BoxId = boxId;
    m_Rows = DBHelper::GetListGachaBox(boxId);
    const bool pictured = std::ranges::any_of(m_Rows, [](const Shared<DBGachaBox>& row) { return !row->icon.empty(); });
    if (pictured) {
        m_Bundle = nullptr;
        layoutHolder->SetActive(false);
        return;
    }
    layoutHolder->SetActive(true);
    m_Bundle = GachaManager::OpenGachaBox(boxId, 1, 0, nullptr, 1);
    OfferMgr::Show(m_Bundle, *layoutHolder, false, Bind(this, &GachaBoxItem::ClickItemAction));
}

void GachaBoxItem::ShowOfferData(const Shared<OfferData>& bundle) {
    layoutHolder->SetActive(true);
    OfferMgr::Show(bundle, *layoutHolder, false, Bind(this, &GachaBoxItem::ClickItemAction));
}

void GachaBoxItem::ShowRewardString(const std::string& rewardText) {
    if (rewardText.empty()) return;
    if (!DBHelper::GetListGachaBox(rewardText).empty()) return ShowGachaBox(rewardText);
    ShowOfferData(GachaManager::GetBPOffer(rewardText));
}

void GachaBoxItem::ClickItemAction(ItemReward& icon) {
    SimpleLog::Log("Click item", icon.data.itemId);
    const std::string info = icon.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, icon.GetNode());
}
