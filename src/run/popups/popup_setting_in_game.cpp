/*
 * Runs the pause menu of a level: opening it fills the switches, perk rows and loot from the
 * current run and pauses the game, and both ways of closing it resume the game. The perks and loot
 * are read from GameDataManager on each opening and not updated while the menu is up. Leaving the
 * level goes through a question to DoExit, which stops the scene first, logs the quit while the
 * mission data still exists, then clears that data and opens home. DoExit and several of the entry
 * points are static, so they look the menu up and allow for there being none.
 */
#include "run/popups/popup_setting_in_game.h"

#include "analytics/log/run_log.h"
#include "analytics/tracking/game_tracking.h"
#include "backend/feedback/popup_feedback.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/config/build_configs.h"
#include "data/config/game_config_manager.h"
#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "data/rewards/offer_data.h"
#include "data/save/account.h"
#include "data/save/db_player.h"
#include "engine/core/services.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/language_choice.h"
#include "foundation/popups/open_link.h"
#include "foundation/popups/popup_message.h"
#include "foundation/popups/popup_tooltip.h"
#include "foundation/remote_config/my_firebase.h"
#include "foundation/scenes/scene_config.h"
#include "foundation/sound/sound_config.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/text/game_setting.h"
#include "foundation/text/language_utils.h"
#include "rewards/icons/item_reward.h"
#include "rewards/reveal/offer_mgr.h"
#include "rules/runs/daily_event_utils.h"
#include "rules/runs/daily_mode_utils.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/popups/home_arrival.h"
#include "run/popups/perks/perk_image.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// A saved run that is resumed without a question opens paused, on these settings.
void OpenPaused() {
    PopupSettingInGame::ShowSettings(true);
}

// Registers the opener while the program's statics are set up, before any scene asks for it. The
// comma expression gives the constant a value; the call is what matters.
[[maybe_unused]] const bool kContinueOpener = (SceneConfig::SetRunSettingsOpener(&OpenPaused), true);

std::string SettingText(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Ingame);
}

// The daily event's end, for the two modes that are played from the day's plays.
void LogDailyEventQuit(GameMode mode, DailyEventRunType type) {
    // Mode rows marked goldRush count their starts through GoldMineUtils; any other mode that gets
    // here is counted as a boss raid, so a third daily event would need its own branch.
    int starts = 0, most = 0;
    if (ModeRows::Of(mode).goldRush) {
        starts = GoldMineUtils::GetGoldMineStartCountByType(type);
        most = GoldMineUtils::GetGoldMineMaxStartCount();
    } else {
        starts = BossRaidUtils::GetBossRaidStartCountByType(type);
        most = BossRaidUtils::GetBossRaidMaxStartCount();
    }
    DailyEventUtils::LogTrackEndDailyEvent(mode, EnumName(type), starts, most, starts, "quit");
}

// Ends what the run scene is doing, as a quit: nothing after this may finish a round or the mission.
void StopRunScene(InGameBase& scene) {
    // Raised before the zombies are killed below, so that code checking the flag sees the run as
    // over while the room empties.
    scene.IS_ENDED_GAME = true;
    if (scene.m_Hero) scene.m_Hero->QuitRoomReset();
    scene.StopHeroSkill();
    scene.ForceDisableAllPoison();
    scene.ForceDisableAllTrap();
    scene.ForceKillAllZombies();
    scene.TrackMatchEnd(2);
    // The hero and the mission are stopped after the scene's own routines. Both are checked
    // because a scene may have neither yet.
    scene.StopAllRoutines();
    if (scene.m_Hero) scene.m_Hero->StopControl();
    if (scene.m_MissionController) scene.m_MissionController->StopMission();
}

}  // namespace

// Built hidden. It stays inactive until ShowPopup, which fills the perk rows again with what the
// hero owns by then.
void PopupSettingInGame::OnCreate() {
    SingletonPopup::OnCreate();
    ShowPerkRows();
    SetActive(false);
}

void PopupSettingInGame::ShowSettings(bool isInGame) {
    getInstance().ShowPopup(isInGame);
}

// Looks at the existing instance through InstanceOf and does not go through getInstance, so asking
// needs no menu: none at all counts as not shown.
bool PopupSettingInGame::CanShowSetting() {
    const Ref<PopupSettingInGame>& instance = InstanceOf<PopupSettingInGame>();
    return !instance || !instance->IsActive();
}

void PopupSettingInGame::HideIfShown() {
    if (const Ref<PopupSettingInGame>& instance = InstanceOf<PopupSettingInGame>()) instance->Hide();
}

void PopupSettingInGame::ShowPopup(bool isInGame) {
    SingletonPopup::Show();
    SoundConfig::getInstance().PlaySoundPopupSetting();
    // The music and sound toggles are on while muted, hence the negation, while vibration is
    // stored the way it is shown. Setting them without notifying keeps handlers left from an
    // earlier opening from saving settings that nobody changed.
    m_ToggleMusic->SetOnWithoutNotify(!SoundManager::GetMusicOn());
    m_ToggleSound->SetOnWithoutNotify(!SoundManager::GetSoundOn());
    m_ToggleVibrate->SetOnWithoutNotify(GameSetting::getInstance().VIBRATION);
    SoundManager::UpdateSoundMusicSetup();
    // Wired after the toggles have their values. The handlers receive the toggle's state, so the
    // two mute handlers negate it again before saving.
    m_ToggleMusic->m_OnChanged.Set(this, [this](bool muted) { SetMusicMuted(muted); });
    m_ToggleSound->m_OnChanged.Set(this, [this](bool muted) { SetSoundMuted(muted); });
    m_ToggleVibrate->m_OnChanged.Set(this, [this](bool on) { SetVibration(on); });
    ShowPerkRows();
    ShowLoot();
    // Only the pause depends on isInGame; Hide and RemovePopup resume in either case.
    if (isInGame) InGameManager::PauseGame();
}

void PopupSettingInGame::SetMusicMuted(bool muted) {
    SoundManager::SetMusicOn(!muted);
    SoundManager::UpdateSoundMusicSetup();
}

void PopupSettingInGame::SetSoundMuted(bool muted) {
    SoundManager::SetSoundOn(!muted);
    SoundManager::UpdateSoundMusicSetup();
}

void PopupSettingInGame::SetVibration(bool on) {
    GameSetting::getInstance().SaveSetting_Vibration(on);
}

// Fills both rows by position: row i shows perk i. With two perks and six rows, rows 0 and 1 are
// filled, 2 to 5 are hidden and the note for an empty well is hidden. With no perks all six rows
// hide and the note shows. Perks past the last row are not drawn.
void PopupSettingInGame::ShowPerkRows() {
    const GameDataManager& run = GameDataManager::getInstance();
    const auto fill = [](const std::vector<Ref<PerkLevelInfo>>& rows, const PerkList& perks, const Ref<Node>& none) {
        bool any = false;
        for (size_t i = 0; i < rows.size(); ++i) {
            // The list may hold an empty entry; its row is hidden and the later perks keep their
            // places.
            const bool owned = i < perks.size() && perks[i];
            rows[i]->SetActive(owned);
            if (owned) rows[i]->SetPerkInfo(*perks[i]);
            any = any || owned;
        }
        if (none) none->SetActive(!any);
    };
    fill(m_ListActivePerkInfo, run.m_ListPerks, m_NoActivePerks);
    fill(m_ListPassivePerkInfo, run.m_ListPassivePerks, m_NoPassivePerks);
}

// Reuses the cards made on earlier openings. With 5 cards and 3 items, two cards stay hidden; with
// 7 items, two more are made and kept for the next time.
void PopupSettingInGame::ShowLoot() {
    // All cards are hidden first, so those left over from a longer list do not show old loot.
    for (const Ref<ItemReward>& card : m_ItemRewardList) card->SetActive(false);
    const Shared<OfferData>& loot = GameDataManager::getInstance().m_GameReward;
    const std::vector<ItemRewardData> items = loot ? loot->GetListItems() : std::vector<ItemRewardData>{};
    if (m_NoLoot) m_NoLoot->SetActive(items.empty());
    size_t at = 0;
    for (const ItemRewardData& item : items) {
        // The list grows by one card only when every existing one is in use, which keeps the index
        // below valid.
        if (at == m_ItemRewardList.size())
            m_ItemRewardList.emplace_back(m_ItemRewardPref.Instantiate({.parent = &*m_ItemLootsContainer}));
        ItemReward& card = *m_ItemRewardList[at++];
        card.SetActive(true);
        card.SetData(item);
        card.UpdateUI();
    }
}

void PopupSettingInGame::UpdateOntutorial(bool isOnTut) {
    PopupSettingInGame& popup = getInstance();
    // Exit needs the config value to be at least 1 and the tutorial to be over. With the value at
    // 0 it is hidden in every run.
    const bool exitShown = GameConfigManager::getInstance().CF_SHOW_SETTING_IN_GAME >= 1 && !isOnTut;
    popup.m_BtnExitBattle->SetActive(exitShown);
    popup.m_BtnExitBattle->SetInteractable(exitShown);
    const Shared<DBPlayer> account = DBHelper::GetPlayer();
    // Offered only in the tutorial, and only to an account without an auth_id; a player with no
    // account record counts as unlinked.
    popup.btnLinkAccount->SetActive(isOnTut && (!account || account->auth_id.empty()));
}

// Resumes the run even if the menu was opened without pausing it.
void PopupSettingInGame::Hide() {
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
}

// Repeats the resume of Hide, because DoExit and the account link remove the menu without hiding
// it themselves.
void PopupSettingInGame::RemovePopup() {
    InGameManager::ResumeGame(0);
    SingletonPopup::RemovePopup();
}

// Maps a link button's action to what it opens. The names must match those given in the menu's
// template; an unknown one does nothing.
void PopupSettingInGame::OnClickActionButton(const std::string& action) {
    const auto open = [](const char* key) { OpenLink(MyFirebase::GetRemoteConfigString(key, "")); };
    if (action == "support") return open("support_url");
    if (action == "facebook") return open("facebook_url");
    // The chat has no remote default: while the key is empty the build's own address serves, as at home.
    const Shared<BuildConfigs> build = BuildConfigs::NullableInstance();
    if (action == "discord")
        return OpenLink(MyFirebase::GetRemoteConfigStringvalue("discord_url", build ? build->URL_DISCORD : ""));
    if (action == "language") return LanguageChoice::Open();
    if (action == "feedback") PopupFeedback::getInstance().Show({});
}

void PopupSettingInGame::ClickItemAction(ItemReward& card) {
    const std::string info = card.GetInfo();
    if (!info.empty()) PopupTooltip::getInstance().ShowInfo(info, card.GetNode());
}

void PopupSettingInGame::Show(const Shared<OfferData>& data, Node& grid, bool hide_text,
                              Action<ItemReward&> clickItemAction) {
    // Each card is shrunk to three quarters after OfferMgr has made it, so a card added to the
    // grid by other means keeps its full size.
    for (const Ref<ItemReward>& card : OfferMgr::ShowReturnList(data, grid, hide_text, std::move(clickItemAction)))
        card->GetNode().SetLocalScale(0.75f);
}

void PopupSettingInGame::OnClickExit() {
    // Nothing is stopped until the player confirms. The confirm handler captures nothing, as
    // DoExit is static, and cancel has an empty handler, so the menu stays as it was.
    PopupMessage::Show2Btns(
        SettingText("msg_quit_level", "Any unsaved process will be lost."),
        SettingText("title_quit_level", "Exit level?"), SettingText("exit_level", "Exit level"), [] { DoExit(); },
        SettingText("cancel", "Cancel"), {}, PopupMessage::ButtonPosition::Right);
}

// Ends the run as a quit. The order matters: play and spawning are switched off before the scene
// is stopped, and the logs come before ClearMissionData because they read the mission.
void PopupSettingInGame::DoExit() {
    GameDataManager& run = GameDataManager::getInstance();
    try {
        InGameManager::IS_ON_GAME = false;
        InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
        if (InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase()) StopRunScene(*scene);
        // The menu may have paused the game, and the time scale is global, so home would otherwise
        // open with time still altered.
        Time::SetScale(1);
        if (run.m_CurMission) TKGameLog::LogRunQuit(*run.m_CurMission);
        GameTracking::ClearCurrentMission();
        if (ModeRows::Current().dailyEvent) LogDailyEventQuit(run.m_GameMode, run.m_DailyRunType);
        run.ClearAllPopupOrder();
        run.ClearMissionData();
        OpenHomeFromRun(HomeArrivalFor(run.m_GameMode));
    } catch (const std::exception&) {
        // An exception above skips the steps after it, so the data is cleared again here and the
        // player still gets home, on the story tab, without relying on the run's mode.
        run.ClearMissionData();
        OpenHomeFromRun(HomeArrivalFor(GameMode::StoryMode));
    }
    // Reached on both paths. The menu may not exist, since DoExit can be called without it.
    if (const Ref<PopupSettingInGame>& instance = InstanceOf<PopupSettingInGame>()) instance->RemovePopup();
}
