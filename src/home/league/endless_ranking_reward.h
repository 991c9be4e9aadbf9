#pragma once

#include "engine/scene/component.h"

class EndlessRankNumItem;
class ItemReward;
struct DBEndlessReward;

// A band of the league's prizes: its ranks, one badge or two with an arrow between (∞ for the open-ended last band),
// and the rewards' icons, each telling what it is when tapped.
class EndlessRankingReward : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Common/EndlessRankingReward";

    void SetData(const Shared<DBEndlessReward>& endlessReward);
    void ClickItemAction(ItemReward& icon);

    Ref<EndlessRankNumItem> numItem, numItem2;
    Ref<Node> arrow;
    Ref<Node> rewardHolder;
    Shared<DBEndlessReward> dbEndlessReward;
};
