#include "loadout/equipment/ui_equipment.h"

#include "analytics/ads/ad_mediation_mgr.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/hero_prefab_loader.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/hero_roster.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/config/game_player_prefs.h"
#include "data/enums/game_feature.h"
#include "data/features/feature_gate.h"
#include "engine/async/waits.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_rect.h"
#include "foundation/events/game_event.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/header_title_model.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/scene_utils.h"
#include "loadout/alchemy/popup_alchemy.h"
#include "loadout/equipment/panel_list_equipments.h"
#include "loadout/equipment/player_equipment_ui.h"
#include "loadout/heroes/hero_widgets.h"
#include "loadout/heroes/popup_heroes.h"
#include "loadout/merge/panel_fuse.h"
#include "rules/equipment/stone_sockets.h"
#include "rules/fusion/fusion.h"
#include "rules/heroes/hero_status.h"
#include "rules/heroes/roster_upgrades.h"
#include "run/state/game_data_manager.h"

namespace Events = GameConstants::GameEvent;

namespace {

constexpr float kReloadLayoutDelaySeconds = 0.1f;
constexpr const char* kUnanswered[] = {Events::EVENT_RELOAD_HERO, Events::EVENT_POPUP_DETAIL_CLOSE,
                                       Events::SKIN_UPDATE};

}  // namespace

void UIEquipment::OnCreate() {
    if (panelListEquipments) panelListEquipments->ResetEquipmentList();
}

// The tab listens while it shows. A hero's level-up, a detail closed and a new skin are heard too, but the tab has no
// answer of its own for them: they reach it through the roster's close and the reloads.
void UIEquipment::OnEnable() {
    MessageBus::AddReceiver(this, Events::EVENT_RELOAD_EQUIPMENT, &UIEquipment::OnReloadEquipment);
    MessageBus::AddReceiver(this, Events::EVENT_RELOAD_MATERIAL, &UIEquipment::OnReloadMaterial);
    MessageBus::AddReceiver(this, Events::EVENT_RELOAD_EQUIPMENT_ID, &UIEquipment::OnReloadEquipmentId);
    for (const char* unanswered : kUnanswered) MessageBus::AddReceiver(this, unanswered, [] {});
    MessageBus::AddReceiver(this, Events::EVENT_RELOAD_STAT, &UIEquipment::OnReloadStats);
    // The levels of the hero and of each piece are written in the language: one chosen over the tab writes them anew.
    MessageBus::AddReceiver(this, Events::EVENT_LOCALIZE_CHANGE, [this] {
        ShowHeroAndSlots();
        if (panelListEquipments) panelListEquipments->UpdateUI();
    });

    GameDataManager& run = GameDataManager::getInstance();
    m_CurHeroSelect = run.LoadHeroData();
    DBHelper::ReloadHeroCache();
    OnSelectHero(run.m_CurHero);
    AdMediationMgr::CheckReloadRewardVideo(false);
    ShowHeroAndSlots();
    if (panelListEquipments) {
        panelListEquipments->btnMerge = m_BtnMerge;
        panelListEquipments->UpdateUI();
        panelListEquipments->UpdateFuseStatus();
    }
    const bool canUpgradeHero = DBHelper::CanUpgradeAnyHero();
    MyUtils::ShowNoticeOnObject(m_BtnHeroes, canUpgradeHero);
    ShowAlchemyButton();
    if (!m_Activated) StartRoutine(AfterFirstActivation());
}

// The first frame on, the tab reads the hero again and lays itself out at once, its lists begun. A tab hidden before
// that frame does it after its next showing.
Routine UIEquipment::AfterFirstActivation() {
    co_await NextFrame();
    m_Activated = true;
    m_CurHeroSelect = GameDataManager::getInstance().LoadHeroData();
    DBHelper::ReloadHeroCache();
    AdMediationMgr::CheckReloadRewardVideo(false);
    ShowHeroAndSlots();
    if (const Ref<UiRect> rect = GetNode().Get<UiRect>()) rect->MarkDirty();
    UiRect::RebuildLayout();
    if (m_Hero && m_Stage) {
        m_Hero->GetNode().SetParent(&*m_Stage, Node::Keep::Local);
        m_Hero->GetNode().SetLocalPosition({0, 0});
    }
}

void UIEquipment::ShowHeroAndSlots() {
    if (m_CurHeroSelect) {
        if (panelHeroDetail) panelHeroDetail->SetHero(m_CurHeroSelect);
        if (playerEquipmentUI) playerEquipmentUI->LoadData(*m_CurHeroSelect);
    }
    if (m_BtnAlchemy) m_BtnAlchemy->SetActive(FeatureGate::IsUnlocked(GameFeature::Alchemy));
}

void UIEquipment::ShowAlchemyButton() {
    if (m_BtnAlchemy) m_BtnAlchemy->SetActive(FeatureGate::IsUnlocked(GameFeature::Alchemy));
    MyUtils::ShowNoticeOnObject(m_BtnAlchemy, EquipmentUtils::CanEquipSomeAlchemy() || OfflineLogic::CanFuseAlchemy());
}

void UIEquipment::OnDisable() {
    for (const char* name :
         {Events::EVENT_RELOAD_EQUIPMENT, Events::EVENT_RELOAD_MATERIAL, Events::EVENT_RELOAD_EQUIPMENT_ID,
          Events::EVENT_RELOAD_STAT, Events::EVENT_LOCALIZE_CHANGE})
        MessageBus::RemoveReceiver(this, name);
    for (const char* unanswered : kUnanswered) MessageBus::RemoveReceiver(this, unanswered);
}

void UIEquipment::OnReloadEquipment(const Message& message) {
    DoReloadEquipment(message.Get("reloadEquipment", true));
}

void UIEquipment::OnReloadMaterial() {
    if (panelListEquipments) panelListEquipments->LoadMaterialList();
}

void UIEquipment::OnReloadStats() {
    m_CurHeroSelect = GameDataManager::getInstance().LoadHeroData();
    DBHelper::ReloadHeroCache();
    if (panelHeroDetail && m_CurHeroSelect) panelHeroDetail->SetHero(m_CurHeroSelect);
}

// The header shows the tab's title with the money alone. It is asked for here and not as the tab is made: the tab is
// built with the home, but its creation hook runs after the home's, which shows the player in the header, and the
// tab's request would undo that.
void UIEquipment::Show() {
    HeaderView& header = HeaderBar::Get();
    if (!m_TitleShown) header.ShowTitle(HeaderTitleModel("equipment", Bind(this, &UIEquipment::OnClickBack)));
    m_TitleShown = true;
    header.Show();
    header.ShowOnlyMoney();
    SetActive(true);
    GetNode().SetLocalScale({1, 1});
}

// The figure stays, hidden with the tab, for the next showing.
void UIEquipment::Hide() {
    // The home's other tabs show the player again.
    if (IsActive() && HomeScreen::Live()) HeaderBar::Get().ShowUserInfo();
    SetActive(false);
}

void UIEquipment::ReloadLayout() {
    CallFuncDelay::CallFunc(kReloadLayoutDelaySeconds, true, Bind(this, [this] {
                                if (contentRect) contentRect->MarkDirty();
                                if (const Ref<UiRect> rect = GetNode().Get<UiRect>()) rect->MarkDirty();
                                UiRect::RebuildLayout();
                            }));
}

void UIEquipment::OnSelectHero(Shared<HeroModel> hero) {
    if (!hero) return;
    hero->LoadEquipments();
    m_CurHeroSelect = hero->Clone();
    // The hero on show is the one the next run takes.
    GameDataManager& run = GameDataManager::getInstance();
    run.m_CurHero = hero->Clone();
    run.m_Hero_UID = hero->m_PlayerHeroUId;
    if (m_Hero && m_FigureNameCode != hero->m_NameCode) DestroyFigure();
    ShowFigure(*hero->CalcStats());
    if (panelHeroDetail) panelHeroDetail->SetHero(hero);
    if (playerEquipmentUI) playerEquipmentUI->LoadData(*hero);
    GamePlayerPrefs::SaveCurHeroID(hero->m_PlayerHeroUId);
    // Asking may put the hero's free upgrade on offer, as the roster would.
    OfflineLogic::CheckLevelUpStatus(*hero);
}

void UIEquipment::ShowFigure(const HeroModel& hero) {
    if (!m_Stage) return;
    if (!m_Hero) {
        const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(hero).As<HeroController>();
        if (!prefab) return;
        HeroController& figure = prefab.Instantiate({.parent = &*m_Stage});
        m_Hero = figure;
        figure.SetHeroData(hero, false);
        figure.m_CanControl = false;
        if (figure.m_BloodBar) figure.m_BloodBar->GetNode().SetActive(false);
    } else {
        m_Hero->SetHeroData(hero, false);
        m_Hero->GetNode().SetParent(&*m_Stage, Node::Keep::Local);
    }
    m_FigureNameCode = hero.m_NameCode;
    m_Hero->ReLoadSkinData();
    m_Hero->GetNode().SetLocalPosition({0, -kFigureDrop});
    m_Hero->DoDance();
}

void UIEquipment::DestroyFigure() {
    if (m_Hero) m_Hero->GetNode().Destroy();
    m_Hero = {};
    m_FigureNameCode.clear();
}

void UIEquipment::DoReloadEquipment(bool reloadList) {
    m_CurHeroSelect = GameDataManager::getInstance().LoadHeroData();
    if (m_CurHeroSelect && playerEquipmentUI) playerEquipmentUI->LoadData(*m_CurHeroSelect);
    if (reloadList && panelListEquipments) panelListEquipments->LoadEquipmentList();
    OnSelectHero(m_CurHeroSelect);
    UpdateBadges(UpdateBtnMerge());
    ReloadLayout();
}

bool UIEquipment::UpdateBtnMerge() {
    return panelListEquipments && panelListEquipments->UpdateFuseStatus();
}

void UIEquipment::UpdateBadges(bool canFuseEquipment) {
    const bool canUpgradeHero = DBHelper::CanUpgradeAnyHero();
    const bool canFuseAlchemy = OfflineLogic::CanFuseAlchemy();
    const bool canEquipAlchemy = EquipmentUtils::CanEquipSomeAlchemy();
    if (HomeScreen* home = HomeScreen::Live())
        home->CheckNotiFeature_Loadout(canFuseEquipment, canFuseAlchemy, canUpgradeHero, canEquipAlchemy);
    MyUtils::ShowNoticeOnObject(m_BtnHeroes, canUpgradeHero);
    const bool alchemy = FeatureGate::IsUnlocked(GameFeature::Alchemy);
    if (m_BtnAlchemy) {
        m_BtnAlchemy->SetActive(alchemy);
        MyUtils::ShowNoticeOnObject(m_BtnAlchemy, alchemy && (canFuseAlchemy || canEquipAlchemy));
    }
}

// One item changed in a close-up: that item and the slots are drawn again, and the tab's own dots; the home's badge is
// the close-up's to redraw.
void UIEquipment::OnReloadEquipmentId(const Message& message) {
    const std::string uid = message.Get<std::string>("uid");
    ShowAlchemyButton();
    if (panelListEquipments) panelListEquipments->UpdateEquipmentItem(uid);
    if (playerEquipmentUI) {
        playerEquipmentUI->UpdateEquipmentItem(uid);
        if (m_CurHeroSelect) playerEquipmentUI->LoadData(*m_CurHeroSelect);
    }
    UpdateBtnMerge();
}

void UIEquipment::OnSelectTabHero() {
    PopupHeroes& roster = PopupHeroes::getInstance();
    roster.uiEquipment = *this;
    roster.Show();
}

void UIEquipment::ClickMerge() {
    PanelFuse::getInstance().Show();
}

void UIEquipment::ClickAlchemy() {
    PopupAlchemy::getInstance().Show();
}

void UIEquipment::SortInventory(SortType type) {
    if (static_cast<int>(type) < 0 || static_cast<int>(type) > 2) return;
    currentSortType = type;
    if (const Ref<UiRect> rect = GetNode().Get<UiRect>()) rect->MarkDirty();
    UiRect::RebuildLayout();
}

void UIEquipment::OnClickSort() {
    SortInventory(static_cast<SortType>((static_cast<int>(currentSortType) + 1) % 3));
}
