#pragma once

#include <string_view>

#include "engine/scene/component.h"

struct EquipAsset;

// Shows the pictures of what a hero wears on its figure's slots.
class HeroEquipmentManager : public Component {
public:
    // Puts the asset's picture into its slot in place of the template's attachment of that name.
    void EquipSlot(const EquipAsset& asset, std::string_view templateAttachmentName);
};
