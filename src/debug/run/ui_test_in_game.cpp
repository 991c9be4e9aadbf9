/*
 * Turns the tester's buttons into changes of the run in play. OnCreate decides whether the panel
 * may live, and a refused panel remembers it so that Show does nothing. The perk and weapon
 * buttons open their popups without callbacks, while win and lose look up the current scene or
 * hero at each tap.
 */
#include "debug/run/ui_test_in_game.h"

#include "combat/hero/hero_controller.h"
#include "data/config/game_player_prefs.h"
#include "data/config/pref_keys.h"
#include "data/offers/piggy_bank.h"
#include "data/save/db_user_property.h"
#include "data/save/game_data.h"
#include "debug/run/popup_test_perk.h"
#include "debug/run/popup_test_weapon.h"
#include "foundation/constants.h"
#include "foundation/singletons/singleton_object.h"
#include "run/core/in_game_manager.h"
#include "run/modes/endless/scene_endless_mode.h"
#include "run/modes/story/mission_story_mode_controller.h"
#include "run/scene/in_game_base.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kWinDelay = 3;

}  // namespace

bool UITestInGame::IsAllowed() {
    // Without save data there is no tester's flag, and the answer rests on the preference and the
    // test mode. A set flag skips both.
    const Shared<DBGameData> gameData = DBHelper::GetGameData();
    if (gameData && gameData->data && gameData->data->is_tester >= 1) return true;
    return GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_CONFIG_DISABLE_TEST_MODE) <= 0 && Constants::Get().TEST_MODE;
}

void UITestInGame::OnCreate() {
    if (!IsAllowed()) {
        // The caller of getInstance may still call Show on the refused panel, and this flag stops
        // it there.
        m_Refused = true;
        SetActive(false);
        GetNode().Destroy();
        return;
    }
    // Its own creation step, unlike other popups: it belongs to the run it was made in and goes with its scene.
    if (!ClaimInstance(*this)) return;
    BindBackPress();
    if (m_LayoutTest) m_LayoutTest->SetActive(true);
    m_InGameScene = InGameManager::getInstance().GetCurrentGameBase();
}

void UITestInGame::Show() {
    if (!m_Refused) SingletonPopup::Show();
}

void UITestInGame::OnClickTestPerk() {
    PopupTestPerk::getInstance().Show({}, {}, {}, {});
}

void UITestInGame::OnClickTestWeapon() {
    PopupTestWeapon::getInstance().Show({}, {}, {}, {});
}

void UITestInGame::OnClickTestWin() {
    GameDataManager& run = GameDataManager::getInstance();
    InGameBase* scene = InGameManager::getInstance().GetCurrentGameBase();
    if (run.m_GameMode == GameMode::Endless) {
        // The cast gives null for no scene or one of another kind, and the tap then does nothing.
        if (auto* endless = dynamic_cast<SceneEndlessMode*>(scene)) endless->SkipRound();
        return;
    }
    if (!scene) return;
    if (run.m_GameMode != GameMode::BossRaid && scene->m_MissionController) {
        const MissionStoryModeController& mission = *scene->m_MissionController;
        // The current round counts as left: at round 3 of 10 the loop runs for 3 to 9 and adds
        // seven times. At round 10 it adds nothing.
        for (int round = mission.currentRound; round < mission.RoundCount(); ++round) DBHelper::AddPiggybankPoint();
    }
    scene->DoRoomComplete(kWinDelay);
}

void UITestInGame::OnClickTestLose() {
    if (HeroController* hero = InGameManager::getInstance().m_Hero.Get()) hero->DoDie();
}
