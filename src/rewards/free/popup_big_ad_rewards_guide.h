#pragma once

#include <string>

#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class GachaBoxItem;
class UiLabel;
struct DBAdRewardsBig;

// One step of the big reward: what its chest may hold, and how many ads open it.
class BigRewardGuideItem : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdRewards/BigRewardGuideItem";

    void SetData(const Shared<DBAdRewardsBig>& row);

    Ref<UiLabel> m_ObjectiveText;
    Ref<GachaBoxItem> m_GachaBoxItem;
    Shared<DBAdRewardsBig> m_RewardData;
};

// Every step of the ladder's big reward, in order.
class PopupBigAdRewardsGuide : public SingletonPopup<PopupBigAdRewardsGuide> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/AdRewards/PopupBigAdRewardsGuide";

    static PopupBigAdRewardsGuide& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupBigAdRewardsGuide");
    }

    void Show() override;
    void ClickClose() { RemovePopup(); }

    bool first_load = false;
    Prefab<BigRewardGuideItem> m_RewardGuideItemPref;
    Ref<Node> m_ScrollItemContainer;
};
