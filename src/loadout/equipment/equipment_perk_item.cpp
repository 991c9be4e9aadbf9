/*
 * Fills one perk line; the caller decides whether it is active, and an inactive perk loses its
 * picture but still gets its rarity's colour and its text.
 */
#include "loadout/equipment/equipment_perk_item.h"

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/colors.h"
#include "rules/equipment/perk_text.h"

void EquipmentPerkItem::SetEquipmentPerk(const EquipmentPerkModel& perk, ItemRarity perkRarity, bool active) {
    if (iconLock) iconLock->SetActive(!active);
    if (iconPerk) {
        iconPerk->SetSprite(active ? spriteCircle : Sprite());
        iconPerk->SetColor(GameUtils::GetColorOfQuality(perkRarity));
    }
    if (txtPerkDesc) txtPerkDesc->SetText(EquipmentUtils::GetEquipmentPerkDesc(perk));
}
