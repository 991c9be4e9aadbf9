#pragma once

#include <string>

#include "engine/render/sprite.h"

// One picture to swap into a hero's rig when a weapon or a skin changes its look.
struct EquipAsset {
    std::string m_SlotName;
    Sprite m_Sprite;
    std::string m_AttachmentName;
};
