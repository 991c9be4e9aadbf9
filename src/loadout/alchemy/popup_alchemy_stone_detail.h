#pragma once

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "loadout/equipment/popup_item_detail.h"

class AlchemySlotItem;
class UiImage;
class UiLabel;

// The close-up of one owned stone: to the item card it adds its kind, attack or health. From a socket it offers to
// take the stone out or to put another in its place; from a list it only shows.
class PopupAlchemyStoneDetail : public PopupItemDetailOf<AlchemyStoneModel, PopupAlchemyStoneDetail> {
public:
    void ClickReplace() { Reply(PopupEquipmentAction::Replace); }

    Ref<Node> m_BtnLayout, btnReplace, btnUnequip;
    Ref<UiLabel> txtType;
    Ref<UiImage> imgIconType, imgIconTypeBG;
    Shared<AlchemyStoneModel> _alchemyModel;

protected:
    Shared<AlchemyStoneModel>& ShownItem() override { return _alchemyModel; }
    void ShowKind(const AlchemyStoneModel& stone, bool fullRedraw) override;
};
