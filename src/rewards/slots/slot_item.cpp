/*
 * Draws what gear and stone slots have in common: frame, rank mark, small badges and empty socket.
 * Frames are loaded on demand from the folder the derived slot passes in, but the rank sprites go
 * to RankMark::Show as they are, so they must be loaded before a rank is drawn.
 */
#include "rewards/slots/slot_item.h"

#include "engine/assets/package.h"
#include "engine/core/color.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "rewards/slots/rank_mark.h"
#include "rewards/slots/shown.h"

namespace {

constexpr Color kGreen = Color::Hex(0x5cf08a), kRed = Color::Hex(0xff6b7a);

// The frame sprite of each rarity, by its place in SlotFrames.
constexpr int kFrameOfRarity[] = {0, 1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 6};

}  // namespace

Sprite& SlotItem::FrameFor(int rarity) {
    // The order must match the files in SlotFrames, since one index picks both. Rarity 8 maps to
    // place 4, the Legendary frame, while -1 or 12 falls back to place 0.
    Sprite* const frames[] = {&_CommonBG, &_UnCommonBG, &_RareBG, &_EpicBG, &_LegendaryBG, &_MythicalBG, &_ExaltedGB};
    const int index = rarity >= 0 && rarity < std::ssize(kFrameOfRarity) ? kFrameOfRarity[rarity] : 0;
    Sprite& sprite = *frames[index];
    // A sprite that is still empty after loading is asked for again at the next call.
    if (!sprite) {
        const std::string file(m_Frames->files[static_cast<size_t>(index)]);
        sprite = GameUtils::LoadImage(file, std::string(m_Frames->folder) + file);
    }
    return sprite;
}

void SlotItem::SetIconRank(int rarity) {
    RankMark::Show(rarity, eliteBorder, iconRank, rankLevel, _EpicBorder, _RankEpic, _LegendaryBorder, _RankLegendary);
}

void SlotItem::ShowPowerUp(bool show, bool enoughGold, bool /*isMaxLevel*/) {
    if (!iconPowerUp) return;
    SetShown(iconPowerUp, show);
    iconPowerUp->SetColor(enoughGold ? kGreen : kRed);
}

void SlotItem::ShowNewNotice(bool /*show*/) {
    SetShown(iconNewLb, false);
}

void SlotItem::SetEquipmentSmallIcon(std::string_view kind) {
    if (imgIconType) imgIconType->SetSprite(GameUtils::LoadDefaultEquipmentSmallIcon(Package::Key(kind)));
}

void SlotItem::HideLoading() {
    if (const Ref<Node> loading = GetNode().FindDescendant("icon_loading")) loading->SetActive(false);
}

void SlotItem::ShowEmptySocket(const Ref<UiImage>& art, EquipmentType type) {
    if (art) {
        art->SetSprite(GameUtils::LoadDefaultEquipmentImage(type));
        SetShown(art, true);
    }
    SetShown(imgIconType, false);
    // The frame is made transparent, not switched off, so a later item has to give it a visible
    // colour again.
    if (imgRarity) imgRarity->SetColor(Color::Clear());
    if (bgIconType) bgIconType->SetColor(Color::White());
    SetShown(imgOutline, false);
    SetShown(iconPowerUp, false);
    SetShown(iconEquip, false);
    SetShown(iconNewLb, false);
    // No ranked rarity is -1, so this only hides border and badge.
    SetIconRank(-1);
}
