#pragma once

#include <string>

#include "data/rewards/offer_data.h"

// A mission's star quest and what it pays at each difficulty.
struct ItemRewardModel {
    int m_RewardId = 0;
    int m_MissionId = 0;
    std::string m_RequirementType;
    float m_RequirementValue = 0;
    std::string m_RequirementDesc;
    Shared<OfferData> reward_normal;
    Shared<OfferData> reward_hard;

    // The copy shares the two bundles.
    Shared<ItemRewardModel> Clone() const { return ShareCopy(*this); }
};
