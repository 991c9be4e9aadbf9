#pragma once

#include <string>
#include <vector>

#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ChestAnimation;
class GachaBoxItem;
class ItemReward;
class UiButton;
class UiImage;
class UiLabel;
class UiScroll;
struct DBAdRewards;
struct DBAdRewardsBig;
struct DBShopItem;

// One rung of the ladder: its level, its reward, and how it can be claimed now.
class AdRewardsItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdRewards/AdRewardsItem";

    void SetReward(const Shared<DBAdRewards>& row);
    void RefreshData() { SetReward(reward); }
    void UpdateUI();
    void OnClickClaim();

    Shared<DBAdRewards> reward;
    Ref<UiLabel> txtLevel, txtPrice;
    Ref<ItemReward> itemReward;
    Ref<Node> btnClaim, btnClaimRuby, btnUnavailable, btnClaimed, noti, checkIcon, lockPanel;
    Action<Shared<DBAdRewards>> onClickClaim;
};

// The daily ladder: each rung is claimed for an ad, or for rubies where it has a price, and opens the next. A chest
// beside it opens once enough ads were watched today, anywhere in the game. Everything starts again at midnight.
class PopupAdRewards : public SingletonPopup<PopupAdRewards> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdRewards/PopupAdRewards";

    static PopupAdRewards& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupAdRewards"); }
    PopupAdRewards() { m_CountsInHome = true; }

    void Show() override;
    void OnEnable() override;

    void OnClaimReward(Shared<DBAdRewards> row);
    void ClaimBigAdRewards();
    void OnClickRefreshIAP();
    void OnClickBigRewardGuide();
    void UpdateUI();
    void RefreshData();

    std::string m_Location = "refresh_ad_rewards";
    Shared<DBShopItem> dbShopItem;
    bool first_load = true;
    std::vector<Shared<DBAdRewards>> listDBAdRewards;
    std::vector<Ref<AdRewardsItem>> listRewardItem;
    std::vector<Shared<DBAdRewardsBig>> m_ListBigRewards;
    Shared<DBAdRewardsBig> m_CurrentBigReward;

    Ref<UiLabel> txtTimer;
    Ref<UiImage> progressFillbar;
    // The rungs climbed of all the ladder's.
    Ref<UiLabel> progressText;
    Ref<UiScroll> m_ScrollRect;
    Ref<Node> rewardHolder;
    Prefab<AdRewardsItem> adRewardItem_Pref;
    Ref<Node> m_BtnRefreshByIAP;
    Ref<GachaBoxItem> m_GachaBoxItem;
    Ref<UiImage> m_BigRewardProgress;
    Ref<UiLabel> m_BigRewardProgressText;
    Ref<Node> m_TextFullBigReward;
    Ref<Node> m_ChestButton, m_ChestNoti;
    Ref<ChestAnimation> m_ChestSpineAnim;

    // Redraws the rung that was claimed, the one that it opened, and both progress views.
    void AfterLevelClaim(const Shared<DBAdRewards>& row);

private:
    void BuildRows();
    void UpdateProgress();
    void UpdateBigReward();
    void ClaimByRuby(const Shared<DBAdRewards>& row);
    Routine DayRefresh();
    Routine StartNewDay();

    bool m_NewDayPending = false;
};
