#pragma once

#include "engine/core/callback.h"
#include "engine/scene/component.h"

struct ItemRewardDataConfig;
class ItemReward;
class UiImage;

// What a ladder cell shows: claimed (with the second claim by advert still open or not), locked, or waiting.
struct LadderMarks {
    bool claimed = false;
    bool reclaimOn = false;
    bool reclaimed = false;
    bool locked = false;
    bool claimable = false;
};

// One track's reward on a rung of a ladder: the battle pass's levels and the growth fund's rungs. It shows the reward
// on a button coloured by its rarity, and over it the claimed mark, the advert mark of a second claim or the lock, with
// a dot while something waits. A tap anywhere on it, its picture too while something waits, hands the cell's track to
// its row.
class LadderCell : public Component {
public:
    // Shows the reward and colours the button to match its frame.
    void ShowReward(const ItemRewardDataConfig& reward);
    void ShowMarks(const LadderMarks& marks);
    // The button picture of the frame that the reward shows, none for a frame of no rarity.
    void SetBtnColor();
    void OnClickClaim() { CallIfSet(onClickClaim, track); }
    // A locked reward does nothing on a tap.
    void OnClickLock() {}

    int track = 0;
    Ref<ItemReward> itemReward;
    Ref<UiImage> imgBtn;
    Ref<Node> objClaim, objReClaim, objLock, notiClaim, notiReclaim;
    Action<int> onClickClaim;

private:
    void ClaimOnIcon(bool claims);
};
