#pragma once

#include <string>
#include <vector>

#include "data/catalogue/skins/skinable_item.h"
#include "engine/scene/prefab.h"
#include "foundation/singletons/singleton_popup.h"

class HeroController;
class SceneEquipment;
class HeroSkinInfo;
class ItemHeroSkin;
class UiLabel;
struct DBSkin;
struct HeroModel;
struct WeaponModel;

// The skin screen of a hero: the hero dancing with its weapon, a row of looks for each, a panel that buys the look
// shown with skin buttons, and arrows through the heroes and the weapons. Only a look the player has unlocked is worn;
// another is only shown.
class PopupSkin : public SingletonPopup<PopupSkin> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Skin/PopupSkin";
    static PopupSkin& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupSkin"); }
    static void Open(const std::string& heroNameCode);

    PopupSkin() { m_CountsInHome = true; }

    void Show() override;
    void RemovePopup() override;

    void LoadHeroByNameCode(const std::string& nameCode);
    // An owned hero: its figure, its looks and the look it wears.
    void LoadHeroByUID(const std::string& uid);
    void ShowHero();
    void LoadHeroSkins();
    void LoadWeaponSkins();
    // A new card at the end of a row of looks, whose tap shows its look.
    ItemHeroSkin& AddHeroSkinItem(Node& holder);
    void ClickNextHero();
    void ClickPrevHero();
    void ClickNextWeapon();
    void ClickPrevWeapon();
    void LoadWeapon(Shared<WeaponModel> weapon);
    // Puts the weapon in the player's slot, when the player owns one and the hero is unlocked.
    void UpdateWeapon(const WeaponModel& weapon);
    void UpdateWeaponList();
    void OnClickHeroSkin(SkinType type, const SkinableItem& item, Shared<DBSkin> skin);
    void UpdateHeroSkin(const Shared<DBSkin>& skin);
    void BuySkin(Shared<DBSkin> skin);
    // The testers' button: ten thousand skin buttons.
    void AddSkinButtonTest();

    // The stand-alone loadout that opened the screen, if one did; it shows the hero last looked at on closing.
    inline static Ref<SceneEquipment> sceneEquipment;
    std::string HERO_NAME_CODE;
    Ref<HeroController> m_Hero;
    Shared<DBSkin> m_CurSkinSelected;
    Shared<HeroModel> heroModel;
    Shared<WeaponModel> weaponModel;
    int current_hero_index = 0;
    std::vector<Shared<HeroModel>> listPlayerHeros;
    int current_weapon_index = -1;
    std::vector<Shared<WeaponModel>> listWeapons;
    std::string m_HeroSkinNameCode, m_HeroSelectedSkinCode, m_WeaponSelectedSkinCode;

    Ref<Node> m_HeroStand, m_HeroSkinRow, m_WeaponSkinRow, m_NoWeapon, m_WeaponArrows, m_BtnAddSkinButton;
    Ref<UiLabel> txtHeroName, txtWeaponName, txtSkinButton;
    Prefab<ItemHeroSkin> prefab_ItemHeroSkin;
    Ref<HeroSkinInfo> heroSkinInfo, weaponSkinInfo;

private:
    void FillRow(Node& row, SkinType type, const SkinableItem& item, const std::vector<Shared<DBSkin>>& skins);
    void ShowInfo(bool weapon, SkinType type, const SkinableItem& item, const Shared<DBSkin>& skin);
    void PickWeapon();
    Task<> DoBuySkin(Shared<DBSkin> skin);
    void ShowMoney();
};
