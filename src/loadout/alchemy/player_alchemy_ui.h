#pragma once

#include <array>
#include <string>

#include "data/enums/equipment_type.h"
#include "engine/async/routine.h"
#include "engine/scene/component.h"

class AlchemyHelper;
class AlchemySlotItem;
class Rig;
struct DBPlayerEquipment;

// One socket of the stone board: the stone in it, or the button that opens the stones that may go there.
class SlotAlchemy : public Component {
public:
    Ref<AlchemySlotItem> m_SlotItem;
    Ref<Node> m_ChooseAlchemyBtn;
    AlchemySlotType m_SlotType = AlchemySlotType::ATK_Slot_1;

    void OnClickEquipStone();
};

// The stone board: three attack sockets and three health sockets, shared by every unlocked hero. Each filled socket
// glows on the board's rig, filled neighbours are linked, and a red dot marks a socket that some owned stone would
// fill better.
class PlayerAlchemyUI : public Component {
public:
    Ref<AlchemyHelper> alchemyHelper;
    Ref<SlotAlchemy> atk_slot_1, atk_slot_2, atk_slot_3, hp_slot_1, hp_slot_2, hp_slot_3;
    Ref<Node> dot_atk_1, dot_atk_2, dot_atk_3, dot_hp_1, dot_hp_2, dot_hp_3;
    Ref<Node> line_1_2, line_2_3, line_2_5, line_4_5, line_5_6;
    Ref<Rig> m_AlchemyAnim;

    void LoadData();
    void SetData(const DBPlayerEquipment& loadout);
    // False, leaving the socket free, when the uid names no owned stone.
    bool LoadEquipment(const std::string& uid, const Ref<SlotAlchemy>& slot, EquipmentType defaultType);
    void UpdateEquipmentItem(const std::string& uid);
    void UpdateSlotEquipmentsStatus();
    void OnShopClose() { UpdateSlotEquipmentsStatus(); }
    void OnBuyMoreGold() { UpdateSlotEquipmentsStatus(); }

    std::array<Ref<SlotAlchemy>, 6> Slots() const {
        return {atk_slot_1, atk_slot_2, atk_slot_3, hp_slot_1, hp_slot_2, hp_slot_3};
    }

protected:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Routine LightSockets(std::array<bool, 6> filled);
};
