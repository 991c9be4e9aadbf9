#pragma once

#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class ItemReward;
struct OfferData;

// A whole reward as a row of icons, next to what the player tapped: what a chest or a board square holds.
class PopupTooltipItemReward : public SingletonPopup<PopupTooltipItemReward> {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Common/PopupTooltipItemReward";

    static PopupTooltipItemReward& getInstance() {
        return SingletonPopup::getInstance(kTemplate, "PopupTooltipItemReward");
    }

    // With counts, and icons that do nothing when tapped.
    void ShowInfo(const Shared<OfferData>& bundle, Node& target);
    // At a position of the tooltip's own canvas.
    void ShowInfo(const Shared<OfferData>& bundle, Vec2 position);
    // Fills the pooled icons in order; the others stay in the pool, switched off.
    void ShowReturnList(const Shared<OfferData>& bundle, bool hideCount, Action<ItemReward&> click);
    // Keeps the panel 5 units from the screen's left edge.
    void AdjustPosition();

    void OnCreate() override;

    Prefab<ItemReward> itemRewardPrefabs;
    Ref<Node> itemInfo, objectCenter, m_RewardContainer;
    std::vector<Ref<ItemReward>> m_ListItemReward;
};
