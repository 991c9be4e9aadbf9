/*
 * Takes a run through the hero's death to a loss or a revive, and handles pausing, quitting, the
 * speed switch and gear bought during play. OnHeroDie schedules the loss after the mode's delay,
 * while ShowSaveMe leads to DoShowSaveMe, which spends a free revive or pauses for the popup. Both
 * kinds of revive meet in OnSaveMeSuccess, which restores hit points and then calls DoHeroRespawn.
 * The run's m_CountSaveMe tells which revive this is, and so whether it is free and how much
 * health it gives. Pausing and quitting save the mission only while a started one is in play.
 */
#include <cmath>

#include "analytics/tracking/game_tracking.h"
#include "backend/tasks/task_creator.h"
#include "combat/hero/hero_controller.h"
#include "combat/hud/blood_bar.h"
#include "data/catalogue/equipment/db_equipment.h"
#include "data/catalogue/equipment/db_player_equipment.h"
#include "data/catalogue/equipment/db_player_equipment_item.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/equipment/player_equipment.h"
#include "data/catalogue/heroes/db_player_hero.h"
#include "data/catalogue/heroes/hero_model.h"
#include "data/catalogue/heroes/heroes.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/game_config_manager.h"
#include "data/config/game_player_prefs.h"
#include "data/modes/mode_row.h"
#include "data/offers/offer_trial.h"
#include "data/save/game_data.h"
#include "data/shop/shop.h"
#include "data/shop/shop_item.h"
#include "data/store/tables.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_image.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/log/tk_game_log_code.h"
#include "rules/field/camera/game_camera_controller.h"
#include "run/core/in_game_manager.h"
#include "run/hud/blessing_button.h"
#include "run/hud/main_game_ui.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/offers/popup_blessing.h"
#include "run/popups/popup_revive.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/popups/popup_speed_up.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"
#include "shop/offers/popup_offer.h"

namespace {

constexpr int kReviveOfferCountdown = 10;
constexpr float kRevive20Share = 0.2f;  // of the hero's starting hit points, added to its most at the first revive

// Seconds of game time between a death (or the fall of the defended targets) and the loss.
float DeathActionDelay() {
    return ModeRows::Current().failDelay;
}

}  // namespace

// The three automatic perks give one revive between them, however many are held, and m_FreeRevive
// is added on top: two perks and an m_FreeRevive of 2 make 1 + 2 = 3.
int InGameBase::FreeRevives(const HeroModel& hero) {
    const bool automatic = hero.m_AutoReviveFullATK || hero.m_AutoRevive50 || hero.m_AutoReviveFull;
    return (automatic ? 1 : 0) + hero.m_FreeRevive;
}

void InGameBase::OnHeroDie() {
    if (IS_ENDED_GAME) return;
    // When the defended targets fall, OnDefenseTargetDestroyed schedules the loss itself; a hero
    // death after that must not schedule it a second time.
    if (GameDataManager::getInstance().m_GameplayType == PlayType::Defense && InGameManager::IS_DEFENSE_FALLEN) return;
    InGameManager::DoSlowMotionEnd();
    if (m_Hero) m_Hero->DoDieFX();
    Invoke("DoHeroDieAction", DeathActionDelay(), [this] { DoHeroDieAction(); });
}

void InGameBase::DoHeroDieAction() {
    DoMissionFail();
}

void InGameBase::ShowSaveMe(float delay) {
    // Raised before the delay starts, so the wait for the popup counts as well; OnSaveMeSuccess
    // and OnSaveMeSkip lower it.
    IS_WAIT_REVIVE = true;
    Invoke("DoShowSaveMe", delay, [this] { DoShowSaveMe(); });
}

void InGameBase::DoShowSaveMe() {
    if (IS_ENDED_GAME || !m_Hero || !m_Hero->m_HeroData) return;
    GameDataManager& run = GameDataManager::getInstance();
    // m_CountSaveMe still holds the revives made before this one. With two free revives, counts 0
    // and 1 pass here without a question, and 2 leads to the popup.
    if (run.m_CountSaveMe < FreeRevives(*m_Hero->m_HeroData)) {
        ++run.m_ReviveCount;
        OnSaveMeSuccess(true);
        return;
    }
    // The popup is told where the offer came up, as mode and world; a run without a mission counts
    // as world 0.
    const std::string location =
        fmt::format("{}_{}", EnumName(run.m_GameMode), m_CurMission ? m_CurMission->m_WorldID : 0);
    InGameManager::PauseGame();
    PopupRevive::getInstance().Show(location, Bind(this, [this] { OnSaveMeSuccess(false); }),
                                    Bind(this, [this] { OnSaveMeFail(); }), Bind(this, [this] { OnSaveMeSkip(); }),
                                    kReviveOfferCountdown,
                                    run.m_CountSaveByRuby + run.m_CountSaveByAd + run.m_CountSaveByTicket);
}

void InGameBase::OnSaveMeSuccess(bool autoRevive) {
    IS_WAIT_REVIVE = false;
    if (!m_Hero || !m_Hero->m_HeroData || !m_Hero->m_HeroDataCurrent) return;
    HeroController& hero = *m_Hero;
    HeroModel& base = *hero.m_HeroData;
    GameDataManager& run = GameDataManager::getInstance();
    const int free = FreeRevives(base);
    // Raised before the health share is chosen, so count is the number of this revive, starting at
    // 1, and the free ones are those up to `free`.
    const int count = ++run.m_CountSaveMe;
    const float configured = GameConfigManager::getInstance().CF_SAVE_ME_HP_RATIO;

    // The share of the most hit points to come back with. The first free revive looks at all three
    // automatic perks, later free ones only at m_AutoReviveFull, and revives past the free ones
    // keep the configured share.
    float ratio = configured;
    if (count <= free && count == 1) {
        // The checks run from weak to strong and the last to match wins: with m_AutoRevive50 and
        // m_AutoReviveFull both held, 0.5 is set here and then replaced by 1.
        ratio = base.m_AutoRevive50 ? 0.5f : configured;
        if (base.m_AutoReviveFullATK) {
            // The boost is stored before the attack is recalculated, so that the new value can
            // take it in.
            hero.m_HeroDataCurrent->m_ATKBoostOnRevive = 0.15f;
            hero.CalcATKStat();
            ratio = 1;
        }
        if (base.m_AutoReviveFull) ratio = 1;
    } else if (count <= free) {
        ratio = base.m_AutoReviveFull ? 1 : configured;
    }
    // Must come before the current hit points are worked out from the base. A hero that started
    // with 1000 and now has a most of 1500 goes to 1700, and a share of 0.5 then gives 850. It
    // applies to a paid first revive as well as a free one.
    if (count == 1 && base.m_Revive20) base.m_HP += kRevive20Share * hero.m_OriginalHP;

    hero.m_HeroDataCurrent->m_HP = ratio * base.m_HP;
    if (hero.m_BloodBar) {
        hero.UpdateHPBar(ratio, true);
        // The fatal hit emptied the bar, which folded away; switching it on alone would leave it folded.
        hero.m_BloodBar->SetActive(true);
        hero.m_BloodBar->Show();
    }
    hero.ShowUIInfo(true);
    // The respawn hands the new hit points to the low-health screen.
    DoHeroRespawn(autoRevive);
}

void InGameBase::DoHeroRespawn(bool autoRevive) {
    if (!m_Hero) return;
    // DoRespawn is given no place, so the spot where the hero died has to be set first.
    m_Hero->SetRespawnPos(m_HeroDiePos, true);
    m_Hero->DoRespawn(0, true, autoRevive);
}

void InGameBase::OnSaveMeSkip() {
    IS_WAIT_REVIVE = false;
    DoMissionFail();
}

void InGameBase::OnHeroRespawn() {
    InGameManager::PauseGame();
    InGameManager::ResumeGame(1);
    // A hero standing in a round's zone would clear the saved camera settings, but no run gives the hero a zone.
    if (!m_Hero || !m_CameraController) return;
    // A hero that is still in view needs no camera move.
    if (m_CameraController->CheckPointInsideCamera(m_Hero->GetNode().Position())) return;
    // A copy, because IFollowHeroRespawn changes the camera's own settings and later takes the old
    // damping from here.
    m_CurCamProps = ShareCopy(m_CameraController->m_CamProps);
    m_CameraController->StartFollow(m_Hero->GetNode());
    RestartRoutine(m_FollowHeroRespawn, IFollowHeroRespawn());
}

// The camera may not stay above a hero that came back lower than it may go; it swings over briskly, then settles
// at its old pace.
Routine InGameBase::IFollowHeroRespawn() {
    constexpr float kCatchUpDamping = 0.5f;
    constexpr float kCatchUpSeconds = 1.5f;
    if (!m_CurCamProps || !m_CameraController) co_return;
    CameraProperty props = *m_CurCamProps;
    // With a minimum height of 2, a hero at -3 lowers it to -3, while a hero at 5 leaves it at 2.
    // The lower limit stays after the swing; only the damping is put back.
    if (m_Hero) props.m_MinHeight = std::min(props.m_MinHeight, m_Hero->GetNode().Position().y);
    m_CameraController->SetCameraProperties(props, true, 0);
    m_CameraController->SetCamLimitToCurPos();
    m_CameraController->SetDamping(kCatchUpDamping);
    co_await Seconds(kCatchUpSeconds);
    // The camera is checked again because it may have gone during the wait.
    if (m_CameraController) m_CameraController->SetDamping(m_CurCamProps->m_Damping);
}

void InGameBase::OnHeroRespawnFinish() {
    if (m_Hero) m_Hero->StartControl(false);
}

void InGameBase::DoPause(bool isPause) {
    // A pause outside a started mission, or after its end, has nothing to report or save.
    if (IS_ENDED_GAME || !InGameManager::IS_ON_GAME || !MISSION_STARTED) return;
    TrackLastChapterRun();
    isPaused = isPause;
    if (isPause) {
        TKGameLog::LogEvent(TKGameLogCode::session_pause);
        GameTracking::TrackingRunTime(DBHelper::GetGameData(), GetTimeRoom());
        // Saved at the pause already, because a mobile system may end an app in the background
        // without telling it. In the default rounding mode nearbyint takes halves to the even
        // second: 12.5 is saved as 12, 13.5 as 14.
        GameDataManager::getInstance().SaveMission(false, static_cast<int>(std::nearbyint(GetTimer())));
    } else {
        TKGameLog::LogEvent(TKGameLogCode::session_resume);
        // Coming back opens the settings so that play does not start at once, unless the game is
        // already paused, in which case another popup may be open.
        if (!InGameManager::IS_PAUSE && GameDataManager::getInstance().m_CurWorld != 0) ShowSettings();
    }
}

void InGameBase::OnApplicationPause(bool paused) {
    DoPause(paused);
}

void InGameBase::OnApplicationQuit() {
    // Logged for every quit, even outside a mission; the save below needs a started mission that
    // has not ended.
    TKGameLog::LogEvent(TKGameLogCode::session_quit);
    if (IS_ENDED_GAME || !InGameManager::IS_ON_GAME || !MISSION_STARTED) return;
    GameDataManager::getInstance().SaveMission(false, static_cast<int>(std::nearbyint(GetTimer())));
}

void InGameBase::OnEndTrialOfferSession() {
    // The mission counts as stopped while the offer is open. OnTrialOfferTaken raises the flag
    // again, and the popup's other callback leaves the run.
    m_IsStartMission = false;
    const Shared<DBOfferTrial> trial = GameDataManager::getInstance().m_TrialOffer;
    const Shared<DBShopItem> row = trial ? DBHelper::GetShopItemByNameCode(trial->shop_name_code) : nullptr;
    if (!row) return;
    PopupOffer::getInstance().Show(row, true, Bind(this, &InGameBase::OnTrialOfferTaken),
                                   [] { PopupSettingInGame::DoExit(); });
}

void InGameBase::OnTrialOfferTaken() {
    m_IsStartMission = true;
    GameDataManager& run = GameDataManager::getInstance();
    // Set before ContinueLevel, so that the next round already starts as a story round.
    run.m_GameMode = GameMode::StoryMode;
    const Shared<DBOfferTrial>& trial = run.m_TrialOffer;
    // The hero on trial becomes the current one only if it is now found among the player's own
    // heroes; otherwise the earlier choice stays.
    if (trial && trial->hero)
        if (const Shared<DBPlayerHero> hero = DBHelper::GetDBPlayerHeroByNameCode(trial->hero->hero_name_code))
            GamePlayerPrefs::SaveCurHeroID(hero->uid);
    // Play goes on with the round after the current one: a trial that ended in round 3 continues
    // in round 4.
    if (const Ref<MissionStoryModeController> rounds = FindFirstOfType<MissionStoryModeController>())
        rounds->ContinueLevel(0, rounds->currentRound + 1);
}

void InGameBase::ShowSettings() {
    if (!IS_ENDED_GAME) PopupSettingInGame::ShowSettings(true);
}

void InGameBase::OnClickSpeedUp() {
    // With the blessing the button switches at once; without it the game pauses and the switch
    // waits for the popup's first callback.
    if (GameDataManager::getInstance().CanUseBlessing_SpeedUp()) return UpdateSwitchX2SpeedState();
    InGameManager::PauseGame();
    PopupSpeedUp::getInstance().Show(Bind(this,
                                          [this] {
                                              // The game resumes before the switch, so the time
                                              // scale set by UpdateSwitchX2SpeedState is the last
                                              // one written.
                                              InGameManager::ResumeGame(0);
                                              GameDataManager::getInstance().m_SpeedUpAdWatched = true;
                                              if (mainGameUI && mainGameUI->m_ImgAdX2Speed)
                                                  mainGameUI->m_ImgAdX2Speed->SetActive(false);
                                              UpdateSwitchX2SpeedState();
                                          }),
                                     {}, [] { InGameManager::ResumeGame(0); });
}

void InGameBase::UpdateSwitchX2SpeedState() {
    IS_X2_SPEED = !IS_X2_SPEED;
    if (mainGameUI && mainGameUI->m_ImgX2Speed) mainGameUI->m_ImgX2Speed->SetAlpha(IS_X2_SPEED ? 1 : 0.5f);
    InGameManager& manager = InGameManager::getInstance();
    // The chosen speed is kept apart from the time scale, because OnDefenseTargetDestroyed sets
    // the scale back from it.
    manager.GAME_SPEED = IS_X2_SPEED ? 2 : 1;
    Time::SetScale(manager.GAME_SPEED);
}

void InGameBase::OnClickMagnetBlessing() {
    PopupBlessing::getInstance().Show(BlessingType::Magnet);
}

void InGameBase::OnUpdateBlessings() {
    if (mainGameUI) {
        for (const Ref<BlessingButton>& button : mainGameUI->m_BlessingBtn) {
            if (button) button->UpdateUI();
        }
    }
    for (const Ref<HeroController>& hero : InGameManager::getInstance().m_ListHeroParty) {
        if (hero) hero->OnReloadBlessing();
    }
}

// Puts on the first item of a purchase made during the run; further items in the message are not
// equipped here. An item without a catalogue row changes nothing.
void InGameBase::OnPurchaseEquipsIngame(const Message& message) {
    const auto items = message.Get<std::vector<DBPlayerEquipmentItem>>("equipment");
    if (items.empty()) return;
    const DBPlayerEquipmentItem& item = items.front();
    const Shared<DBEquipment> config = DBHelper::GetEquipmentByNameCode(item.e_name_code);
    if (!config) return;
    const Shared<DBPlayerEquipment> loadout = DBHelper::GetPlayerEquipment();
    if (!loadout) return;
    const std::optional<EquipmentSlot> slot = ParseEnum<EquipmentSlot>(config->type);
    // A type that is no known slot, or a slot outside kGearSlots, leaves the worn gear as it is.
    if (slot && std::ranges::find(kGearSlots, *slot) != std::end(kGearSlots)) loadout->SetItem(*slot, item.uid);
    // The loadout is stored before the task is queued, so the update is asked for after the
    // change.
    DBHelper::AddNewItem(loadout);
    TaskCreator::AddTaskUpdatePlayerEquipment();
}
