/*
 * Runs the merchant's popup: it builds one row for each good, takes payment for a tapped good
 * through OfflineLogic, and rebuilds or closes itself afterwards. A tap goes from the row's
 * ClickBuy to OnClickBuy and on to the BuyMerchantItem routine, and Reload then redraws the rows
 * and the ruby price. What has been bought is kept in isBought by item id, and both the rows and
 * the finish test read it. The goods in currentMerchantItems are not filled here and must be in
 * place before Show.
 */
#include "run/merchant/popup_black_market.h"

#include "analytics/log/run_log.h"
#include "backend/errors/error_mgr.h"
#include "data/catalogue/perks/perks.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/remote_config/my_firebase.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/run_flow/run_flow.h"
#include "run/merchant/merchant_item.h"
#include "shop/widgets/money_panel.h"

void PopupBlackMarket::OnCreate() {
    // A second merchant's popup gives way to the first.
    if (!ClaimInstance(*this)) return GetNode().Destroy();
    GetNode().KeepAcrossScenes();
}

void PopupBlackMarket::OnEnable() {
    PopupPerk::OnEnable();
    // Both events may follow a change of money made outside this popup, so they refresh the money
    // panel and the ruby price without rebuilding the rows.
    MessageBus::AddReceiver(this, GameEvent::EVENT_SHOP_CLOSE, &PopupBlackMarket::OnMoneyChanged);
    MessageBus::AddReceiver(this, GameEvent::EVENT_BUY_MORE_GOLD, &PopupBlackMarket::OnMoneyChanged);
}

void PopupBlackMarket::OnDisable() {
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_SHOP_CLOSE);
    MessageBus::RemoveReceiver(this, GameEvent::EVENT_BUY_MORE_GOLD);
    PopupPerk::OnDisable();
}

bool PopupBlackMarket::Show(const std::string& boxId, Action<> onShow, Action<> onHide,
                            Action<const Shared<PerkModel>&> onSelectPerk, Action<const PerkList&> onSelectAllPerk) {
    // When the base refuses to show, nothing below runs, so the box id and the purchases of the
    // previous showing stay as they were.
    if (!PopupPerk::Show(std::move(onShow), std::move(onHide), std::move(onSelectPerk), std::move(onSelectAllPerk)))
        return false;
    merchantBoxId = boxId;
    m_PopupName = "PopupBlackMarket";
    // Purchases last for one showing only, and this has to come before Reload, which draws each
    // row from the flags.
    isBought.clear();
    // The reroll holder shows unless the remote value is zero or less; without a remote value the
    // default of 1 shows it.
    if (showBtnHolder) showBtnHolder->SetActive(MyFirebase::GetRemoteConfigInt("merchant_reroll", 1) > 0);
    Reload();
    return true;
}

void PopupBlackMarket::ReRoll() {
    ++m_CountReRoll;
    UpdatePrice();
}

void PopupBlackMarket::LoadMerchant() {
    itemListHolder->DestroyChildren();
    for (const MerchantData& good : currentMerchantItems) {
        MerchantItem& row = prefab_MerchantItem.Instantiate({.parent = &*itemListHolder});
        // Named by its kind, as "GoodPerk", so that a row can be told from the others by name.
        row.GetNode().SetName("Good" + good.item_type);
        // Indexing the map adds a false entry for a good not seen before. Two goods with the same
        // id share one flag, so buying one marks both.
        row.SetData(good, m_PriceReduce, isBought[good.item_id]);
        row.ClickBuy = Bind(this, &PopupBlackMarket::OnClickBuy);
    }
}

void PopupBlackMarket::Reload() {
    LoadMerchant();
    OnMoneyChanged();
}

// A good bought with rubies leaves fewer for the reroll, whose label must say so.
void PopupBlackMarket::OnMoneyChanged() {
    if (moneyPanel) moneyPanel->UpdateUI();
    ShowRubyPrice();
}

bool PopupBlackMarket::IsFinishBuy() const {
    return std::ranges::all_of(currentMerchantItems, [this](const MerchantData& good) {
        // A const method cannot index the map, so it looks the id up, and an id without an entry
        // counts as not bought.
        const auto bought = isBought.find(good.item_id);
        return bought != isBought.end() && bought->second;
    });
}

void PopupBlackMarket::OnClickBuy(const MerchantData& merchantData) {
    StartRoutine(BuyMerchantItem(merchantData));
}

// The good is taken by value because the routine outlives the tap, and Reload destroys the rows
// while it is still running.
Routine PopupBlackMarket::BuyMerchantItem(MerchantData merchantData) {
    // A second tap on a good already paid for ends here, before any money is taken.
    if (isBought[merchantData.item_id]) co_return;
    const BaseRewardResponse response = OfflineLogic::BuyMerchant(merchantData);
    if (response.success != 1) {
        ErrorMgr::ShowError(&response, {}, {}, true);
        co_return;
    }
    // The flag is set before IsFinishBuy looks at it, or the last good would never count as the
    // finishing one.
    isBought[merchantData.item_id] = true;
    const bool finished = IsFinishBuy();
    TKGameLog::LogMerchantBuy(merchantData);
    // A perk goes to the same handler as a picked card, together with whether the merchant is
    // done. The rows are redrawn only while something is left to buy.
    if (merchantData.item_type == "Perk") {
        if (const Shared<PerkModel> perk = DBHelper::GetPerkModelByNameCode(merchantData.item_id))
            OnSelectPerk(perk, finished);
        if (!finished) Reload();
        co_return;
    }
    if (finished) {
        Hide();
    } else {
        Reload();
    }
    co_await RewardShower(response.data).ShowReward();
}
