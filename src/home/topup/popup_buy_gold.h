#pragma once

#include <optional>

#include "engine/async/task.h"
#include "engine/core/callback.h"
#include "foundation/popups/top_up.h"
#include "foundation/singletons/singleton_popup.h"

struct BaseRewardData;
class ItemReward;
class UiLabel;

// The gold that an action lacks: for an advert while the switch allows and the need is small enough, else for rubies
// at the shop's own rate, or a way to the gold shop.
class PopupBuyGold : public SingletonPopup<PopupBuyGold> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupBuyGold";
    static PopupBuyGold& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBuyGold"); }

    // The callback hears what the player chose; closing the popup tells it nothing.
    static void Show(int goldNeed, Action<BuyGoldResult> callback);
    using SingletonPopup::Show;

    // The rubies that buy `goldNeed` at the rate of the gold shop's first pack over the patrol's hourly gold, and at
    // least 5; none when that rate gives no gold for a ruby.
    static std::optional<int> RubiesFor(int goldNeed);

    // Closing it hands back to the action that ran short, so the home does not look for a popup of its own then.
    PopupBuyGold() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    void ClickShop();
    void ClickRuby();
    void ClickAd();

    Ref<UiLabel> txtGold, txtRuby, txtDesc;
    Ref<Node> btnRuby, btnAds, btnShop;
    Ref<ItemReward> m_ItemReward;
    int gold_need = 0;
    int ruby_need = 0;
    Action<BuyGoldResult> _callback;

private:
    void Fill(int goldNeed, Action<BuyGoldResult> callback);
    bool TryAdOffer();
    void ShowRubyOffer();
    static Task<> OnBought(Shared<BaseRewardData> reward, BuyGoldResult result);
};
