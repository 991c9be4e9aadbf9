#pragma once

#include <vector>

#include "engine/core/callback.h"
#include "foundation/singletons/singleton_popup.h"

class HeroEvolveBonus;
class HeroGrid;
class HeroUnlockLevelBonus;
class Rig;
class UIEquipment;
class UiImage;
class UiLabel;
struct DBShopItem;
struct HeroModel;

// The hero roster: every hero of the game, owned ones first, with the selected one dancing above its name, level,
// attack and health, its unique skill at each star level, its bonus rows and the controls to level it up, evolve it or
// unlock it. Selecting a hero makes it the hero of the next runs. The hero grid and its preview serve the stand-alone
// loadout too (HeroGrid).
class PopupHeroes : public SingletonPopup<PopupHeroes> {
public:
    static constexpr char kTemplate[] = "Prefabs/UI/Equipment/PopupHeroes";
    static PopupHeroes& getInstance() { return SingletonPopup::getInstance(kTemplate, "PopupHeroes"); }

    PopupHeroes() { m_CountsInHome = true; }

    void Show() override;
    void Hide() override;

    void LoadListHeroes(bool firstTime, std::string selectedHeroId);
    void ReloadListHeroes();
    void OnSelectHero(Shared<HeroModel> hero);
    void UpdateHeroUIDetail();
    void UpdateUIHeroUpgradeStatus();
    void ResetUILevelBonus();
    void ResetUIEvolveBonus();
    void LoadSkill(const HeroModel& hero, int evolve);
    void NextHeroSkillLevel();
    void PrevHeroSkillLevel();
    void ClickTabHero();
    void ClickTabEvolve();
    void ReloadUI();

    // The controls, in popup_heroes_actions.cpp.
    void ClickLevelUp();
    void ClickFreeAdLevelUp();
    void ClickEvolve();
    void ClickUnlockHero();
    void ClickUnlockHeroByAd();
    void ClickUnlockHeroByIAP();
    // The skin screen of the hero shown.
    void ClickSkins();

    void OnShopClose() { UpdateUIHeroUpgradeStatus(); }
    void OnBuyMoreGold() { UpdateUIHeroUpgradeStatus(); }

    Ref<UIEquipment> uiEquipment;
    Shared<HeroModel> m_CurHeroSelect;
    Shared<DBShopItem> m_CurShopItemHeroSelect;
    Ref<HeroGrid> m_Grid;
    std::vector<Ref<HeroUnlockLevelBonus>> listLevelBonus;
    std::vector<Ref<HeroEvolveBonus>> listEvolveBonus;
    Action<> m_OnHeroUpgrade;
    int current_skill_level_display = 1;

    Ref<Rig> animLevelUp, animEvolve;
    Ref<UiLabel> txtName, txtLevel, txtAtk, txtHp, txtGold, txtRuby, txtMaterial, txtShard, txtShardUnlock, txtAdCount,
        txtUnlockGuide, txtSkillName, txtSkillDesc, txtSkillStar, txtPackPrice;
    Ref<UiImage> imgClass, imgSkill, imgMaterialFill, imgShardFill, imgShardIcon, imgUnlockShardIcon, imgUnlockFill,
        imgBtnLevelUp, imgBtnEvolve, imgBtnUnlock;
    Ref<Node> btnLevelUp, btnFreeAdLevelUp, btnEvolve, panelUnlock, panelLevelUp, panelEvolveCost, rubyPrice, btnUnlock,
        btnUnlockByAd, groupWatchAd, lbUnlockNow, btnBuyPack, panelSkill, btnSkillNext, btnSkillPrev, panelHeroTab,
        panelEvolveTab, tabHero, tabEvolve, btnOutfit;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowOwnedStatus(const HeroModel& hero);
    void ShowUnlockStatus(const HeroModel& hero);
    void AfterLevelUp(bool freeAd);
    void ShowShardShortage(int missing);
    Task<> UnlockSelected(bool byAd);
    void ShowUnlocked(const Shared<struct DBPlayerHero>& record);
};
