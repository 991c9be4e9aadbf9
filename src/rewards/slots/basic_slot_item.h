#pragma once

#include "data/catalogue/equipment/equipment_model.h"
#include "engine/async/task.h"
#include "rewards/slots/slot_item.h"

// The picture of one piece of equipment wherever the game shows one: its art (weapon, gear or a merge-material token),
// a frame by rarity, the rank mark of the steps between rarities, the level and the S mark, and three badges (a
// power-up arrow, a can-equip mark, a new label). It draws either an item it was given, by its own copy, or a piece of
// the catalogue by name alone; a tap hands the bound item to the owner.
class BasicSlotItem : public SlotItem {
public:
    BasicSlotItem();

    Ref<UiLabel> txtLevel;
    Ref<UiImage> imgGear, imgWeapon;
    Ref<UiImage> imgMergeMaterial, imgMergeMaterialBG;
    Ref<Node> levelHolder, iconS;

    Shared<EquipmentModel> equipmentModel = MakeShared<EquipmentModel>();
    bool is_merge_material = false;
    std::string slot_type;
    Action<const Shared<EquipmentModel>&> ActionClickEquipment;
    // Display only: the three badges stay hidden.
    bool only_for_show = false;

    // Binds a copy of the item and draws it; none draws the empty slot of the current type.
    void SetEquipmentModel(const Shared<EquipmentModel>& model, bool loadAsync = false);
    // Redraws the bound item.
    void UpdateUI(bool loadSmallIcon = true, bool loadAsync = false);
    // Draws a piece by its catalogue row alone. False, after drawing the empty slot, when the name code is neither a
    // piece nor a merge material.
    bool SetConfigEquipment(std::string_view nameCode, std::string_view slotType, int rarity, bool loadAsync = false);
    void ResetEmptyItem(EquipmentType type);
    // Into the bound record, then the frame, the rank mark and the badge colour.
    void ShowRarity(int rarity);
    void SetColorQuality();
    // "Lv 12"; empty below 1.
    void ShowLevel(int level);
    void ShowSTier(bool show);
    // A merge material never shows the tick.
    void ShowCanEquip(bool show);
    void CheckShowEquipmentNotiStatus();
    void ClickSlot();

private:
    void ShowArt(const Ref<UiImage>& shown, const Ref<UiImage>& hidden, Sprite sprite);
    Task<> LoadWeaponImage(std::string nameCode, bool upperRarity, bool special, int generation);
    Task<> LoadEquipmentImage(std::string nameCode, bool upperRarity, bool special, int generation);
    Task<> LoadDefaultEquipmentSmallIcon(std::string type, int generation);
};
