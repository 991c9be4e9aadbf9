#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_image.h"
#include "foundation/loaders/equipment_images.h"
#include "rewards/slots/shown.h"

// What every item slot shows as an empty socket: the default picture of the kind in `art`, without frame, kind icon,
// outline, marks or rank.
template <class Slot>
void ShowEmptySocket(Slot& slot, const Ref<UiImage>& art, EquipmentType type) {
    if (art) {
        art->SetSprite(GameUtils::LoadDefaultEquipmentImage(type));
        SetShown(art, true);
    }
    SetShown(slot.imgIconType, false);
    if (slot.imgRarity) slot.imgRarity->SetColor(Color::Clear());
    if (slot.bgIconType) slot.bgIconType->SetColor(Color::White());
    SetShown(slot.imgOutline, false);
    SetShown(slot.iconPowerUp, false);
    SetShown(slot.iconEquip, false);
    SetShown(slot.iconNewLb, false);
    slot.SetIconRank(-1);
}
