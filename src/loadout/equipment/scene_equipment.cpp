/*
 * Runs the standalone loadout scene, keeping the hero grid, gear slots, inventory, merge panel and
 * upgrade panel in step with one chosen hero. A choice arrives in `OnSelectHero`, which stores
 * copies of the hero and passes it to each panel. `_currentEquipmentPanel` records which panel is
 * in front and decides what the back arrow does and whether the outfit button may show. Messages
 * received while the scene is enabled trigger reloads, either of the whole list or of the part
 * that changed.
 */
#include "loadout/equipment/scene_equipment.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/save/tutorial_marks.h"
#include "data/save/user_properties.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/header_title_model.h"
#include "foundation/scenes/home_launch.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/singletons/template_instance.h"
#include "foundation/util/scene_utils.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/player_equipment_ui.h"
#include "loadout/equipment/popup_upgrade_result.h"
#include "loadout/heroes/hero_grid.h"
#include "loadout/heroes/hero_widgets.h"
#include "loadout/heroes/panel_hero_upgrade.h"
#include "loadout/heroes/popup_skin.h"
#include "loadout/merge/panel_fuse.h"
#include "rules/equipment/better_items.h"
#include "rules/heroes/hero_status.h"
#include "run/state/game_data_manager.h"

namespace {

using namespace GameConstants::GameEvent;

void ShowIf(const Ref<Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void SceneEquipment::Open() {
    SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_EQUIPMENT, true, false);
}

// Null once `OnDestroy` has cleared the registration, so callers outside the scene need to check
// the result.
SceneEquipment* SceneEquipment::instance() {
    return InstanceOf<SceneEquipment>().Get();
}

void SceneEquipment::OnCreate() {
    InstanceOf<SceneEquipment>() = *this;
    HeaderView& header = HeaderBar::Get();
    header.Show();
    header.ShowOnlyMoney();
    // With its back arrow, the one way out on screen.
    header.ShowTitle(HeaderTitleModel("equipment", Bind(this, &SceneEquipment::OnClickBack)));
}

void SceneEquipment::OnDestroy() {
    // If another instance has registered itself in the meantime, its entry is left alone; clearing
    // without this check would drop the newer scene.
    if (InstanceOf<SceneEquipment>().Get() == this) InstanceOf<SceneEquipment>() = {};
}

void SceneEquipment::OnStart() {
    MyScene::OnStart();
    DBHelper::ReloadHeroCache();
    // The grid reports a choice through this callback, so it is hooked up before the list loads;
    // otherwise a choice made during loading would reach nobody.
    if (m_Grid) m_Grid->m_OnSelectHero = Bind(this, &SceneEquipment::OnSelectHero);
    // The inventory panel gets the scene's merge button before `UpdateUI` and `UpdateFuseStatus`
    // run on it.
    if (panelListEquipments) panelListEquipments->btnMerge = btnFuse;
    LoadListHeroes(true, "");
    // The gear not worn shows from the start, as on the Loadout tab.
    if (panelListEquipments) panelListEquipments->UpdateUI();
    UpdateFuseStatus();
    AdMediationMgr::CheckReloadRewardVideo(false);
    PopupPowerUp::InitTrashMan();
    _currentEquipmentPanel = EquipmentPanel::Equipment;
    // While the hero list is closed, the level-up and outfit buttons are hidden along with it.
    const bool listed = IsHeroListOpen();
    ShowIf(m_PanelListHeroes, listed);
    ShowIf(btnLevelUpInfo, listed);
    ShowIf(btnOutfit, listed && EquipmentUtils::CanShowOutFit());
    if (panelHeroUpgrade) {
        panelHeroUpgrade->m_OnHeroUpgrade = Bind(this, &SceneEquipment::OnHeroUpgrade);
        panelHeroUpgrade->m_OnHeroEvolve = Bind(this, &SceneEquipment::OnHeroEvolve);
    }
}

void SceneEquipment::OnEnable() {
    MessageBus::AddReceiver(this, EVENT_SHOP_CLOSE, &SceneEquipment::OnShopClose);
    MessageBus::AddReceiver(this, EVENT_CHEST_CLOSE, &SceneEquipment::OnChestClose);
    MessageBus::AddReceiver(this, EVENT_BUY_MORE_GOLD, &SceneEquipment::OnBuyMoreGold);
    MessageBus::AddReceiver(this, EVENT_RELOAD_EQUIPMENT, &SceneEquipment::OnReloadEquipment);
    MessageBus::AddReceiver(this, EVENT_RELOAD_MATERIAL, &SceneEquipment::OnReloadMaterial);
    // The two messages with a payload name their key differently: "uid" for an item, "hero_uid"
    // for a hero. A sender has to use the matching key.
    MessageBus::AddReceiver(this, EVENT_RELOAD_EQUIPMENT_ID,
                            [this](const Message& message) { OnReloadEquipmentId(message.Get<std::string>("uid")); });
    MessageBus::AddReceiver(this, EVENT_RELOAD_HERO,
                            [this](const Message& message) { OnReloadHero(message.Get<std::string>("hero_uid")); });
    MessageBus::AddReceiver(this, EVENT_POPUP_DETAIL_CLOSE, &SceneEquipment::OnPopupDetailClose);
    MessageBus::AddReceiver(this, SKIN_UPDATE, &SceneEquipment::OnSkinUpdate);
}

void SceneEquipment::OnDisable() {
    // Has to name the same messages as `OnEnable`; one added there and left out here would stay
    // registered after the scene is disabled.
    for (const char* name :
         {EVENT_SHOP_CLOSE, EVENT_CHEST_CLOSE, EVENT_BUY_MORE_GOLD, EVENT_RELOAD_EQUIPMENT, EVENT_RELOAD_MATERIAL,
          EVENT_RELOAD_EQUIPMENT_ID, EVENT_RELOAD_HERO, EVENT_POPUP_DETAIL_CLOSE, SKIN_UPDATE})
        MessageBus::RemoveReceiver(this, name);
}

void SceneEquipment::LoadListHeroes(bool firstTime, std::string uid) {
    if (m_Grid) m_Grid->LoadListHeroes(firstTime, std::move(uid));
}

void SceneEquipment::OnSelectHero(Shared<HeroModel> hero) {
    if (!hero) return;
    // Gear is loaded into the incoming model before it is cloned, so both copies below are taken
    // from a hero that has it.
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    // The run state gets its own clone, separate from the one the scene keeps.
    GameDataManager::getInstance().m_CurHero = hero->Clone();
    // Reads `m_CurHeroSelect`, so it comes after the assignment above. For a locked hero it also
    // brings up the upgrade panel.
    UpdateButtonStates();
    if (m_Grid) m_Grid->ShowHero(*hero);
    if (panelHeroDetail) panelHeroDetail->SetHero(m_CurHeroSelect);
    if (panelHeroUpgrade) panelHeroUpgrade->UpdateHero(m_CurHeroSelect);
    if (playerEquipmentUI) playerEquipmentUI->LoadData(*hero);
    // Saved at every selection, locked heroes included.
    GamePlayerPrefs::SaveCurHeroID(hero->m_PlayerHeroUId);
    MyUtils::ShowNoticeOnObject(btnLevelUpInfo, OfflineLogic::CheckLevelUpStatus(*hero).can_upgrade);
}

void SceneEquipment::UpdateListHeroUI() {
    if (m_Grid) m_Grid->ReloadListHeroes();
}

void SceneEquipment::UpdateHeroItemForId(const std::string& uid, const Shared<HeroModel>& hero) {
    if (m_Grid) m_Grid->UpdateHeroItemForId(uid, hero);
}

void SceneEquipment::ReloadItemHero(const HeroModel& hero) {
    if (m_Grid) m_Grid->ReloadItemHero(hero);
}

void SceneEquipment::UpdateButtonStates() {
    // No hero at all counts as locked.
    const bool unlocked = m_CurHeroSelect && m_CurHeroSelect->m_IsUnlock;
    ShowIf(btnOutfit,
           _currentEquipmentPanel == EquipmentPanel::Equipment && EquipmentUtils::CanShowOutFit() && unlocked);
    // A locked hero has no slots to show, so the upgrade panel opens in place of the gear. The
    // reverse isn't done: choosing an unlocked hero while upgrading leaves that panel open.
    if (!unlocked) ClickUpgrade();
    if (playerEquipmentUI) playerEquipmentUI->ShowSlots(unlocked);
}

void SceneEquipment::ClickFuse() {
    if (_currentEquipmentPanel == EquipmentPanel::Fuse) return;
    _currentEquipmentPanel = EquipmentPanel::Fuse;
    ShowIf(btnLevelUpInfo, false);
    ShowIf(btnOutfit, false);
    // Kept in a field because both the back arrow and `ReturnFromFuse` work on this same panel.
    panelFuse = PanelFuse::getInstance();
    panelFuse->Show();
    // Not awaited: the click handler returns while the task waits for the panel to close.
    ReturnFromFuse();
}

Task<> SceneEquipment::ReturnFromFuse() {
    // The scene may be destroyed while the panel is open, so the task holds a reference it can
    // test before touching any member.
    const Ref<SceneEquipment> self = *this;
    co_await panelFuse->Closed();
    // If the back arrow has already made the gear panel current, there is nothing left to do.
    // `self` is tested first, since the second test reads a member.
    if (!self || _currentEquipmentPanel != EquipmentPanel::Fuse) co_return;
    _currentEquipmentPanel = EquipmentPanel::Equipment;
    ShowEquipmentButtons();
}

void SceneEquipment::ClickUpgrade() {
    // With the panel already open this does nothing; a newly chosen hero reaches it through
    // `UpdateHero` in `OnSelectHero`.
    if (_currentEquipmentPanel == EquipmentPanel::HeroUpgrade) return;
    _currentEquipmentPanel = EquipmentPanel::HeroUpgrade;
    if (panelHeroDetail) panelHeroDetail->Hide();
    ShowIf(m_PanelEquipment, false);
    ShowIf(btnLevelUpInfo, false);
    ShowIf(btnOutfit, false);
    if (panelHeroUpgrade && m_CurHeroSelect) panelHeroUpgrade->Open(m_CurHeroSelect);
}

void SceneEquipment::ClickSkins() {
    if (m_CurHeroSelect) PopupSkin::Open(m_CurHeroSelect->m_NameCode);
}

bool SceneEquipment::IsHeroListOpen() const {
    // Any one of the three is enough: no tutorial running, the one named "Equipment" opened, or
    // the configuration unlocking the list.
    return !TutorialMgr::IsTutorialOn() || TutorialMgr::IsTutorialOpened("Equipment") ||
           GameConfigManager::getInstance().IsUnlockHeroList();
}

void SceneEquipment::ShowEquipmentButtons() {
    const bool listed = IsHeroListOpen();
    ShowIf(btnLevelUpInfo, listed);
    // Unlike `UpdateButtonStates`, this doesn't look at whether the hero is unlocked.
    ShowIf(btnOutfit, listed && EquipmentUtils::CanShowOutFit());
}

void SceneEquipment::OnClickBack() {
    switch (_currentEquipmentPanel) {
        case EquipmentPanel::Fuse:
            if (panelFuse) {
                // The merge is reset before the panel hides. `ReturnFromFuse` may also react to
                // the closing, but both paths lead to the same panel and buttons.
                panelFuse->ResetFuse(true);
                panelFuse->Hide();
            }
            _currentEquipmentPanel = EquipmentPanel::Equipment;
            ShowEquipmentButtons();
            return;
        case EquipmentPanel::HeroUpgrade:
            // Changed before a hero may be selected below, because `UpdateButtonStates` reads it
            // and would otherwise keep the outfit button hidden and take the upgrade panel for
            // still open.
            _currentEquipmentPanel = EquipmentPanel::Equipment;
            if (panelHeroDetail) panelHeroDetail->Open();
            ShowIf(m_PanelEquipment, true);
            if (panelHeroUpgrade) panelHeroUpgrade->Hide();
            ShowEquipmentButtons();
            // A hero that is locked or missing can't be shown with gear, so the one from
            // `LoadHeroData` is selected instead. If that is null, `OnSelectHero` returns and the
            // selection stays as it was.
            if (!m_CurHeroSelect || !m_CurHeroSelect->m_IsUnlock)
                OnSelectHero(GameDataManager::getInstance().LoadHeroData());
            return;
        case EquipmentPanel::Equipment:
            // Set before the load starts, so that home can tell where the player came from.
            HomeLaunch::Get().FROM_SCENE = "equipment";
            SceneConfig::LoadSceneWithLoadingScreen(SceneConfig::SCENE_HOME, true, false);
            return;
    }
}

void SceneEquipment::ReloadSkin() {
    if (m_Grid && m_Grid->m_Hero) m_Grid->m_Hero->ReLoadSkinData();
}

void SceneEquipment::EnableSkin() {
    // Stored before the refresh, so the button states are worked out with the property in place.
    DBHelper::SetUserProperty("show_skin_button", "1");
    UpdateButtonStates();
}

void SceneEquipment::TakeShard() {
    DBHelper::SetHeroShard("Gunnar", 10);
}

void SceneEquipment::ReloadShownHero() {
    // Passes the current hero's uid to the reload, or an empty one, as on the first load, when no
    // hero is chosen.
    LoadListHeroes(false, m_CurHeroSelect ? m_CurHeroSelect->m_PlayerHeroUId : "");
}

void SceneEquipment::LoadSlots() {
    if (playerEquipmentUI && m_CurHeroSelect) playerEquipmentUI->LoadData(*m_CurHeroSelect);
}

void SceneEquipment::UpdateFuseStatus() {
    if (panelListEquipments) panelListEquipments->UpdateFuseStatus();
}

void SceneEquipment::OnReloadEquipment() {
    LoadSlots();
    if (panelListEquipments) panelListEquipments->LoadEquipmentList();
    // Selecting the same hero again reloads its gear and passes it to the detail, upgrade and slot
    // panels, so they follow the change too.
    if (m_CurHeroSelect) OnSelectHero(m_CurHeroSelect->Clone());
    UpdateFuseStatus();
}

void SceneEquipment::OnReloadMaterial() {
    if (panelListEquipments) panelListEquipments->LoadMaterialList();
}

void SceneEquipment::OnReloadEquipmentId(const std::string& uid) {
    // The item may be in the inventory or worn, so both views are told; the merge notice is
    // refreshed after them.
    if (panelListEquipments) panelListEquipments->UpdateEquipmentItem(uid);
    if (playerEquipmentUI) playerEquipmentUI->UpdateEquipmentItem(uid);
    UpdateFuseStatus();
}

void SceneEquipment::OnPopupDetailClose() {
    LoadSlots();
    if (panelListEquipments) panelListEquipments->UpdateUI();
    UpdateFuseStatus();
}

void SceneEquipment::OnSkinUpdate() {
    if (!m_CurHeroSelect) return;
    // The gear is loaded before the figure is given the hero, and its skin is reloaded after that.
    // This doesn't go through `OnSelectHero`, so the saved hero and the open panel stay as they
    // are.
    m_CurHeroSelect->LoadEquipments();
    if (m_Grid && m_Grid->m_Hero) {
        m_Grid->m_Hero->SetHeroData(*m_CurHeroSelect, false);
        m_Grid->m_Hero->ReLoadSkinData();
    }
    LoadSlots();
}
