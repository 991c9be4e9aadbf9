// The Battle tab: the current world on its card, the start button with its stamina cost, and the story launcher
// behind it.

#include "analytics/log/home_log.h"
#include "analytics/tk_game_log.h"
#include "backend/errors/error_mgr.h"
#include "backend/errors/internet_helper.h"
#include "backend/helper/runs.h"
#include "backend/tasks/task_creator.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/config_values.h"
#include "data/config/game_player_prefs.h"
#include "data/rewards/error_code.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "engine/ui/ui_label.h"
#include "foundation/popups/toast.h"
#include "foundation/text/world_scale.h"
#include "foundation/util/simple_log.h"
#include "home/features/game_features_utils.h"
#include "home/header/ui_header.h"
#include "home/scene/scene_home.h"
#include "home/topup/top_up_popups.h"
#include "home/world_map/item_world.h"
#include "run/modes/story/scene_story_mode.h"
#include "run/state/game_data_manager.h"

namespace {

void ShowStaminaCost(const Ref<UiLabel>& label, std::string_view key) {
    if (label) label->SetText(fmt::format("x{}", DBHelper::GetConfigInt(key, 5)));
}

// A refused start: short of stamina opens the top-up, anything else says what went wrong.
void ShowStartError(const BaseResponse& response) {
    if (response.error_code == ErrorCode::STAMINA_NOT_ENOUGH) return PopupStamina::Show("", {});
    ErrorMgr::ShowError(&response);
}

void CountStoryPlay(int world) {
    GamePlayerPrefs::SetInt("pref_click_play_count", GamePlayerPrefs::GetInt("pref_click_play_count", 0) + 1);
    const Shared<DBGameData> game = DBHelper::GetGameData();
    if (!game) return;
    ++game->data->play_story_mode_count;
    ++game->data->GetGamePlayCount(GameMode::StoryMode, world)->m_PlayCount;
    DBHelper::SaveGameData(game);
    TaskCreator::AddTaskUpdateGameData();
}

}  // namespace

void SceneHome::OnClickDailyChallenge() {
    if (!GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge) ||
        m_CurBattleSubScreen == BattleSubScreen::DailyChallenge)
        return;
    TKGameLog::LogEvent("daily_challenge_click_home");
    m_CurBattleSubScreen = BattleSubScreen::DailyChallenge;
    // TODO(progression): DailyChallengeUI::Show on the daily-challenge panel.
    if (m_DailyChallengePanel) m_DailyChallengePanel->SetActive(true);
    if (m_ToMainStoryBtn) m_ToMainStoryBtn->SetActive(true);
    if (m_MainStoryPanel) m_MainStoryPanel->SetActive(false);
    if (m_ToDailyChallengeBtn) m_ToDailyChallengeBtn->SetActive(false);
    SetStaminaDailyChallenge();
}

void SceneHome::OnClickToMainStory() {
    if (m_CurBattleSubScreen == BattleSubScreen::MainChapter) return;
    m_CurBattleSubScreen = BattleSubScreen::MainChapter;
    if (m_DailyChallengePanel) m_DailyChallengePanel->SetActive(false);
    if (m_ToMainStoryBtn) m_ToMainStoryBtn->SetActive(false);
    if (m_MainStoryPanel) m_MainStoryPanel->SetActive(true);
    if (m_ToDailyChallengeBtn)
        m_ToDailyChallengeBtn->SetActive(GameFeaturesUtils::IsUnlockedFeature(GameFeature::DailyChallenge));
    // TODO(progression): the daily challenge's badge on m_ToDailyChallengeBtn.
    SetStaminaStoryMode();
}

void SceneHome::SetStaminaStoryMode() {
    ShowStaminaCost(txtStamina, "stamina_mission");
}

void SceneHome::SetStaminaDailyChallenge() {
    ShowStaminaCost(txtStamina, "stamina_daily_challenge");
}

void SceneHome::LoadWorld() {
    if (itemWorld) {
        if (const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(UserData::GetCurWorldID())) {
            itemWorld->SetWorld(world);
            itemWorld->ShowStory(false);
        }
        itemWorld->OnClickAction = Bind(this, &SceneHome::ViewWorldScene);
    }
    // TODO(home): the chapter chest of the current world on the card, once world achievements exist.
    SetStaminaStoryMode();
}

void SceneHome::ClickStart() {
    TKGameLog::LogClickHomeStart();
    if (m_CurBattleSubScreen == BattleSubScreen::DailyChallenge) {
        // TODO(home): the daily-challenge launcher, which counts the day's play only once its run opens.
        return Toast::ShowComingSoon();
    }
    DoStartMissionStory();
}

void SceneHome::DoStartMissionStory() {
    TKGameLog::LogClickHomeStart();
    // TODO(loadout): when PopupHireHero::CheckCanShow, check the stamina first and offer a random hireable hero, with
    // DoStartMission as the hire popup's close action.
    DoStartMission();
}

void SceneHome::DoStartMission() {
    const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(UserData::GetCurWorldID());
    if (!world) return;
    SimpleLog::Log(fmt::format("Selected World ID: {}", world->index));
    if (world->type == "endless" && !InternetHelper::CanPlayWithNoInternet("endless_require_internet"))
        return Toast::ShowNoInternet("require_internet");
    APIHelper::StartMission(*world, Bind(this, [this, world](bool success, int, BaseResponse response) {
        if (!success) return ShowStartError(response);
        StartMissionStoryMode(world->index, *world);
    }));
}

void SceneHome::StartMissionStoryMode(int worldIndex, const DBWorldConfig& worldConfig) {
    GameDataManager& run = GameDataManager::getInstance();
    try {
        UIHeader::getInstance().UpdateUI();
        run.m_GameMode = GameMode::StoryMode;
        run.m_GameplayType = PlayType::Standard;
        run.m_CurWorld = worldConfig.index;
        run.m_WorldScale = MyUtils::GetWorldScale(worldIndex);
        run.m_GoldScale = static_cast<float>(worldIndex);
        run.m_PerkScale = worldConfig.data ? worldConfig.data->perk_scale : 1;
        run.ClearMissionData();
        UserData::SaveCurWorldID(worldIndex, true);
        CountStoryPlay(worldConfig.index);
    } catch (const std::exception& error) {
        run.m_GameMode = GameMode::StoryMode;
        run.m_GameplayType = PlayType::Standard;
        run.m_CurWorld = 1;
        run.m_WorldScale = run.m_GoldScale = run.m_PerkScale = 1;
        TKGameLog::LogException(error);
    }
    SceneStoryMode::Open(false);
}
