/*
 * Ends a run, won or lost, and pays for it. Both ways in share IS_ENDED_GAME, so the first one to
 * arrive decides the outcome. A win waits out a delay before the field is cleared, while a loss
 * goes straight through. Both then meet in HandResult, which works out the reward, passes it to
 * the finish rules of the mode, saves, and opens the result screen.
 */
#include "backend/errors/error_mgr.h"
#include "combat/hero/hero_controller.h"
#include "data/catalogue/equipment/equipment.h"
#include "data/catalogue/worlds/db_world_config.h"
#include "data/catalogue/worlds/room_model.h"
#include "data/catalogue/worlds/worlds.h"
#include "data/config/game_player_prefs.h"
#include "data/modes/mode_row.h"
#include "data/rewards/offer_data.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "data/save/game_play_count_model.h"
#include "data/save/user_data.h"
#include "engine/scene/message_bus.h"
#include "foundation/events/notification_key.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/formulas.h"
#include "foundation/util/call_func_delay.h"
#include "platform/preferences.h"
#include "rules/loot/gacha_manager.h"
#include "rules/runs/run_results.h"
#include "run/core/in_game_manager.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/popups/result/ui_mission_complete.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

// The first entry of that kind in a world's rewards; 0 when there is none.
int FirstAmount(RewardList rewards, RewardType type) {
    // Each entry is normalized before its type is read, which needs a list that can be changed;
    // the parameter is this call's own copy.
    for (ItemRewardDataConfig& entry : rewards) {
        entry.Normalize();
        if (entry.type == type) return entry.count;
    }
    return 0;
}

bool NeverPlayedFirstChapter() {
    const Shared<DBGameData> player = DBHelper::GetGameData();
    // Without a loaded save the answer is no, so nothing is given on a guess. With a save but no
    // count for the chapter, it is yes.
    if (!player || !player->data) return false;
    const Shared<GamePlayCountModel> count = player->data->GetGamePlayCount(GameMode::StoryMode, 1);
    // Losses count as plays too: 0 wins and 0 losses give true, 0 wins and 1 loss give false.
    return !count || count->m_WinCount + count->m_LoseCount < 1;
}

}  // namespace

bool InGameBase::DoRoomComplete(float timeComplete) {
    // False tells the caller that the run had already ended and that nothing was scheduled.
    if (IS_ENDED_GAME) return false;
    // Set before the delay rather than after it, so a DoMissionFail that comes while the win is
    // waiting returns at once.
    IS_ENDED_GAME = true;
    StopTimeOut();
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    CallFuncDelay::CallFunc(timeComplete, true, Bind(this, [this] { DoMissionComplete(); }));
    return true;
}

bool InGameBase::DoMissionComplete() {
    InGameManager::IS_ON_GAME = false;
    ForceKillAllZombies();
    StopHeroSkill();
    ForceDisableAllTrap();
    ForceDisableAllPoison();
    TrackLastChapterRun();
    InGameManager::getInstance().WAIT_SHOW_MISSION_COMPLETE = true;
    if (m_Hero) m_Hero->StopControl();
    MessageBus::Post(NotificationKey::OnMissionComplete, this, {{"mission", m_CurMission}});
    OnMissionComplete();
    // A win is tracked as 0 and a loss as 1. Here the result has already been handed over, whereas
    // DoMissionFail tracks before it does so.
    if (!IS_TEST_MAP) TrackMatchEnd(0);
    return true;
}

void InGameBase::OnMissionComplete() {
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    SoundConfig::getInstance().PlaySoundMissionComplete();
    HandResult(true);
}

void InGameBase::DoMissionFail() {
    if (IS_ENDED_GAME) return;
    IS_ENDED_GAME = true;
    InGameManager::IS_ON_GAME = false;
    InGameManager::getInstance().CAN_SPAWN_ENEMY = false;
    SoundConfig::getInstance().StopAllMusic();
    StopTimeOut();
    TrackLastChapterRun();
    StopHeroSkill();
    ForceDisableAllTrap();
    ForceDisableAllPoison();
    HideUIInGame();
    InGameManager::DoSlowMotionEnd();
    DoStopStageProgress();
    MessageBus::Post(NotificationKey::OnMissionFail, this, {{"mission", m_CurMission}});
    if (!IS_TEST_MAP) TrackMatchEnd(1);
    ShowUIMissionFail();
    GamePlayerPrefs::SaveCurMissionStats("");
    GameDataManager& run = GameDataManager::getInstance();
    if (ModeRows::Current().storyWorlds) UserData::SaveCurWorldID(run.m_CurWorld, true);
}

void InGameBase::ShowUIMissionFail() {
    SoundConfig::getInstance().PlaySoundMissionFail();
    HandResult(false);
}

// Hands the result to the rules of the mode, then opens the result screen whatever they answered.
void InGameBase::HandResult(bool isWin) {
    GameDataManager& run = GameDataManager::getInstance();
    // Worked out before the finish rules run, because GetLevelReward reads the play count of the
    // first chapter and must see it as it stood before this result.
    const Shared<OfferData> reward = GetLevelReward(isWin, run.m_CurWorld);
    // The finish rules get this round as it is and the result screen gets one more: a currentRound
    // of 4 is shown as 5. Without a controller the screen gets 1.
    const int round = m_MissionController ? m_MissionController->currentRound : 0;
    const RoomModel mission = run.m_CurMission ? *run.m_CurMission : RoomModel{};
    const std::optional<BaseRewardResponse> response = OfflineLogic::FinishTogether([&] {
        // Stays empty when no rule runs: in TrialMode, in a Challenge without its model, or in a
        // default mode whose reward holds no items. Then no error is shown and the screen receives
        // a null response.
        std::optional<BaseRewardResponse> finished;
        switch (run.m_GameMode) {
            case GameMode::Challenge:
                if (run.m_CurrentChallengeModel)
                    finished = OfflineLogic::FinishChallenge(isWin, *run.m_CurrentChallengeModel);
                break;
            case GameMode::GoldRush:
                finished = OfflineLogic::FinishGoldRush(isWin, reward, run);
                break;
            case GameMode::TrialMode:
                break;
            case GameMode::Event: {
                // Stars are only looked at for a won Defense event; any other event passes false.
                const bool fullStars = isWin && run.m_GameplayType == PlayType::Defense && IsDefenseFullStars();
                finished = OfflineLogic::FinishEvent(isWin, mission, reward, fullStars, run);
                break;
            }
            case GameMode::DailyChallenge:
                finished = OfflineLogic::FinishDailyChallenge(isWin, mission, round, reward);
                break;
            default:
                if (reward->CountItems() >= 1) finished = OfflineLogic::FinishWorld(isWin, mission, m_Timer, reward);
                break;
        }
        return finished;
    });
    if (response && response->success != 1) ErrorMgr::ShowError(&*response, {}, {}, true);
    // Saved before the screen opens, so the result is already kept while the player looks at it.
    KeepResult();
    UIMissionComplete::getInstance().Show(isWin, m_Timer, m_KilledEnemies, static_cast<int>(run.m_CoinCollected),
                                          round + 1, run.m_CurMission,
                                          response ? ShareCopy(*response) : Shared<BaseRewardResponse>(), reward);
}

void InGameBase::KeepResult() {
    DBHelper::PersitGameData();
    GamePlayerPrefs::SaveCurMissionStats("");
    // Comes last, after both writes above.
    Services::Get<Preferences>().Flush();
}

// Does not return null: a mode that pays no level reward gets an empty offer, which HandResult can
// read without a check.
Shared<OfferData> InGameBase::GetLevelReward(bool isWin, int worldID) {
    Shared<OfferData> reward = MakeShared<OfferData>();
    GameDataManager& run = GameDataManager::getInstance();
    const ModeRow& mode = ModeRows::Current();
    if (!mode.paysLevelReward) return reward;
    // What was collected during the run is paid whether it was won or lost; the world's own reward
    // is added on top.
    if (run.m_GameReward) reward->AddOffer(*run.m_GameReward);

    if (mode.storyWorlds) {
        const Shared<DBWorldConfig> world = DBHelper::GetWorldByIndex(worldID);
        const RewardList rewards = world ? world->rewards : RewardList{};
        const int exp = FirstAmount(rewards, RewardType::exp);
        const int gold = FirstAmount(rewards, RewardType::gold);
        const int materials = FirstAmount(rewards, RewardType::material);
        const int heroMaterial = FirstAmount(rewards, RewardType::hero_material);
        // With 40 gold collected and 100 from the world, a win pays 140. A loss pays 40 plus
        // whatever CalcNoClearReward makes of the 100, and no world materials.
        if (isWin) {
            reward->exp += exp;
            reward->gold += gold;
            if (materials >= 1) {
                for (const auto& [name, count] : DBHelper::GetRandomMaterialEquipment(materials)) {
                    // Adds to the entry of that name, so materials collected in the run are kept.
                    reward->material[name] += count;
                }
            }
            reward->hero_material = heroMaterial;
        } else {
            reward->gold += GameUtils::CalcNoClearReward(gold);
            reward->exp += GameUtils::CalcNoClearReward(exp);
        }
    }
    if (isWin && mode.seasonEvent && run.m_GameplayType == PlayType::Defense) {
        reward->season_event_token += DefenseRewardTokens();
    }
    // Cleared before the first drop is added, so this removes only what the run's reward brought.
    reward->healthKit = 0;
    // Neither isWin nor the mode is tested here, so a lost first attempt gets the drop as well.
    if (worldID <= 1 && NeverPlayedFirstChapter()) {
        if (const Shared<OfferData> first = GachaManager::OpenGachaBox("FirstDrop", 1, 0, nullptr, 1)) {
            reward->AddOffer(*first);
        }
    }
    // Must stay after the last AddOffer, so that tokens from the run's reward or the first drop
    // are removed too.
    if (!mode.seasonEvent) reward->season_event_token = 0;
    return reward;
}
