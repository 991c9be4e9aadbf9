#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

class ItemReward;
class UiLabel;
struct DBReferralRewardsConfig;

// One reward tier: the friends it needs, its first reward, and whether it waits, can be claimed or was claimed.
class ReferralRewardsItem : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/ReferFriend/ReferralRewardsItem";

    void SetReward(Shared<DBReferralRewardsConfig> tier);
    void UpdateUI();
    void OnClickClaim() { CallIfSet(m_OnClaim, m_Tier); }

    Shared<DBReferralRewardsConfig> m_Tier;
    Action<Shared<DBReferralRewardsConfig>> m_OnClaim;
    Ref<UiLabel> m_TxtGoal;
    Ref<ItemReward> m_ItemReward;
    Ref<Node> m_BtnClaim, m_BtnUnavailable, m_BtnClaimed, m_Notice, m_Check, m_Lock;
};
