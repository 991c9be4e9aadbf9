#pragma once

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "engine/async/task.h"
#include "rewards/slots/slot_item.h"

struct DBAlchemyStone;

// The one view of an alchemy stone: its picture, a frame by rarity, the small icon of its kind, the icon of the run
// perk that it strengthens and the rank badge of the steps between rarities; or an empty socket. It keeps its own copy
// of the stone, so a preview can change it freely.
class AlchemySlotItem : public SlotItem {
public:
    AlchemySlotItem();

    Ref<UiImage> bgPerk;
    Ref<Node> m_PerkContainer;
    Ref<UiImage> imgStone;

    Shared<AlchemyStoneModel> alchemyModel;
    Action<const Shared<AlchemyStoneModel>&> ActionClickAlchemyStone;
    bool is_select = false;

    // Shows a copy of the stone, or an empty socket of `defaultType`.
    void SetAlchemyStoneModel(const Shared<AlchemyStoneModel>& stone, bool loadAsync = false,
                              EquipmentType defaultType = EquipmentType::atk_alchemy_stone);
    // The catalogue stone at that rarity. It reads the perk from the kept stone and writes the rarity into it. False,
    // after drawing an empty socket, when the catalogue has no such stone.
    bool SetConfigAlchemyStone(std::string_view nameCode, int rarity, bool loadAsync = false);
    bool SetConfigAlchemyStone(const Shared<DBAlchemyStone>& row, int rarity, bool loadAsync = false);
    void ResetEmptyItem(EquipmentType type);
    void SetColorQuality(bool loadAsync = false);
    void SetPerkIcon(PerkType perk);
    // The caller sets the kept stone's rarity first.
    void ShowRarity(int rarity);
    void ShowCanEquip(bool show);
    void CheckShowEquipmentNotiStatus();
    void ClickSlot();
    void HideSubStat();
    // Puts the round badge of the rarity on both badges, once loaded.
    Task<> LoadCircleIconAsync(int rarity);
    // The ends of picture loads: a stone without a picture of its own shows its weapon's.
    void OnLoadEquipmentImage(Sprite sprite);
    void OnLoadDefaultEquipmentImage(Sprite sprite);

private:
    Task<> LoadStoneImage(std::string nameCode, int rarity, int generation);
    Task<> LoadWeaponIcon(std::string nameCode);
};
