#pragma once

#include "data/enums/item_rarity.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct EquipmentPerkModel;

// One perk line of an item: its icon in the colour of the rarity that unlocks it, its text, and a lock until the item
// reaches that rarity. Any of the parts may be left out.
class EquipmentPerkItem : public Component {
public:
    Sprite spriteCircle;  // the icon's picture while the perk is active
    Ref<UiImage> iconPerk;
    Ref<Node> iconLock;
    Ref<UiLabel> txtPerkDesc;

    void SetEquipmentPerk(const EquipmentPerkModel& perk, ItemRarity perkRarity, bool active);
};
