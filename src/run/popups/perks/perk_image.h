#pragma once

#include "data/enums/perk_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;

// One slot of a popup's rows of owned perks: the perk's picture, or an empty socket.
class PerkImage : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Perk/PerkImage";

    // Keeps the picture when the perk is already shown; None empties the slot.
    void SetImage(PerkType perkName);
    void SetImage(Sprite picture);
    void ClearImage();

    Ref<Node> m_Container;
    Ref<UiImage> m_Picture;
    Ref<Node> emptyTint;
    PerkType m_CurrentPerkName = PerkType::None;
};

// An owned perk in the run's settings: its picture and its stars, or the evolution mark.
class PerkLevelInfo : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/UI/Perk/PerkLevelInfo";

    void SetPerkInfo(const struct PerkModel& perk);
    void DeactivePerkInfo();
    void DeactiveActiveStars();

    Ref<Node> m_PerkImage;
    Ref<UiImage> m_Picture;
    Ref<Node> m_InactiveStarContainer, m_ActiveStarContainer, m_SuperStarContainer;
    std::vector<Ref<UiImage>> m_ActiveStars;
};
