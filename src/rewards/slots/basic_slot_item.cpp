/*
 * Draws one piece of equipment, a merge material or the empty slot. SetEquipmentModel binds a
 * clone and calls UpdateUI, which draws the art through SetConfigEquipment and then adds level,
 * colour, S mark and badges. That order matters, because SetConfigEquipment resets several of
 * those parts for callers that draw by catalogue alone. The art comes from one of two images, and
 * ShowArt hides the other. Asynchronous loads carry the m_Generation of their draw and are dropped
 * when it has moved on.
 */
#include "rewards/slots/basic_slot_item.h"

#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/merge_material.h"
#include "data/enums/item_rarity.h"
#include "data/rewards/error_code.h"
#include "engine/assets/package.h"
#include "engine/core/color.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/equipment_images.h"
#include "foundation/loaders/images.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/colors.h"
#include "foundation/util/string_utils.h"
#include "rewards/slots/shown.h"
#include "rules/equipment/better_items.h"
#include "rules/equipment/upgrade_requirement.h"

namespace {

constexpr SlotFrames kGearFrames{
    "Images/Morvane/Common/",
    {"bg_slot_item", "img_materialbox_bg_4", "img_materialbox_bg_3", "img_materialbox_bg_5", "img_materialbox_bg_6",
     "img_materialbox_bg_7", "img_materialbox_bg_8"}};

// An ordinary piece above Rare has a grander picture; a special one has only its own.
bool UsesUpperArt(int rarity, int special) {
    return rarity > static_cast<int>(ItemRarity::Rare) && special == 0;
}

}  // namespace

BasicSlotItem::BasicSlotItem() : SlotItem(kGearFrames, EquipmentType::weapon) {}

void BasicSlotItem::SetEquipmentModel(const Shared<EquipmentModel>& model, bool loadAsync) {
    if (!model) return ResetEmptyItem(equipmentType);
    if (itemButton) itemButton->GetNode().SetName("Item" + model->m_NameCode);
    // Drawing writes the rarity into the record and normalizes it, so the slot works on a clone
    // and leaves the caller's item unchanged.
    equipmentModel = model->Clone();
    equipmentType = equipmentModel->m_Type;
    e_name_code = equipmentModel->m_NameCode;
    UpdateUI(true, loadAsync);
}

void BasicSlotItem::UpdateUI(bool loadSmallIcon, bool loadAsync) {
    if (!equipmentModel) return ResetEmptyItem(equipmentType);
    equipmentModel->Normalize();
    // One number covers the whole redraw. If it goes from 7 to 8, the kind icon and the art both
    // load under 8, and the next redraw, at 9, outdates both.
    ++m_Generation;
    SetShown(imgIconType, true);
    const std::string type = Package::Key(EnumName(equipmentModel->m_Type));
    if (loadSmallIcon) {
        if (loadAsync) {
            LoadDefaultEquipmentSmallIcon(type, m_Generation);
        } else {
            SetEquipmentSmallIcon(type);
        }
    }
    // On false the empty slot is already drawn. On true the level text, badge colour and marks
    // have just been reset, so the lines below must come after it.
    if (!SetConfigEquipment(equipmentModel->m_NameCode, type, equipmentModel->m_Rarity, loadAsync)) return;
    ShowLevel(equipmentModel->m_Level);
    SetColorQuality();
    ShowSTier(equipmentModel->special > 0);
    CheckShowEquipmentNotiStatus();
}

bool BasicSlotItem::SetConfigEquipment(std::string_view nameCode, std::string_view slotType, int rarity,
                                       bool loadAsync) {
    const Shared<DBEquipment> row = DBHelper::GetEquipmentByNameCode(nameCode);
    e_name_code = nameCode;
    slot_type = slotType;
    is_merge_material = EquipmentUtils::IsMergeMaterial(nameCode);
    // A merge material is recognised by its name code and needs no catalogue row, so the row may
    // be null from here on and is read only in the branch for ordinary pieces.
    if (!row && !is_merge_material) {
        ResetEmptyItem(equipmentType);
        return false;
    }
    SetShown(imgMergeMaterial, false);
    SetShown(imgMergeMaterialBG, false);
    const std::string name(nameCode);
    if (is_merge_material) {
        SetShown(imgWeapon, false);
        SetShown(imgGear, false);
        SetShown(imgMergeMaterial, true);
        SetShown(imgMergeMaterialBG, true);
        if (imgMergeMaterial)
            imgMergeMaterial->SetSprite(GameUtils::LoadDefaultEquipmentSmallIcon(Package::Key(slotType)));
    } else {
        // An ordinary piece above Rare asks for the upper picture first and the plain one second.
        // At Rare or below, or with a nonzero special, upper is already false on the first try.
        const bool upper = UsesUpperArt(rarity, row->special);
        const bool special = row->special != 0;
        if (row->type == "weapon") {
            if (loadAsync) {
                // Hides the other image at once, and LoadWeaponImage hides its own before it
                // waits, so the previous item's art does not show during the load.
                SetShown(imgGear, false);
                LoadWeaponImage(name, upper, special, m_Generation);
            } else {
                Sprite art = GameUtils::LoadWeaponSprite(name, false, upper, special);
                if (!art) art = GameUtils::LoadWeaponSprite(name, true, false, special);
                ShowArt(imgWeapon, imgGear, art);
            }
        } else if (loadAsync) {
            SetShown(imgWeapon, false);
            LoadEquipmentImage(name, upper, special, m_Generation);
        } else {
            Sprite art = GameUtils::LoadEquipmentImage(name, upper, special);
            if (!art) art = GameUtils::LoadEquipmentImage(name, false, special);
            ShowArt(imgGear, imgWeapon, art);
        }
    }
    // SetColorQuality reads the rarity from the record, so it is stored first. This also holds for
    // a draw by catalogue alone, which uses the blank record that the slot starts with.
    equipmentModel->m_Rarity = rarity;
    SetColorQuality();
    SetShown(imgIconType, true);
    SetShown(imgOutline, true);
    if (txtLevel) txtLevel->SetText("");
    ShowPowerUp(false, true, false);
    SetShown(iconEquip, false);
    SetShown(iconNewLb, false);
    // Replaces the quality colour that SetColorQuality has just set: a draw by catalogue alone
    // ends with a white badge, while UpdateUI calls SetColorQuality again and ends with a tinted
    // one.
    if (bgIconType) bgIconType->SetColor(Color::White());
    if (imgRarity) imgRarity->SetColor(Color::White());
    return true;
}

// The gear image also carries the default picture of an empty weapon slot, so the weapon image is
// hidden whatever the type. The raised generation keeps a late load from covering the socket.
void BasicSlotItem::ResetEmptyItem(EquipmentType type) {
    equipmentType = type;
    ++m_Generation;
    SetShown(imgWeapon, false);
    SetShown(imgMergeMaterial, false);
    SetShown(imgMergeMaterialBG, false);
    SetShown(iconS, false);
    if (txtLevel) txtLevel->SetText("");
    ShowEmptySocket(imgGear, type);
}

void BasicSlotItem::ShowRarity(int rarity) {
    equipmentModel->m_Rarity = rarity;
    SetColorQuality();
}

// Needs a record in equipmentModel: the rarity is read from it without a check.
void BasicSlotItem::SetColorQuality() {
    const int rarity = equipmentModel->m_Rarity;
    if (imgRarity) imgRarity->SetSprite(FrameFor(rarity));
    SetIconRank(rarity);
    if (bgIconType) bgIconType->SetColor(GameUtils::GetColorOfQuality(rarity));
}

void BasicSlotItem::ShowLevel(int level) {
    if (txtLevel) txtLevel->SetText(level < 1 ? "" : LocaleFormat::LevelPlain(level));
}

void BasicSlotItem::ShowSTier(bool show) {
    SetShown(iconS, show);
}

// Reads the flag that the last SetConfigEquipment left, so it has to run after the piece is drawn.
void BasicSlotItem::ShowCanEquip(bool show) {
    SetShown(iconEquip, show && !is_merge_material);
}

// Settles the badges by priority: a display-only slot stops first, then a new item, and only then
// is the power-up arrow worked out. The can-equip mark is decided before the new item returns, so
// it can appear on one.
void BasicSlotItem::CheckShowEquipmentNotiStatus() {
    if (only_for_show) {
        ShowCanEquip(false);
        ShowNewNotice(false);
        SetShown(iconPowerUp, false);
        return;
    }
    const std::optional<UpgradeEquipmentRequire> require = EquipmentUtils::GetUpgradeValue(*equipmentModel);
    ShowCanEquip(EquipmentUtils::CanEquipEquipment(*equipmentModel));
    if (equipmentModel->m_OnNew) {
        ShowNewNotice(false);
        return;
    }
    SetShown(iconPowerUp, false);
    // No arrow without a requirement, with showLevelUp off, or at the level limit, where no
    // material or money would help.
    if (!require || !showLevelUp || require->error_code == ErrorCode::EQUIPMENT_LEVEL_LIMIT) return;
    // A free upgrade by ad comes before the cost checks, so missing material or money does not
    // matter here.
    if (require->can_free_ad_upgrade) return ShowPowerUp(true, true, false);
    const bool shortOfMoney = require->error_code == ErrorCode::RUBY_NOT_ENOUGH ||
                              require->error_code == ErrorCode::EQUIPMENT_NOT_ENOUGH_GOLD;
    // Material sets the first argument and money the second: enough material with too little gold
    // gives true, false, false, and with enough gold true, true, false.
    ShowPowerUp(require->enough_material, !shortOfMoney, false);
}

// Hides the new label on this view, then passes the slot's own copy of the item to the owner.
void BasicSlotItem::ClickSlot() {
    SetShown(iconNewLb, false);
    if (ActionClickEquipment) ActionClickEquipment(equipmentModel);
}

void BasicSlotItem::ShowArt(const Ref<UiImage>& shown, const Ref<UiImage>& hidden, Sprite sprite) {
    SetShown(hidden, false);
    if (!shown) return;
    shown->SetSprite(sprite);
    SetShown(shown, true);
}

// Both tries finish before the generation is compared, so a redraw during either wait drops the
// result. The name is held by value to last through them.
Task<> BasicSlotItem::LoadWeaponImage(std::string nameCode, bool upperRarity, bool special, int generation) {
    SetShown(imgWeapon, false);
    Sprite art = co_await GameUtils::LoadWeaponSpriteAsync(nameCode, upperRarity, special);
    if (!art) art = co_await GameUtils::LoadWeaponSpriteAsync(nameCode, false, special);
    if (generation == m_Generation) ShowArt(imgWeapon, imgGear, art);
}

// The counterpart for gear, with the two images in swapped roles.
Task<> BasicSlotItem::LoadEquipmentImage(std::string nameCode, bool upperRarity, bool special, int generation) {
    SetShown(imgGear, false);
    Sprite art = co_await GameUtils::LoadEquipmentImageAsync(nameCode, upperRarity, special);
    if (!art) art = co_await GameUtils::LoadEquipmentImageAsync(nameCode, false, special);
    if (generation == m_Generation) ShowArt(imgGear, imgWeapon, art);
}

Task<> BasicSlotItem::LoadDefaultEquipmentSmallIcon(std::string type, int generation) {
    const Sprite icon = co_await GameUtils::LoadDefaultEquipmentSmallIconAsync(type);
    // A missing icon leaves the current picture in place, unlike the art loads, which set whatever
    // they get.
    if (icon && imgIconType && generation == m_Generation) imgIconType->SetSprite(icon);
}
