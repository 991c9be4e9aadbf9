/*
 * Draws an alchemy stone, or an empty socket, into the widgets of a slot. SetAlchemyStoneModel
 * binds a clone, and SetConfigAlchemyStone then finds the catalogue row and draws picture, perk
 * and frame from the row and the clone together. The rarity lives in the clone, so it has to be
 * written before the frame and perk are drawn. Stone pictures may load asynchronously:
 * m_Generation numbers the draws, and LoadStoneImage drops a picture whose number is no longer
 * current.
 */
#include "rewards/slots/alchemy_slot_item.h"

#include "data/catalogue/alchemy/alchemy_stones.h"
#include "data/catalogue/alchemy/db_alchemy_stone.h"
#include "data/enums/item_rarity.h"
#include "engine/assets/package.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/util/colors.h"
#include "rewards/slots/rank_mark.h"
#include "rewards/slots/shown.h"

namespace {

constexpr SlotFrames kStoneFrames{"Images/Frame/",
                                  {"alchemy_common", "alchemy_uncommon", "alchemy_rare", "alchemy_epic",
                                   "alchemy_legendary", "alchemy_mythical", "alchemy_exalted"}};

}  // namespace

AlchemySlotItem::AlchemySlotItem() : SlotItem(kStoneFrames, EquipmentType::atk_alchemy_stone) {}

// Binds first and draws second: the kind and name code are taken from the clone, or from
// `defaultType` and an empty name, before the choice between stone and socket is made.
void AlchemySlotItem::SetAlchemyStoneModel(const Shared<AlchemyStoneModel>& stone, bool loadAsync,
                                           EquipmentType defaultType) {
    if (stone) {
        if (itemButton) itemButton->GetNode().SetName("Item" + stone->m_NameCode);
        alchemyModel = stone->Clone();
        equipmentType = alchemyModel->m_EquipType;
        e_name_code = alchemyModel->m_NameCode;
    } else {
        alchemyModel = nullptr;
        equipmentType = defaultType;
        e_name_code.clear();
    }
    if (!alchemyModel) return ResetEmptyItem(equipmentType);
    // Outdates a picture still loading for the stone shown before, also when the new one is drawn
    // synchronously.
    ++m_Generation;
    SetShown(imgIconType, true);
    SetShown(bgIconType, true);
    SetShown(bgPerk, true);
    SetEquipmentSmallIcon(EnumName(alchemyModel->m_EquipType));
    // On false the empty socket is already drawn, so the rank mark must not be set over it. The
    // new notice is checked last because the catalogue draw hides iconNewLb.
    if (SetConfigAlchemyStone(alchemyModel->m_NameCode, alchemyModel->m_Rarity, loadAsync)) {
        SetIconRank(alchemyModel->m_Rarity);
        CheckShowEquipmentNotiStatus();
    }
}

bool AlchemySlotItem::SetConfigAlchemyStone(std::string_view nameCode, int rarity, bool loadAsync) {
    const Shared<DBAlchemyStone> row = DBHelper::GetAlchemyStoneByNameCode(nameCode);
    // Recorded before the row is checked, so the slot keeps the requested name even when the
    // catalogue lacks it.
    e_name_code = nameCode;
    if (!row) {
        ResetEmptyItem(equipmentType);
        return false;
    }
    return SetConfigAlchemyStone(row, rarity, loadAsync);
}

bool AlchemySlotItem::SetConfigAlchemyStone(const Shared<DBAlchemyStone>& row, int rarity, bool loadAsync) {
    if (!row) {
        ResetEmptyItem(equipmentType);
        return false;
    }
    e_name_code = row->name_code;
    // A draw by catalogue alone may have no bound stone; a blank record then holds the rarity that
    // SetColorQuality and SetPerkIcon read below.
    if (!alchemyModel) alchemyModel = MakeShared<AlchemyStoneModel>();
    alchemyModel->m_Rarity = rarity;
    SetShown(imgStone, true);
    if (loadAsync) {
        // Each asynchronous draw takes a fresh number. If binding raised the counter from 4 to 5,
        // this load carries 6 and is applied only while the counter still reads 6.
        LoadStoneImage(row->name_code, rarity, ++m_Generation);
    } else if (imgStone) {
        imgStone->SetSprite(GameUtils::LoadAlchemyStoneImage(row->name_code, static_cast<ItemRarity>(rarity)));
    }
    SetPerkIcon(alchemyModel->m_PerkName);
    SetColorQuality();
    SetShown(imgIconType, true);
    ShowPowerUp(false, true, false);
    SetShown(iconEquip, false);
    SetShown(iconNewLb, false);
    // Undoes the clear colour that an empty socket gives the frame; without it a reused slot would
    // show the stone with an invisible frame.
    if (imgRarity) imgRarity->SetColor(Color::White());
    return true;
}

// Raises the generation so that a stone picture still on its way cannot land on the empty socket.
void AlchemySlotItem::ResetEmptyItem(EquipmentType type) {
    equipmentType = type;
    ++m_Generation;
    if (m_PerkContainer) m_PerkContainer->DestroyChildren();
    ShowEmptySocket(imgStone, type);
}

// Without a stone the frame and both badge colours are those of rarity 0.
void AlchemySlotItem::SetColorQuality(bool /*loadAsync*/) {
    const int rarity = alchemyModel ? alchemyModel->m_Rarity : 0;
    if (imgRarity) imgRarity->SetSprite(FrameFor(rarity));
    const Color color = GameUtils::GetColorOfQuality(rarity);
    if (bgIconType) bgIconType->SetColor(color);
    if (bgPerk) bgPerk->SetColor(color);
}

void AlchemySlotItem::SetPerkIcon(PerkType perk) {
    if (!m_PerkContainer) return;
    // Clears the old icon before the early returns, so a stone without a perk, or with a perk that
    // has no picture, does not inherit the last one.
    m_PerkContainer->DestroyChildren();
    // A stone that strengthens no perk has no picture to look for.
    if (perk == PerkType::None) return;
    const Sprite icon = GameUtils::LoadImgPerkObject(EnumName(perk));
    if (!icon) return;
    Node& copy = m_PerkContainer->AddChild(EnumName(perk));
    UiImage& image = copy.Add<UiImage>();
    image.SetSprite(icon);
    image.SetKeepsAspect(true);
    // Anchors on opposite corners with no extra size stretch the icon over the whole container.
    UiRect::Of(copy).SetAnchors({0, 0}, {1, 1});
    UiRect::Of(copy).SetSize({0, 0});
    // A perk of a lesser stone is only hinted at.
    image.SetGrey(alchemyModel && alchemyModel->m_Rarity <= static_cast<int>(ItemRarity::Rare));
}

void AlchemySlotItem::ShowRarity(int /*rarity*/) {
    SetColorQuality();
}

void AlchemySlotItem::ShowCanEquip(bool show) {
    SetShown(iconEquip, show);
}

void AlchemySlotItem::CheckShowEquipmentNotiStatus() {
    if (alchemyModel && alchemyModel->m_OnNew) ShowNewNotice(false);
}

// Hides the new label on this view and hands over the slot's own copy, not the caller's stone. The
// handler receives null when no stone is bound.
void AlchemySlotItem::ClickSlot() {
    SetShown(iconNewLb, false);
    if (ActionClickAlchemyStone) ActionClickAlchemyStone(alchemyModel);
}

void AlchemySlotItem::HideSubStat() {
    SetShown(bgIconType, false);
    SetShown(bgPerk, false);
}

// The name is held by value because the load may outlast the catalogue row it came from. The
// generation is compared after the wait, when a later draw may have raised it.
Task<> AlchemySlotItem::LoadStoneImage(std::string nameCode, int rarity, int generation) {
    const Sprite art = co_await GameUtils::LoadAlchemyStoneImageAsync(nameCode, static_cast<ItemRarity>(rarity));
    if (imgStone && generation == m_Generation) imgStone->SetSprite(art);
}

Task<> AlchemySlotItem::LoadCircleIconAsync(int rarity) {
    // Ranks that RankMark counts as epic or legendary share the circle of that base rarity, so
    // they are folded before the picture name is built.
    if (RankMark::IsEpicRank(rarity)) rarity = static_cast<int>(ItemRarity::Epic);
    if (RankMark::IsLegendaryRank(rarity)) rarity = static_cast<int>(ItemRarity::Legendary);
    const std::string name = "circle_" + Package::Key(EnumName(static_cast<ItemRarity>(rarity)));
    const Sprite circle = co_await GameUtils::LoadImageAsync(name, "Images/Frame/" + name);
    if (bgIconType) bgIconType->SetSprite(circle);
    if (bgPerk) bgPerk->SetSprite(circle);
}

void AlchemySlotItem::OnLoadEquipmentImage(Sprite sprite) {
    if (imgStone) imgStone->SetSprite(sprite);
    if (!sprite) LoadWeaponIcon(e_name_code);
}

// Ends the fallback chain: a missing weapon picture is set as it is and starts no further load.
void AlchemySlotItem::OnLoadDefaultEquipmentImage(Sprite sprite) {
    if (imgStone) imgStone->SetSprite(sprite);
}

Task<> AlchemySlotItem::LoadWeaponIcon(std::string nameCode) {
    OnLoadDefaultEquipmentImage(co_await GameUtils::LoadWeaponSpriteAsync(nameCode, false, false));
}
