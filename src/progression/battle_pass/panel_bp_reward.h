#pragma once

#include <vector>

#include "data/battle_pass/battle_pass_rows.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"

class BPRewardItem;

// Marks the header that leads the reward panel's row of levels.
class BPHeader : public Component {};

// The pass's levels side by side after a header, scrolled to the first level whose free reward is not to be claimed
// now. A tap on a level's badge buys the points up to the next level with rubies; a tap on a reward claims it.
class PanelBPReward : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/BattlePass/PanelBPReward";

    void LoadReward(int season);
    // Puts the row 250 units in from the left.
    void MoveListReward(BPRewardItem& item);
    void ClickByPass(BPRewardItem& item, int index, int tokenNext, Shared<DBBattlePassReward> reward);
    void ClickClaim(BPRewardItem& item, Shared<DBBattlePassReward> reward, BPRewardType type, std::string time_frame);
    void PreloadCacheItem() {}

    Ref<Node> rewardList;
    int currentSeason = 0;
    bool firstTime = true;
    std::vector<Ref<BPRewardItem>> listExistingItems;

private:
    Task<> ByPass(Ref<BPRewardItem> item, int index, int tokenNext);
    Task<> Claim(Ref<BPRewardItem> item, Shared<DBBattlePassReward> reward, BPRewardType type);
    Routine ScrollLater(Ref<BPRewardItem> item);
};
