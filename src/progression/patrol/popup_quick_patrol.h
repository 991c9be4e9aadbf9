#pragma once

#include "data/patrol/patrol_config.h"
#include "data/patrol/patrol_data.h"
#include "engine/async/task.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiImage;
class UiLabel;
struct BaseRewardData;

// The quick patrol, opened from the patrol popup: the reward of the quick level at once, paid with stamina (or rubies
// where unlimited stamina is not offered the stamina button) or with an advert, as often as today's allowances let.
class PopupQuickPatrol : public SingletonPopup<PopupQuickPatrol> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupQuickPatrol";
    static PopupQuickPatrol& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupQuickPatrol"); }

    PopupQuickPatrol() { m_CountsInHome = true; }
    // The patrol popup hands over its table first.
    void Show() override;
    void GetConfig();
    void ShowReward();
    void UpdateUI();

    void ClickBtnStamina();
    void ClickBtnRuby();
    void ClickBtnAds();
    void ShowWatchedMsg();
    void ClickClose() { RemovePopup(); }

    PatrolConfig m_PatrolData;
    int staminaCost = 15;
    int rubyCost = 150;

    Ref<GachaBoxItem> m_GachaBoxItem;
    Ref<UiLabel> m_TxtAdBonus, m_TxtStaminaCost, m_TxtRubyCost, m_TxtLeftStamina, m_TxtLeftRuby, m_TxtLeftAd;
    Ref<Node> m_BtnStamina, m_BtnRuby, m_BtnAd;
    Ref<UiImage> m_ImgStamina, m_ImgRuby, m_ImgAd;

protected:
    void OnCreate() override;

private:
    // Hands what was paid for to the patrol popup, which reveals it.
    void GetReward(Shared<BaseRewardData> reward, QuickPatrolType type);
    Task<> WatchAd();
};
