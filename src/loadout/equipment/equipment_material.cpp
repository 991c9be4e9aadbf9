/*
 * Shows a material's icon and amount and passes taps on. Both setters store the key from which
 * GetInfo builds its text, so one of them has to run first.
 */
#include "loadout/equipment/equipment_material.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"

void EquipmentMaterial::SetEquipmentNameCode(const std::string& slotName) {
    key = slotName;
    if (imgIcon) imgIcon->SetSprite(Sprite::Load("Images/Equipment/Icon/ic_" + slotName));
}

// Here the icon's path is the bare key, without the "ic_" that a slot name gets.
void EquipmentMaterial::SetEquipmentType(EquipmentType type) {
    key = std::string(EnumName(type));
    if (imgIcon) imgIcon->SetSprite(Sprite::Load("Images/Equipment/Icon/" + key));
}

void EquipmentMaterial::SetValue(int value) {
    if (!txtValue) return;
    txtValue->SetText(std::to_string(value));
    txtValue->SetActive(true);
}

std::string EquipmentMaterial::GetInfo() const {
    return LanguageUtils::GetLocalizeShort("info_m_" + key, LanguageCategory::Equipment);
}

void EquipmentMaterial::Click() {
    if (ClickAction) ClickAction(*this);
}
