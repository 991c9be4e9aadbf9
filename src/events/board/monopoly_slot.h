#pragma once

#include "engine/scene/component.h"
#include "events/board/monopoly_board.h"

class ItemReward;
class UiImage;
class UiLabel;

// One slot of the ring as the board draws it: its kind's background, its name, the icon of what a reward slot pays,
// and a tooltip on a tap.
class MonopolySlot : public Component {
public:
    void SetSlot(const MonopolySlotModel& model);
    void SetSlotBackground(MonopolySlotType type);
    void UpdateUI();
    void OnClickSlot();
    void OnLocalizeChange();

    int slotNumber = 0;
    MonopolySlotType slotType = MonopolySlotType::None;
    MonopolySlotModel model;
    Ref<UiLabel> txtSlotName;
    Ref<UiImage> imgSlotImage;
    Ref<ItemReward> itemReward;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
