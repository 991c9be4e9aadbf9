/*
 * Lists the season shop's items and exchanges the event's coins for them. The panel builds an item
 * for each shop row at its first showing and later just redraws them. A press is checked and
 * carried out by the item through OfflineLogic, and the result goes back to the panel, which
 * redraws all items because they draw on the same coins.
 */
#include "events/season/panels/season_event_exchange_panel.h"

#include <algorithm>

#include "data/rewards/item_reward_data_config.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/db_season_event_item.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_shop.h"
#include "engine/scene/message_bus.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/season_event/season_event_rules.h"

void SeasonEventExchangeItem::SetData(const Shared<DBSeasonEventShopItem>& row) {
    m_ExchangeData = row;
    GetNode().SetName("Exchange_" + row->item_id);
    UpdateUI();
}

void SeasonEventExchangeItem::UpdateUI() {
    if (!m_ExchangeData) return;
    const DBSeasonEventShopItem& row = *m_ExchangeData;
    // With max_buy 5 and 3 exchanges made, 2 are left and the label reads 2/5. At 5 made, the item
    // is switched off and the rest of the drawing is skipped.
    const int left = row.max_buy - DBHelper::GetSeasonEventExchangeCount(row.item_id);
    m_ChanceRemain = std::max(0, left);
    GetNode().SetActive(left >= 1);
    if (left < 1) return;
    OfferMgr::Show(ItemRewardDataConfig::ConvertListRewardConfigToOfferData(row.item_data), *m_RewardHolder, false, {});
    m_LbPrice->SetText(std::to_string(row.price));
    m_LbChanceRemain->SetText(std::to_string(m_ChanceRemain) + "/" + std::to_string(row.max_buy));
    // The button depends on the shared coins, so an exchange of one item can disable the buttons
    // of others.
    m_BtnExchange->SetInteractable(DBHelper::GetSeasonEventData()->season_event_coin >= row.price);
}

void SeasonEventExchangeItem::OnClickExchange() {
    bool success = false;
    // The limit is asked again here: a press that arrives after the last exchange buys nothing.
    if (m_ExchangeData && m_ChanceRemain > 0 &&
        DBHelper::GetSeasonEventData()->season_event_coin >= m_ExchangeData->price) {
        const BaseRewardResponse response = OfflineLogic::ExchangeSeasonEventItem(*m_ExchangeData);
        success = response.success == 1;
        if (success) {
            // The rule has counted the exchange, in the save that took the coins.
            MessageBus::Post(GameConstants::GameEvent::UPDATE_MONEY);
            // Brings m_ChanceRemain up to date, which the next press is tested against, before the
            // listeners hear of the result.
            UpdateUI();
        }
    }
    // Listeners are told of a refused press too, with success false.
    for (const auto& result : m_OnClickExchangeResult) CallIfSet(result, *this, success);
}

void SeasonEventExchangePanel::Show() {
    GetNode().SetActive(true);
    if (!first_load) return UpdateUI();
    // The shop's rows are read this once; later showings redraw the items already made.
    first_load = false;
    for (const auto& item : m_ListItems)
        if (item) item->GetNode().Destroy();
    m_ListItems.clear();
    const Prefab<SeasonEventExchangeItem> prefab =
        Prefab<SeasonEventExchangeItem>::Load(SeasonEventExchangeItem::kTemplate);
    for (const auto& row : SeasonEventManager::getInstance().m_ListExchangeItems) {
        SeasonEventExchangeItem& item = prefab.Instantiate({.parent = &*m_ItemsHolder});
        item.SetData(row);
        item.GetNode().SetLocalScale({0, 0});
        Tweens::Scale(item.GetNode(), 1, 0.1f).InRealTime();
        item.m_OnClickExchangeResult.push_back(Bind(this, &SeasonEventExchangePanel::OnExchangeResult));
        m_ListItems.emplace_back(item);
    }
}

void SeasonEventExchangePanel::UpdateUI() {
    for (const auto& item : m_ListItems) item->UpdateUI();
}

// The item has redrawn itself by now; this is for the others, whose buttons may no longer be
// affordable. A failed press changes nothing to redraw.
void SeasonEventExchangePanel::OnExchangeResult(SeasonEventExchangeItem&, bool success) {
    if (success) UpdateUI();
}
