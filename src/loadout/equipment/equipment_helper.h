#pragma once

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "loadout/equipment/popup_equipment_scrap.h"

// Carries out what the player decides about one item: a tap opens its detail popup, whose answer wears it, takes it
// off or gives it back through the scrap popup; each change is told to the loadout screens.
class EquipmentHelper : public Component {
public:
    // Starts the flow and does not wait for it.
    void ClickEquipment(const Shared<EquipmentModel>& item, bool isEquipped);
    void DoEquip(const EquipmentModel& item);
    void DoUnEquip(const EquipmentModel& item);
    Task<PopupEquipmentScrap::ScrapType> DoScap(Shared<EquipmentModel> item);

private:
    Task<> Flow(Shared<EquipmentModel> item, bool isEquipped);
};
