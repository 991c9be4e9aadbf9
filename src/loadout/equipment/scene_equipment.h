#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/shared.h"
#include "engine/reflect/enum.h"
#include "foundation/scenes/my_scene.h"

class HeroGrid;
class PanelFuse;
class PanelHeroDetails;
class PanelHeroUpgrade;
class PanelListEquipments;
class PlayerEquipmentUI;
struct HeroModel;

// The loadout as a scene of its own, reached from the end of a run and from the go-to links: the grid of heroes, the
// chosen one dancing over its details, and three panels to switch between: its gear (the slots and the inventory,
// as on the Loadout tab), merging, and the hero's level-up and evolution. The back arrow steps back from a panel, or
// goes home.
class SceneEquipment : public MyScene {
public:
    GV_NESTED_ENUM(EquipmentPanel, Equipment, Fuse, HeroUpgrade);

    static void Open();
    static SceneEquipment* instance();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnSelectHero(Shared<HeroModel> hero);
    void LoadListHeroes(bool firstTime, std::string uid);
    void UpdateListHeroUI();
    void UpdateHeroItemForId(const std::string& uid, const Shared<HeroModel>& hero);
    void ReloadItemHero(const HeroModel& hero);
    void ReloadUIForHero(const std::string& uid) { LoadListHeroes(false, uid); }
    void UpdateButtonStates();
    void ClickFuse();
    void ClickUpgrade();
    void ClickSkins();
    void OnClickBack();
    void ReloadSkin();
    void EnableSkin();
    // For testers: ten shards of the Gunnar, not saved.
    void TakeShard();
    void OnHeroUpgrade() { UpdateListHeroUI(); }
    void OnHeroEvolve() { UpdateListHeroUI(); }

    // What the bus tells the scene.
    void OnShopClose() { ReloadShownHero(); }
    void OnChestClose() { ReloadShownHero(); }
    void OnBuyMoreGold() { ReloadShownHero(); }
    void OnReloadEquipment();
    void OnReloadMaterial();
    void OnReloadEquipmentId(const std::string& uid);
    void OnReloadHero(const std::string& heroUid) { LoadListHeroes(false, heroUid); }
    void OnPopupDetailClose();
    void OnSkinUpdate();

    EquipmentPanel _currentEquipmentPanel = EquipmentPanel::Equipment;
    Ref<PlayerEquipmentUI> playerEquipmentUI;
    Ref<PanelListEquipments> panelListEquipments;
    Ref<PanelFuse> panelFuse;
    Ref<PanelHeroUpgrade> panelHeroUpgrade;
    Shared<HeroModel> m_CurHeroSelect;
    // The grid of cards and the figure on show, as the roster has them.
    Ref<HeroGrid> m_Grid;
    Ref<Node> m_PanelListHeroes, m_PanelEquipment, btnLevelUpInfo, btnOutfit, btnFuse;
    Ref<PanelHeroDetails> panelHeroDetail, m_UpgradeDetails;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsHeroListOpen() const;
    void ReloadShownHero();
    // The six slots as the shown hero wears them: none for a locked one.
    void LoadSlots();
    // The merge button's red dot.
    void UpdateFuseStatus();
    void ShowEquipmentButtons();
    // The merge screen has a close button of its own: closed by it, as by back, the gear panel is current again.
    Task<> ReturnFromFuse();
};
