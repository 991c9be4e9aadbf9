#pragma once

#include <string>
#include <vector>

#include "foundation/singletons/singleton_popup.h"

class AlchemySlotItem;
class BasicSlotItem;
class Rig;
struct BaseRewardData;
class TrackEntry;

// The outcome of merging everything, gear or stones: pieces swirl together and burst in the colour of the best item
// made, then the reveal lists what was made. The reveal runs once a showing, at the animation's "item_appear", at its
// end, or at once without an animation; the popup closes itself when the animation ends.
class PopupFusionAll : public SingletonPopup<PopupFusionAll> {
public:
    static PopupFusionAll& getInstance() {
        return SingletonPopup::getInstance("Prefabs/UI/Equipment/PopupFusionAll", "PopupFusionAll");
    }

    using SingletonPopup::Show;
    void Show(Shared<BaseRewardData> reward, bool isEquipment);
    void ShowAnim(bool isEquipment);
    // The burst of the best rarity made.
    void ShowFuseEffect();
    void ShowReward();
    // "purple" once an Epic was made, "blue" for a Rare, else "green" (always for stones, which list no gear).
    static std::string GetAnimResult(const BaseRewardData& reward);
    // "merge_effect" bursts, "item_appear" reveals.
    void HandleEvent(const TrackEntry& entry, std::string_view event);

    Ref<Rig> animFuseAll, animFXFuse;
    std::vector<Ref<BasicSlotItem>> m_ListEquipments;
    std::vector<Ref<AlchemySlotItem>> m_ListAlchemy;
    Shared<BaseRewardData> result;
    bool m_ShownReward = false;

protected:
    void OnCreate() override;

private:
    void OnAnimDone();
};
