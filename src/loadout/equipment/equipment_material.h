#pragma once

#include <string>

#include "data/enums/equipment_type.h"
#include "engine/core/callback.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;

// One kind of upgrade material and how much of it the player holds; a tap asks for its tooltip.
class EquipmentMaterial : public Component {
public:
    Ref<UiImage> imgIcon;
    Ref<UiLabel> txtValue;
    std::string key;  // a slot name: "weapon", "helmet", ...
    Action<EquipmentMaterial&> ClickAction;

    void SetEquipmentNameCode(const std::string& slotName);
    void SetEquipmentType(EquipmentType type);
    void SetValue(int value);
    // "info_m_" + the slot name, in the Equipment texts.
    std::string GetInfo() const;
    void Click();
};
