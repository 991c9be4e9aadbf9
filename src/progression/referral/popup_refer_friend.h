#pragma once

#include <vector>

#include "foundation/singletons/singleton_popup.h"

class ReferralRewardsItem;
class UiImage;
class UiLabel;
class UiScroll;
struct DBReferralRewardsConfig;

// Bringing friends: the player's own code to share or copy, how many friends have entered it, the reward tiers along
// a bar, and the way to enter a friend's code once.
class PopupReferFriend : public SingletonPopup<PopupReferFriend> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/ReferFriend/PopupReferFriend";
    static PopupReferFriend& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupReferFriend"); }

    PopupReferFriend() { m_CountsInHome = true; }
    // Whether the popup opens by itself now, once a day at most.
    static bool CheckShouldShow();
    void Show() override;
    void InitPopup();
    void GenReferralRewards();
    void UpdateUI();
    void UpdateProgress();
    void OnClaimReward(Shared<DBReferralRewardsConfig> tier);
    // Redraws the claimed tier's row and the next one.
    void UpdateOnClaim(const Shared<DBReferralRewardsConfig>& tier);
    void OnClickInvite();
    void OnClickCopyCode();
    void OnClickEnterReferralCode();
    // Asks for the count again; without an answer the popup goes and says that there is no connection.
    void RequestData();
    void ClickClose() { RemovePopup(); }

    bool first_load = true;
    std::vector<Shared<DBReferralRewardsConfig>> m_Tiers;
    std::vector<Ref<ReferralRewardsItem>> m_Rows;
    Ref<UiLabel> m_TxtMyCode, m_TxtCount;
    Ref<Node> m_BtnEnterCode, m_BtnInvite, m_RowHolder;
    Ref<UiImage> m_ImgProgress;
    Ref<UiScroll> m_Scroll;
    float m_ScrollValue = 1;

private:
    Task<> Claim(Shared<DBReferralRewardsConfig> tier);
};
