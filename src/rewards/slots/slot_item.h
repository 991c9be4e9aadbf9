#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/enums/equipment_type.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiButton;
class UiImage;
class UiLabel;

// A kind's own frames: their folder and files in the order of the frame sprites (Common, UnCommon, Rare, Epic,
// Legendary, Mythical, Exalted).
struct SlotFrames {
    std::string_view folder;
    std::array<std::string_view, 7> files;
};

// The square slot of one item, which gear and stones share and tell apart by their frames: a frame by rarity, the rank
// mark of the steps between rarities, the badge of the item's kind, the power-up arrow, the can-equip tick, the new
// label and the empty socket. What a slot draws inside the frame is its kind's (BasicSlotItem, AlchemySlotItem).
class SlotItem : public Component {
public:
    Ref<UiImage> imgRarity, bg, bgIconType, imgIconType;
    Ref<Node> bgSelected;
    Ref<UiButton> itemButton;
    Ref<UiImage> imgOutline, iconPowerUp;
    Ref<Node> iconEquip, iconNewLb;
    Ref<UiImage> iconRank, eliteBorder;
    Ref<UiLabel> rankLevel;

    EquipmentType equipmentType;
    std::string e_name_code;
    bool showLevelUp = true;

    Sprite _CommonBG, _UnCommonBG, _RareBG, _EpicBG, _LegendaryBG, _MythicalBG, _ExaltedGB;
    Sprite _RankEpic, _RankLegendary, _EpicBorder, _LegendaryBorder;

    // Hides border and mark, then shows them for the five ranked rarities.
    void SetIconRank(int rarity);
    // Green when enough gold, red otherwise; nothing when the template has no arrow.
    void ShowPowerUp(bool show, bool enoughGold, bool isMaxLevel);
    // The new label is never shown.
    void ShowNewNotice(bool show);
    // The kind's badge: the small icon of the kind's name.
    void SetEquipmentSmallIcon(std::string_view kind);
    void HideLoading();

protected:
    SlotItem(const SlotFrames& frames, EquipmentType type) : equipmentType(type), m_Frames(&frames) {}

    // The frame of the rarity, loaded on first need and kept; Common's for a rarity out of range.
    Sprite& FrameFor(int rarity);
    // The empty socket of `type`: its default picture in `art`, without frame, kind badge, outline, marks or rank.
    void ShowEmptySocket(const Ref<UiImage>& art, EquipmentType type);

    // Raised by every redraw, so that a late picture of an earlier item is dropped.
    int m_Generation = 0;

private:
    const SlotFrames* m_Frames;
};
