/*
 * Sells the gold that an action lacks, choosing one of two layouts each time the popup opens. Fill
 * stores the need and the callback, then tries the advert layout and falls back to the ruby layout
 * when the switch is off or the need is too large. A click sends the stored amounts to the rules,
 * and a successful answer of either kind ends in OnBought, which reveals the reward, closes the
 * popup and runs the callback last. Going to the shop runs the callback straight from the click.
 */
#include "home/topup/popup_buy_gold.h"

#include <cmath>

#include "analytics/ads/tk_ad_utils.h"
#include "data/catalogue/loot/db_gacha_box.h"
#include "data/catalogue/loot/loot_tables.h"
#include "data/patrol/patrol.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/text/formulas.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/simple_log.h"
#include "foundation/util/string_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/reward_shower.h"
#include "rules/facade/rewards.h"
#include "shop/popups/shop_popups.h"

namespace {

// Floor for a ruby price, so a tiny need still costs something after the division is cut to a
// whole number.
constexpr int kFewestRubies = 5;
constexpr int kPackGoldWithoutTable = 2000;
constexpr int kPackPriceWithoutRow = 160;

std::string ShopText(std::string_view key, std::string_view fallback) {
    return StringUtils::ToUpper(LanguageUtils::GetLocalizeString(key, fallback, LanguageCategory::Shop));
}

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

int PlayerLevel() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    return game ? game->level : 1;
}

}  // namespace

void PopupBuyGold::Show(int goldNeed, Action<BuyGoldResult> callback) {
    getInstance().Fill(goldNeed, std::move(callback));
}

// The need is stored before an offer is chosen, because TryAdOffer and ShowRubyOffer both read
// gold_need. With the remote switch below 1, TryAdOffer is not called at all and the ruby layout
// sets up the buttons by itself.
void PopupBuyGold::Fill(int goldNeed, Action<BuyGoldResult> callback) {
    _callback = std::move(callback);
    gold_need = goldNeed;
    if (txtGold) txtGold->SetText(std::to_string(goldNeed));
    if (m_ItemReward) m_ItemReward->SetData(ItemRewardData(RewardType::gold, goldNeed));
    const bool adOffer = MyFirebase::GetRemoteConfigInt("popup_buy_gold_status", 0) >= 1 && TryAdOffer();
    if (!adOffer) ShowRubyOffer();
    TKGameLog::LogEvent(TKGameLogCode::show_buy_gold);
    SingletonPopup::Show();
}

// The cap is a remote formula of the player's level, cut to a whole number. With the default
// formula, level 30 gives 600, so a need of 600 still gets the advert and 601 does not. On false
// the advert and shop buttons are left as they were, and ShowRubyOffer must follow to set them.
bool PopupBuyGold::TryAdOffer() {
    const int cap =
        static_cast<int>(MyUtils::ParseConfigFunc("max_gold_ads", "player_level*20", {"player_level"})(PlayerLevel()));
    SimpleLog::Log("Buy gold", gold_need, cap);
    ShowIf(btnRuby, false);
    if (cap < gold_need) return false;
    ShowIf(btnAds, true);
    ShowIf(btnShop, true);
    if (txtDesc) txtDesc->SetText(ShopText("do_you_want_watch_ad", "Watch an ad for the gold?"));
    return true;
}

// With both fallbacks, a pack of 2000 at 160 rubies and a patrol of 500 an hour, a ruby is worth
// 2000 * 500 / 1000 / 160 = 6.25 gold. A need of 1000 then costs 160 rubies, while a need of 20
// comes to 3 and is raised to 5.
std::optional<int> PopupBuyGold::RubiesFor(int goldNeed) {
    const std::vector<Shared<DBGachaBox>> pack = DBHelper::GetListGachaBox("ShopGold1");
    const int packGold = pack.empty() || !pack.front() ? kPackGoldWithoutTable : pack.front()->min;
    const int hourlyPatrolGold = DBHelper::GetGoldPatrolHourly();
    const Shared<DBShopItem> row = DBHelper::GetShopByNameCode("Gold1");
    // A negative price counts as a missing row and takes the fallback. A price of 0 is kept, and
    // the division below then gives infinity or NaN, which the finite check turns into no offer.
    const int price = row && row->data && row->data->price >= 0 ? row->data->price : kPackPriceWithoutRow;
    const float goldPerRuby =
        static_cast<float>(packGold) * static_cast<float>(hourlyPatrolGold) / 1000.0f / static_cast<float>(price);
    // A flat or falling patrol, or a free pack, gives no rate to sell gold at.
    if (!std::isfinite(goldPerRuby) || goldPerRuby <= 0) return std::nullopt;
    return std::max(kFewestRubies, static_cast<int>(static_cast<float>(goldNeed) / goldPerRuby));
}

void PopupBuyGold::ShowRubyOffer() {
    ShowIf(btnAds, false);
    const std::optional<int> rubies = RubiesFor(gold_need);
    // Without a rate the need becomes 0, but the ruby button is hidden and the shop button takes
    // its place.
    ruby_need = rubies.value_or(0);
    ShowIf(btnRuby, rubies.has_value());
    ShowIf(btnShop, !rubies.has_value());
    if (txtRuby) txtRuby->SetText(std::to_string(ruby_need));
    if (txtDesc) txtDesc->SetText(ShopText("do_you_want_buy", "Do you want to buy?"));
}

void PopupBuyGold::ClickRuby() {
    const Shared<DBGameData> game = DBHelper::GetGameData();
    // A balance equal to the price is enough. The instant shop is given the whole price, not the
    // part that is missing.
    if (!game || game->ruby < ruby_need) return PopupShopInstant::Show(ruby_need, "PopupBuyGold");
    APIHelper::BuyGoldRubyPopup(ruby_need, gold_need, [](bool success, int, const BuyGoldPopupResponse& response) {
        if (success) OnBought(response.data, BuyGoldResult::Ruby);
    });
}

// The gold is requested only once the advert reports that it was watched. The answer's lambda
// captures nothing and calls a static method, so it does not hold on to this popup.
void PopupBuyGold::ClickAd() {
    TKGameLog::LogEvent(TKGameLogCode::click_ads_buy_gold);
    TKAdUtils::ShowRewardedVideo("more_gold", Bind(this, [this](bool watched) {
                                     if (!watched) return;
                                     APIHelper::BuyGoldAdPopup(
                                         gold_need, [](bool success, int, const BuyGoldPopupResponse& response) {
                                             if (success) OnBought(response.data, BuyGoldResult::Ads);
                                         });
                                 }));
}

Task<> PopupBuyGold::OnBought(Shared<BaseRewardData> reward, BuyGoldResult result) {
    PopupBuyGold& popup = getInstance();
    // The amounts and the callback are copied before the reveal is awaited, since the popup is a
    // shared instance that may be filled again or removed in the meantime.
    const int gold = popup.gold_need, rubies = popup.ruby_need;
    const Action<BuyGoldResult> callback = popup._callback;
    popup.Hide();
    co_await RewardShower(reward).ShowReward();
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    MessageBus::Post(GameEvent::EVENT_BUY_MORE_GOLD);
    // Looked up afresh after the wait, because the popup may be gone by now.
    if (const Ref<PopupBuyGold> shown = InstanceOf<PopupBuyGold>()) shown->RemovePopup();
    if (result == BuyGoldResult::Ruby) {
        TKGameLog::LogEvent(TKGameLogCode::click_ruby_buy_gold,
                            {{"ruby_need", std::to_string(rubies)}, {"gold_need", std::to_string(gold)}});
    } else {
        TKGameLog::LogEvent(TKGameLogCode::click_ads_buy_gold, {{"gold_need", std::to_string(gold)}});
    }
    CallIfSet(callback, result);
}

void PopupBuyGold::ClickShop() {
    if (SceneHome* home = SceneHome::instance()) home->CheckShowShop(ShopCategory::Gold);
    // Runs before RemovePopup, as the callback is a member of the popup being removed.
    CallIfSet(_callback, BuyGoldResult::Shop);
    MessageBus::Post(GameEvent::EVENT_CLICK_SHOP_MORE_GOLD);
    RemovePopup();
}
