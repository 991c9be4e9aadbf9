#pragma once

#include <string>

#include "data/enums/equipment_type.h"
#include "engine/reflect/fields.h"

// The player's loadout, which every hero wears: the uid of the item or stone in each slot, or an empty text.
struct DBPlayerEquipment {
    std::string uid;
    std::string playerUid;
    std::string weapon, helmet, gloves, armor, belt, boots;
    std::string atk_alchemy_1, atk_alchemy_2, atk_alchemy_3;
    std::string hp_alchemy_1, hp_alchemy_2, hp_alchemy_3;

    GV_FIELDS(uid, playerUid, weapon, helmet, gloves, armor, belt, boots, atk_alchemy_1, atk_alchemy_2, atk_alchemy_3,
              hp_alchemy_1, hp_alchemy_2, hp_alchemy_3);

    std::string getId() const { return playerUid; }

    // A number that is no slot reads as empty, and cannot be set.
    std::string GetItem(EquipmentSlot slot) const;
    void SetItem(EquipmentSlot slot, const std::string& itemUid);
    // Gear only, not stones.
    int CountEquippedSlots() const;
};

inline constexpr EquipmentSlot kGearSlots[] = {EquipmentSlot::weapon, EquipmentSlot::helmet, EquipmentSlot::gloves,
                                               EquipmentSlot::armor,  EquipmentSlot::belt,   EquipmentSlot::boots};
inline constexpr EquipmentSlot kAlchemySlots[] = {EquipmentSlot::atk_alchemy_1, EquipmentSlot::atk_alchemy_2,
                                                  EquipmentSlot::atk_alchemy_3, EquipmentSlot::hp_alchemy_1,
                                                  EquipmentSlot::hp_alchemy_2,  EquipmentSlot::hp_alchemy_3};
