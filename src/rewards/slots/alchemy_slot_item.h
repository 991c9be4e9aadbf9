#pragma once

#include "data/catalogue/alchemy/alchemy_stone_model.h"
#include "engine/async/task.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

struct DBAlchemyStone;
class UiButton;
class UiImage;
class UiLabel;

// The one view of an alchemy stone: its picture, a frame by rarity, the small icon of its kind, the icon of the run
// perk that it strengthens and the rank badge of the steps between rarities; or an empty socket. It keeps its own copy
// of the stone, so a preview can change it freely.
class AlchemySlotItem : public Component {
public:
    Ref<UiImage> imgRarity, bg, bgIconType, bgPerk, imgIconType;
    Ref<Node> bgSelected;
    Ref<UiButton> itemButton;
    Ref<Node> m_PerkContainer;
    Ref<UiImage> imgStone, imgOutline, iconPowerUp;
    Ref<Node> iconEquip, iconNewLb;
    Ref<UiImage> iconRank, eliteBorder;
    Ref<UiLabel> rankLevel;

    Shared<AlchemyStoneModel> alchemyModel;
    EquipmentType equipmentType = EquipmentType::atk_alchemy_stone;
    std::string e_name_code;
    Action<const Shared<AlchemyStoneModel>&> ActionClickAlchemyStone;
    bool is_select = false;
    bool showLevelUp = true;

    Sprite _CommonBG, _UnCommonBG, _RareBG, _EpicBG, _LegendaryBG, _MythicalBG, _ExaltedGB;
    Sprite _RankEpic, _RankLegendary, _EpicBorder, _LegendaryBorder;

    // Shows a copy of the stone, or an empty socket of `defaultType`.
    void SetAlchemyStoneModel(const Shared<AlchemyStoneModel>& stone, bool loadAsync = false,
                              EquipmentType defaultType = EquipmentType::atk_alchemy_stone);
    // The catalogue stone at that rarity. It reads the perk from the kept stone and writes the rarity into it. False,
    // after drawing an empty socket, when the catalogue has no such stone.
    bool SetConfigAlchemyStone(std::string_view nameCode, int rarity, bool loadAsync = false);
    bool SetConfigAlchemyStone(const Shared<DBAlchemyStone>& row, int rarity, bool loadAsync = false);
    void ResetEmptyItem(EquipmentType type);
    void SetColorQuality(bool loadAsync = false);
    void SetIconRank(int rarity);
    void SetPerkIcon(PerkType perk);
    void SetEquipmentSmallIcon(std::string_view kind);
    // The caller sets the kept stone's rarity first.
    void ShowRarity(int rarity);
    void ShowPowerUp(bool show, bool enoughGold, bool isMaxLevel);
    void ShowCanEquip(bool show);
    // The new label is never shown.
    void ShowNewNotice(bool show);
    void CheckShowEquipmentNotiStatus();
    void ClickSlot();
    void HideSubStat();
    void HideLoading();
    // Puts the round badge of the rarity on both badges, once loaded.
    Task<> LoadCircleIconAsync(int rarity);
    // The ends of picture loads: a stone without a picture of its own shows its weapon's.
    void OnLoadEquipmentImage(Sprite sprite);
    void OnLoadDefaultEquipmentImage(Sprite sprite);

private:
    Sprite& FrameFor(int rarity);
    Task<> LoadStoneImage(std::string nameCode, int rarity, int generation);
    Task<> LoadWeaponIcon(std::string nameCode);

    int m_Generation = 0;
};
