#pragma once

#include <string>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class UiButton;
class UiLabel;
struct DBShopItem;

// Double speed for the rest of the run, unlocked by a rewarded advert or with rubies. Every few unlocks the
// unlimited pack is offered beside it.
class PopupSpeedUp : public SingletonPopup<PopupSpeedUp> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupSpeedUp";
    static PopupSpeedUp& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupSpeedUp"); }

    using SingletonPopup::Show;
    void Show(Action<> onSpeedUpSuccess, Action<> onSpeedUpFail, Action<> onSpeedUpSkip);
    void Hide() override;

    void ClickWatchAds();
    void ClickRuby();
    // The close button: the run goes on at its speed.
    void OnSpeedUpSkip();
    void OnBuyIAPSpeedUpSuccess();
    void OnUpdateMoney() { UpdateUI(); }

    Ref<UiLabel> m_LbMsg;
    Action<> m_OnSpeedUpSuccess, m_OnSpeedUpFail, m_OnSpeedUpSkip;
    Ref<UiButton> m_BtnSpeedUpAd, m_BtnSpeedUpRuby;
    Ref<UiLabel> m_LbRubyPrice, m_LbSpeedUpRemain;
    int m_PriceRuby = 100;
    int m_MaxSpeedUpCount = 20;
    int m_SpeedUpAdRemain = 20;
    int m_SpeedUpUsed = 0;

private:
    void UpdateUI();
    void OnAdFinished(bool rewarded);
    void OnSpeedUpSuccess(bool byAds);
};

// The offer of the unlimited speed-up pack, which makes every run start with double speed unlocked.
class PopupBuySpeedUp : public SingletonPopup<PopupBuySpeedUp> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/InGame/PopupBuySpeedUp";
    static PopupBuySpeedUp& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupBuySpeedUp"); }

    // Shows the offer when the player's unlocks so far are a multiple of the configured step. False without a save.
    static bool CheckShouldShow(Action<bool> onBuySuccess);
    // Whether the offer comes at that many unlocks.
    static bool IsOfferStep(int unlocks, int step);

    using SingletonPopup::Show;
    void Show(const std::string& location, Action<bool> onHide);
    void OnClickBuy();
    void OnBuySuccess();

    bool first_load = true;
    std::string m_Location;
    Action<bool> m_OnBuySuccess;
    Shared<DBShopItem> dbShopItem;
    Ref<UiLabel> txtPrice;

private:
    Routine Buy();
};
