#pragma once

#include "data/enums/equipment_type.h"
#include "engine/scene/component.h"

class BasicSlotItem;
class EquipmentHelper;
struct DBPlayerEquipment;
struct HeroModel;

// The six gear slots of the loadout, which every unlocked hero wears. A slot with nothing in it is hidden under its
// empty frame; a tap on a worn item opens it.
class PlayerEquipmentUI : public Component {
public:
    Ref<BasicSlotItem> slotWeapon, slotHelmet, slotGloves, slotArmor, slotBelt, slotBoots;
    Ref<EquipmentHelper> equipmentHelper;

    // A locked hero shows none.
    void LoadData(const HeroModel& hero);
    void SetData(const DBPlayerEquipment& loadout);
    void LoadEquipment(const std::string& uid, const Ref<BasicSlotItem>& slot, EquipmentType defaultType);
    void UpdateEquipmentItem(const std::string& uid);
    void ShowSlots(bool show);
    void UpdateSlotEquipmentsStatus();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
