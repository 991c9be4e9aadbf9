/*
 * Carries a run from scene creation to teardown. OnCreate clears leftovers, prepares the shared
 * run managers and subscribes to the message bus and the enemy hub. LoadHero builds the hero and
 * gives it to the run manager, and StartMission then opens spawning and control once. Enemy events
 * keep the live list and the kill counters, and reach the hero through OnKillEnemy. The run timer
 * advances only while the mission is started, unpaused and not ended; OnDestroy drops the
 * subscriptions and the loaded prefabs.
 */
#include "run/scene/in_game_base.h"

#include "combat/hero/hero_prefab_loader.h"
#include "data/modes/mode_row.h"
#include "run/popups/perks/popup_lucky_wheel.h"
#include "run/popups/perks/popup_perk_instant.h"
#include "run/popups/perks/popup_perk_level_up.h"
#include "run/popups/perks/popup_perk_start.h"

#include <algorithm>
#include <cmath>

#include "analytics/ads/ad_mediation_mgr.h"
#include "analytics/ads/tk_ad_utils.h"
#include "combat/hero/hero_controller.h"
#include "combat/hero/player_hero_alignment.h"
#include "combat/hud/blood_bar.h"
#include "combat/input/hero_control_event_handler.h"
#include "data/catalogue/heroes/db_hero_config.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/config_values.h"
#include "data/config/game_config_manager.h"
#include "data/offers/offer_trial.h"
#include "data/save/game_data.h"
#include "data/season_event/season_event_utils.h"
#include "enemies/hazards/e_fence.h"
#include "enemies/hazards/e_loot_box.h"
#include "enemies/units/enemy_controller.h"
#include "enemies/units/enemy_observer_center.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/message_bus.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "foundation/constants.h"
#include "foundation/device/application_manager.h"
#include "foundation/effects/animation_hash_utils.h"
#include "foundation/events/game_event.h"
#include "foundation/events/notification_key.h"
#include "foundation/loaders/templates.h"
#include "foundation/profiler/my_mini_profiler.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/sound/sound_config.h"
#include "foundation/util/call_func_delay.h"
#include "foundation/util/string_utils.h"
#include "rules/field/camera/game_camera_controller.h"
#include "rules/field/camera/my_camera_2d_follow.h"
#include "rules/field/map/map_controller_generate.h"
#include "rules/pools/game_prefab_manager.h"
#include "run/core/in_game_manager.h"
#include "run/drops/item_drop_controller.h"
#include "run/hud/blessing_button.h"
#include "run/hud/defense_health_bar.h"
#include "run/hud/level_progress_bar.h"
#include "run/hud/main_game_ui.h"
#include "run/hud/ui_boss_warning.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/state/game_data_manager.h"

namespace {

// Taken off the marker's y in HeroStartPosition, for a boss raid whose map is not square.
constexpr float kBossRaidStartDrop = 2.06f;
// The frame profiler starts once the mission's first frames have settled.
constexpr float kProfilerStartDelay = 0.25f;

// The hero becomes the configured one of that name, when there is such a configuration.
void TakeHeroConfig(HeroModel& hero, const std::string& nameCode) {
    // Id and names change together or not at all: without a configuration the hero keeps its own.
    if (const Shared<DBHeroConfig> config = DBHelper::GetHeroConfigByNameCode(nameCode)) {
        hero.m_HeroConfigId = config->heroId;
        hero.m_NameCode = config->hero_name_code;
        hero.m_Name = config->hero_name;
    }
}

// A trial lends its hero at no lower a level and stage than it promises, and its gear over the player's own.
void DressForTrial(HeroModel& hero, const DBOfferTrial& trial) {
    const Shared<DBGameData> player = DBHelper::GetGameData();
    if (const Shared<OfferTrialHero>& lent = trial.hero) {
        hero.m_IsUnlock = true;
        if (!StringUtils::CompareStringAlphabet(hero.m_NameCode, lent->hero_name_code)) {
            TakeHeroConfig(hero, lent->hero_name_code);
        }
        // The level starts from the player's, not the hero's own, with the offer's minimum as the
        // floor. With a minimum of 20, a player at level 12 gets a hero at 20 and a player at 25
        // gets one at 25. Without player data the level counts as 0, so the minimum decides.
        hero.m_Level = std::max(player ? player->level : 0, lent->min_level);
        hero.m_Evolve = std::max(hero.m_Evolve, lent->evolve);
    }
    // Gear is applied even when the offer lends no hero.
    if (trial.equipment) hero.LoadTrialEquipment(*trial.equipment, player ? player->playerUid : "");
}

}  // namespace

// The run screen's settings and double-speed buttons.
void InGameBase::ListenToHud() {
    // The screen and each of its buttons may be missing; the run goes on without them.
    if (!mainGameUI) return;
    if (mainGameUI->m_BtnPause) mainGameUI->m_BtnPause->m_OnClick.Add(this, [this] { ShowSettings(); });
    if (mainGameUI->m_X2SpeedButton) mainGameUI->m_X2SpeedButton->m_OnClick.Add(this, [this] { OnClickSpeedUp(); });
}

void InGameBase::OnCreate() {
    // A reference that is already set is kept. The search covers inactive objects too, so a hidden
    // run screen is still found.
    if (!mainGameUI) mainGameUI = FindFirstOfType<MainGameUI>(Inactive::Include);
    ListenToHud();
    if (!m_UIBossWarning) m_UIBossWarning = FindFirstOfType<UIBossWarning>(Inactive::Include);
    AnimationHashUtils::getInstance();
    // Comes before RegisterRunEvents, so nothing removed by the reset can reach this scene's own
    // enemy handlers.
    ResetData();

    GameDataManager& run = GameDataManager::getInstance();
    run.InitRoom(IS_TEST_MAP);
    // Set after InitRoom, so that the test switch has the last word on the play type.
    if (IS_TEST_DEFENSE) run.m_GameplayType = PlayType::Defense;
    InGameManager::IS_DEFENSE_FALLEN = false;
    InGameManager::IS_DEFENSE_IDLE_HP_LOSS = false;
    InGameManager::IS_ON_GAME = false;
    // The scene keeps its own clone instead of sharing the run's mission. With no current mission
    // the field is left as it was, and LoadHero and StartMission check for that.
    if (const Shared<RoomModel> mission = run.GetCurMission()) m_CurMission = mission->Clone();
    // The run manager hands pause and resume over to the current scene, so this has to be set
    // before ResumeGame below.
    InGameManager::getInstance().m_CurrentGameBase = *this;
    PlayerHeroAlignment::getInstance().GetNode().SetActive(true);
    InGameManager::ResumeGame(0);

    AdMediationMgr::CheckReloadRewardVideo(false);
    GameConfigManager::getInstance().SetupFPS();
    GamePrefabManager::getInstance().LoadPrefabs();
    LoadPrefabs();

    if (mainGameUI && mainGameUI->m_BossBloodBar) mainGameUI->m_BossBloodBar->SetActive(false);
    if (mainGameUI && mainGameUI->m_LevelProgressBar) mainGameUI->m_LevelProgressBar->SetValue(0);
    if (mainGameUI && mainGameUI->m_DefenseHealthBar) mainGameUI->m_DefenseHealthBar->SetActive(false);
    if (m_UIBossWarning) m_UIBossWarning->HideWarning();
    RegisterRunEvents();
    // The counterpart of ShowUIInGame in StartMission. Both are empty in this class, so a mode has
    // to override them for anything to hide or show.
    HideUIInGame();
    InGameManager::IS_SHOWING_AD = false;
}

// Every name registered here also has to be listed in UnregisterRunEvents, which removes by name
// and receiver.
void InGameBase::RegisterRunEvents() {
    MessageBus::AddReceiver(this, NotificationKey::OnHeroRespawn, &InGameBase::OnHeroRespawn);
    MessageBus::AddReceiver(this, NotificationKey::OnHeroRespawnFinish, &InGameBase::OnHeroRespawnFinish);
    MessageBus::AddReceiver(this, NotificationKey::OnPurchaseEquipsIngame,
                            [this](const Message& message) { OnPurchaseEquipsIngame(message); });
    MessageBus::AddReceiver(this, GameEvent::EVENT_LOCALIZE_CHANGE, [this] { OnLocalizeChange(); });
    EnemyObserverCenter& enemies = EnemyObserverCenter::DefaultCenter();
    enemies.AddObserver(NotificationKey::OnEnemyAppear, *this,
                        [this](EnemyController& enemy) { OnEnemyAppear(enemy); });
    // The lambda's parameter picks the EnemyController overload rather than the Message one, and
    // the call is virtual, so a mode's override hears the death.
    enemies.AddObserver(NotificationKey::OnEnemyDie, *this, [this](EnemyController& enemy) { OnEnemyDie(enemy); });
    enemies.AddObserver(NotificationKey::OnFenceRemoved, *this,
                        [this](EnemyController& enemy) { OnFenceRemoved(enemy); });
    enemies.AddObserver(NotificationKey::OnBoxDestroyed, *this,
                        [this](EnemyController& enemy) { OnBoxDestroyed(enemy); });
}

void InGameBase::UnregisterRunEvents() {
    for (const char* name : {NotificationKey::OnHeroRespawn, NotificationKey::OnHeroRespawnFinish,
                             NotificationKey::OnPurchaseEquipsIngame, GameEvent::EVENT_LOCALIZE_CHANGE}) {
        MessageBus::RemoveReceiver(this, name);
    }
    EnemyObserverCenter& enemies = EnemyObserverCenter::DefaultCenter();
    for (const char* name : {NotificationKey::OnEnemyAppear, NotificationKey::OnEnemyDie,
                             NotificationKey::OnFenceRemoved, NotificationKey::OnBoxDestroyed}) {
        enemies.RemoveObserver(name, *this);
    }
}

void InGameBase::ResetData() {
    if (m_HeroStartPos) m_HeroStartPos->SetPosition({0, 0});
    m_Timer = 0;
    // A test hero already stands in the scene and LoadHero looks for it there, so it has to
    // survive the reset.
    if (!IS_TEST_HERO) {
        // With no hero on record, one lying inactive in the scene is found and destroyed as well.
        Ref<HeroController> hero = m_Hero ? m_Hero : FindFirstOfType<HeroController>(Inactive::Include);
        if (hero) hero->GetNode().Destroy();
        m_Hero = {};
    }
    // Enemies go back to their pool, unlike the hero, who is instantiated afresh in LoadHero.
    for (const Ref<EnemyController>& enemy : FindAllOfType<EnemyController>()) Pool::Despawn(enemy->GetNode());
    if (m_HeroControlEventHandler) m_HeroControlEventHandler->ResetControl();
    if (m_UIHeroControl) m_UIHeroControl->SetActive(false);
    IS_WAIT_REVIVE = false;
}

void InGameBase::OnStart() {
    MyScene::OnStart();
    // The home screens' way back means nothing inside a run.
    if (HeaderView* header = HeaderBar::Find()) header->ClearButtonBack();
    // Spawning stays closed from here until StartMission opens it.
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    ApplicationManager::CheckBatteryStatusChange();
    TKAdUtils::ShowBanner();
}

void InGameBase::OnDestroy() {
    try {
        // Pairs with the LoadPrefabs call on the same manager in OnCreate.
        GamePrefabManager::getInstance().ClearAllPrefabs();
        // The instance is looked up first, as it may already be gone when the scene closes; the
        // run manager below is checked for the same reason.
        if (InstanceOf<PlayerHeroAlignment>()) InstanceOf<PlayerHeroAlignment>()->GetNode().SetActive(false);
        UnregisterRunEvents();
        PopupPerkLevelUp::ForceHide();
        PopupPerkStart::ForceHide();
        PopupPerkInstant::ForceHide();
        PopupLuckyWheel::ForceHide();
        if (InGameManager::HasInstance()) InGameManager::getInstance().WAIT_SHOW_MISSION_COMPLETE = false;
        TKAdUtils::HideBanner();
    } catch (const std::exception& error) {
        // A scene that goes down half-built has nothing more to let go of.
        Log::Warning("The run scene let go of what it had: {}", error.what());
    }
}

void InGameBase::Update() {
    UpdateTimer();
}

void InGameBase::UpdateTimer() {
    if (m_IsStartMission && !InGameManager::IS_PAUSE && !IS_ENDED_GAME) m_Timer += Time::Delta();
}

void InGameBase::SetTimer(float time) {
    if (time >= 0) m_Timer = time;
}

void InGameBase::SetTotalMapTime(float time) {
    if (time >= 0) m_TotalMapTime = time;
}

float InGameBase::GetTimeRoom() const {
    // Measured from the run data's start stamp and not from m_Timer, so SetTimer and the rounding
    // at a boss do not change it.
    return Time::Now() - GameDataManager::getInstance().m_TimeStartRoom;
}

// Settles the hero's data first, then gets the hero object, then wires the two to the scene and
// the run manager. An early return skips all the wiring, so callers cannot take a ready hero for
// granted.
void InGameBase::LoadHero() {
    GameDataManager& run = GameDataManager::getInstance();
    Shared<HeroModel> data;
    if (IS_TEST_HERO) {
        m_Hero = FindFirstOfType<HeroController>(Inactive::Include);
        if (!m_Hero || !m_Hero->m_HeroData) return;
        // The placed hero's data only names which hero to use; the stats come from a fresh clone
        // of the catalogue entry.
        const Shared<HeroModel> catalogue = DBHelper::GetHeroByNameCode(m_Hero->m_HeroData->m_NameCode);
        if (!catalogue) return;
        data = catalogue->Clone()->CalcStats();
        run.m_CurHero = data;
    } else {
        const Shared<HeroModel> current = run.LoadHeroData();
        if (!current) return;
        // The trial's changes go to this clone and not to the hero just loaded. The run's
        // m_CurHero is replaced in this branch only for a trial or a hired hero.
        data = current->Clone();
        const Shared<DBOfferTrial>& trial = run.m_TrialOffer;
        // A trial goes before a hired hero. It needs a mode whose row allows trials, an offer, and
        // a name code in that offer.
        if (ModeRows::Current().trial && trial && !trial->name_code.empty()) {
            DressForTrial(*data, *trial);
            run.m_CurHero = data;
        } else if (run.m_IsUsingHiredHero && !run.m_HiredHeroNameCode.empty()) {
            // When the lookup gives nothing, the player's own hero plays instead.
            if (Shared<HeroModel> hired = DBHelper::GetHiredHero(*data, run.m_HiredHeroNameCode)) data = hired;
            run.m_CurHero = data;
        }
        // Chosen after the trial or the hire has settled the data, so that the prefab matches the
        // hero being played.
        const Prefab<HeroController> prefab = GameUtils::LoadPrefabHero(*data).As<HeroController>();
        if (!prefab) return;
        m_Hero = prefab.Instantiate();
    }

    HeroController& hero = *m_Hero;
    if (m_CurMission) hero.m_MissionData = m_CurMission->Clone();
    hero.IS_INGAME = true;
    hero.SetHeroControl(m_HeroControlEventHandler);
    // The stats are calculated after any trial has set level, stage and gear, so that they count
    // them.
    hero.SetHeroData(*data->CalcStats(), true);
    hero.m_OnDie.Add(this, [this] { OnHeroDeath(); });
    // The hero, not the scene, is the owner of this subscription. The lambda holds a bare
    // reference to it, so the subscription must not outlast the hero.
    OnKillEnemy.Add(&hero, [&hero](EnemyController& enemy) { hero.OnEnemyDie(enemy); });
    hero.m_Cam = m_CameraController;
    if (m_HeroParent) hero.GetNode().SetParent(m_HeroParent.Get());
    // Placed after parenting, so that the change of parent cannot shift the start position.
    hero.SetPosition(HeroStartPosition());

    InGameManager& manager = InGameManager::getInstance();
    manager.m_Hero = m_Hero;
    manager.m_ListHeroParty = {m_Hero};
    manager.InitHeroWeaponSkillPerk();
}

// A boss raid starts the hero below the middle of a walled arena, and a little below the marker elsewhere.
Vec2 InGameBase::HeroStartPosition() const {
    const Vec2 marker = m_HeroStartPos ? m_HeroStartPos->Position() : Vec2{0, 0};
    if (!ModeRows::Current().bossesOnly) return marker;
    const MapControllerGenerate* map = GetMapController();
    // The start lies a quarter of the wall-to-wall height below the origin, and the marker is not
    // used. Walls at y 8 and -8 are 16 apart, which gives (0, -4). Both wall positions have to be
    // set before the hero is loaded.
    if (map && map->m_MapExpandType == MapExpandType::Square)
        return {0, -0.25f * std::abs(wallTopPos.y - wallBotPos.y)};
    // A marker at (0, 0) gives (0, -2.06).
    return {marker.x, marker.y - kBossRaidStartDrop};
}

void InGameBase::OnHeroDeath() {
    // Recorded before OnHeroDie, which a mode may override, so the place of death is known
    // whatever the override does.
    if (m_Hero) m_HeroDiePos = m_Hero->Position();
    OnHeroDie();
}

void InGameBase::ShowAnimStartMission() {
    // Plays nothing itself; it only cancels a pending delayed call of the same name.
    CancelInvoke("ShowAnimStartMission");
}

void InGameBase::StartMission() {
    // The flag is set and its old value read in one step, so a second call returns at once, even
    // one made from inside the steps below. The same flag lets the run timer count.
    if (std::exchange(m_IsStartMission, true)) return;
    ShowUIInGame();

    GameDataManager& run = GameDataManager::getInstance();
    const Shared<DBGameData> player = DBHelper::GetGameData();
    if (mainGameUI) {
        MainGameUI& ui = *mainGameUI;
        if (ui.m_X2SpeedButton) {
            // The fallback is 3: without a configured value a level 3 player sees the button and a
            // level 2 player does not. A test map shows it at any level, but without player data
            // it stays hidden even there.
            const int unlockLevel = DBHelper::GetConfigInt("cf_enable_x2_speed_level", 3);
            ui.m_X2SpeedButton->SetActive(player && (player->level >= unlockLevel || IS_TEST_MAP));
        }
        const bool event = ModeRows::Current().seasonEvent;
        if (ui.m_LayoutEventItemCollected) ui.m_LayoutEventItemCollected->SetActive(event);
        if (ui.m_IcHasBoughtX2Token) {
            ui.m_IcHasBoughtX2Token->SetActive(event && SeasonEventUtils::IsBoughtX2SeasonEventToken());
        }
    }
    // The very first run goes without blessings, except on a test map.
    m_BlessingAvailable = !run.m_IsFirstTimePlay || IS_TEST_MAP;
    if (mainGameUI) {
        for (const Ref<BlessingButton>& button : mainGameUI->m_BlessingBtn) {
            if (button) button->SetActive(m_BlessingAvailable);
        }
    }

    if (m_UIHeroControl) m_UIHeroControl->SetActive(true);
    InGameManager& manager = InGameManager::getInstance();
    manager.CAN_SPAWN_ENEMY = true;
    OnUpdateBlessings();
    SetupCameraStartMission();

    manager.GAME_SPEED = 1;
    if (mainGameUI && mainGameUI->m_ImgX2Speed) mainGameUI->m_ImgX2Speed->SetAlpha(IS_X2_SPEED ? 1 : 0.5f);
    // Hidden and shown again, the stick lets go of a finger held on it from before.
    if (HeroControlEventHandler* control = m_HeroControlEventHandler.Get()) {
        control->StartControl();
        control->ShowAllControlBtn(false);
        control->ShowBtnMove(true);
    }
    if (m_Hero) m_Hero->StartMission(true);

    // Posted once the controls and the hero have started, so receivers find the run under way. The
    // mission is sent as a clone, or as an empty pointer when there is none, which receivers have
    // to allow for.
    MessageBus::Post(NotificationKey::OnMissionStart, this,
                     {{"mission", m_CurMission ? m_CurMission->Clone() : Shared<RoomModel>()}});
    SetBlackout();
    if (Constants::Get().SHOW_FPS)
        CallFuncDelay::CallFunc(kProfilerStartDelay, true, [] { MyMiniProfiler::getInstance().StartCollectData(); });
}

void InGameBase::SetupCameraStartMission() {
    if (!m_CameraController) return;
    if (m_Hero) m_CameraController->StartFollow(m_Hero->GetNode());
    m_CameraController->SetupCameraProps();
    // Released last, after the camera's properties are set, so that neither axis is left locked
    // while the camera follows the hero.
    if (m_CameraController->m_CameraFollow)
        m_CameraController->m_CameraFollow->m_LockX = m_CameraController->m_CameraFollow->m_LockY = false;
}

void InGameBase::OnLoadMapFinish() {
    InitCamera();
    SetupMapBounds();
}

void InGameBase::InitCamera() {
    if (!m_CameraController) return;
    // With no damping the camera takes its first place at once instead of gliding there.
    m_CameraController->SetDamping(0);
    // Handed over before the set-up calls, so that they can take the top bars into account.
    if (mainGameUI) m_CameraController->m_TopCover = mainGameUI->m_TopBars;
    m_CameraController->SetupCameraProps();
    m_CameraController->SetupCamera();
    if (m_CameraController->m_CameraFollow) m_CameraController->m_CameraFollow->UpdateOffset(false);
}

void InGameBase::SetHeroControl(HeroController* hero) {
    if (!hero) return;
    m_Hero = hero;
    hero->SetHeroControl(m_HeroControlEventHandler);
    // Each live drop has its own target, so a change of hero has to be passed on to every one.
    for (const Ref<ItemDropController>& drop : m_ListItemDrops) {
        if (drop) drop->SetTarget(hero);
    }
}

void InGameBase::InitStartEXP() {
    // The upper bound is left out, hence 19 at most. DropEXPAtStart is empty in this class, so the
    // amount has no effect unless a mode overrides it.
    DropEXPAtStart({0, 0}, Random::Range(15, 20));
}

void InGameBase::OnEnemyAppear(EnemyController& enemy) {
    m_ListEnemies.emplace_back(enemy);
}

void InGameBase::OnEnemyDie(EnemyController& enemy) {
    // Removed before OnKillEnemy is told, so listeners that look through the live list no longer
    // meet the dead enemy.
    std::erase(m_ListEnemies, Ref<EnemyController>(enemy));
    GameDataManager& run = GameDataManager::getInstance();
    ++run.m_KilledEnemiesTotal;
    // The rank picks one further counter on top of the total: an elite's death adds 1 to
    // m_KilledEnemiesTotal and 1 to m_KilledEliteTotal. The enemy has to carry its data when it
    // dies.
    switch (enemy.m_ZombieData->m_EnemyRank) {
        case EnemyRank::Elite:
            ++run.m_KilledEliteTotal;
            break;
        case EnemyRank::Boss:
            ++run.m_KilledBossTotal;
            break;
        case EnemyRank::Mob:
            ++run.m_KilledMobTotal;
            break;
    }
    OnKillEnemy(enemy);
}

void InGameBase::OnEnemyDie(const Message& message) {
    // Unpacks the enemy and joins the overload above; a message without one counts nothing.
    if (const Ref<EnemyController> enemy = message.Get<Ref<EnemyController>>("enemy")) OnEnemyDie(*enemy);
}

void InGameBase::OnBoxDestroyed(EnemyController& enemy) {
    std::erase(m_ListEnemies, Ref<EnemyController>(enemy));
    // The object leaves the live list whatever its type, but only a real loot box goes on to the
    // overload that modes override. No kill is counted on this path.
    if (E_LootBox* box = dynamic_cast<E_LootBox*>(&enemy)) OnBoxDestroyed(box);
}

void InGameBase::OnFenceRemoved(EnemyController& enemy) {
    if (E_Fence* fence = dynamic_cast<E_Fence*>(&enemy)) OnFenceRemoved(fence);
}

// An endless run and a boss raid keep their clock as it is: the raid only marks the fight.
void InGameBase::ToFightBossMode() {
    // Set in every mode; only the rounding below depends on the mode's row.
    m_IsFightingBoss = true;
    if (ModeRows::Current().roundsTimerAtBoss) RoundingTimer(60);
}

void InGameBase::RoundingTimer(int mod) {
    // With mod 60, 125.3 first becomes 126, then loses its remainder of 6 and ends at 120. Because
    // of the rounding up, 119.2 also ends at 120. With mod 0 only this step applies, and 125.3
    // stays at 126.
    m_Timer = std::ceil(m_Timer);
    if (mod == 0) return;
    // A negative mod counts as 1 and one above 60 as 60, so the division below never meets a zero
    // step.
    const float step = static_cast<float>(std::clamp(mod, 1, 60));
    m_Timer = std::nearbyint(m_Timer - std::fmod(m_Timer, step));
}

void InGameBase::RunTimeOut(int duration) {
    if (!mainGameUI || !mainGameUI->m_TimerContainer) return;
    // Replaces a countdown that is still running, so two never beat at once.
    RestartRoutine(m_TimeOutRoutine, TimeOutCountdown(duration));
}

void InGameBase::StopTimeOut() {
    StopRoutine(m_TimeOutRoutine);
    // A countdown stopped in the middle of a beat can leave the box enlarged, so its size is put
    // back.
    if (mainGameUI && mainGameUI->m_TimerContainer) mainGameUI->m_TimerContainer->SetLocalScale(1);
}

Routine InGameBase::TimeOutCountdown(int duration) {
    // A duration of 3 plays the ordinary sound at 0 and 1 seconds and the end sound at 2, and the
    // routine finishes at 3. A duration of 0 or less plays nothing.
    for (int i = 1; i <= duration; ++i) {
        SoundConfig& sound = SoundConfig::getInstance();
        i == duration ? sound.PlaySoundCountdownEnd() : sound.PlaySoundCountdown();
        // Checked again on each beat, since the screen may go away while the routine waits.
        if (mainGameUI && mainGameUI->m_TimerContainer) {
            Node& box = *mainGameUI->m_TimerContainer;
            // Up and back take 0.6 seconds, less than the one-second beat, so a pulse is over
            // before the next begins.
            Tweens::Sequence(box).Append(Tweens::Scale(box, 3, 0.3f)).Append(Tweens::Scale(box, 1, 0.3f));
        }
        co_await Seconds(1);
    }
}

void InGameBase::SetSegmentsProgressBar(const std::vector<SegmentProgress>& segments) {
    // Like the two setters below, this does nothing when the screen or its bar is missing, so
    // modes without a bar can call it freely.
    if (mainGameUI && mainGameUI->m_LevelProgressBar) mainGameUI->m_LevelProgressBar->SetSegments(segments);
}

void InGameBase::SetValueProgressBar(float value) {
    if (mainGameUI && mainGameUI->m_LevelProgressBar) mainGameUI->m_LevelProgressBar->SetValue(value);
}

void InGameBase::SetProgressBarStatus(int passed) {
    if (mainGameUI && mainGameUI->m_LevelProgressBar) mainGameUI->m_LevelProgressBar->SetProgressSegment(passed);
}
