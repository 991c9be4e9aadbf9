#pragma once

#include <string>
#include <vector>

#include "data/enums/game_feature.h"
#include "data/rewards/reward_type.h"
#include "engine/core/callback.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemHowToGet;
class ItemReward;
class UiLabel;

// How much of a resource an action lacks, and up to three unlocked features that give it, each a way to go there.
class PopupNotEnoughResource : public SingletonPopup<PopupNotEnoughResource> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Home/PopupNotEnoughResource";
    static PopupNotEnoughResource& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupNotEnoughResource");
    }

    // `goToAction` runs when the player takes one of the ways, before the feature opens; `nameCode` names the material.
    static void Show(int amountNeed, RewardType resourceType, Action<> goToAction, const std::string& nameCode);
    using SingletonPopup::Show;

    // Closing it hands back to the action that ran short, so the home does not look for a popup of its own then.
    PopupNotEnoughResource() {
        m_CountsInHome = true;
        m_CheckFeaturesOnHide = false;
    }

    Prefab<ItemHowToGet> m_PrefabItemHowToGet;
    Ref<UiLabel> txtAmount, txtDesc, txtTitle, txtHowToGet;
    Ref<ItemReward> m_ItemReward;
    Ref<Node> m_PanelListItemHowToGet;
    std::vector<Ref<ItemHowToGet>> m_ListItems;
    std::vector<GameFeature> m_ListFeatures;
    Ref<Node> m_BGFull, m_BGEmpty;
    RewardType m_RewardType = RewardType::gold;
    int m_AmountNeed = 0;
    Action<> m_OnGoTo;
    std::string name_code;

private:
    void Build();
    void OnGoTo();
};
