#pragma once

#include <string_view>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;
class UiLabel;
struct EquipmentPerkModel;

// One skill perk of the socketed stones on the stone screen: the stone's name in its rarity's colour, the sword or
// heart of its kind, and what the perk does.
class AlchemyPerkItem : public Component {
public:
    Ref<UiImage> iconPerk;
    Ref<UiLabel> txtAlchemyName, txtPerkDesc;
    Sprite atkSprite, hpSprite;

    void SetEquipmentPerk(std::string_view nameCode, bool isAttackStone, const EquipmentPerkModel& perk, int rarity);
};
