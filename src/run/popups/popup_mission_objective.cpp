/*
 * Announces the goal of a level while the run is paused, then hands control back to the scene.
 * Each ShowText method chooses an icon and a text and passes them to Open, which pauses the run
 * and starts the timer. Hide, reached by that timer or called directly, resumes the run and calls
 * the stored callback at most once.
 */
#include "run/popups/popup_mission_objective.h"

#include <cmath>

#include "data/enums/game_mode.h"
#include "data/modes/mode_row.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"

namespace {

// Fills in the first {x} only: "Survive {x} rounds" with 10 gives "Survive 10 rounds". A
// translation without the mark comes back unchanged.
std::string WithNumber(std::string text, int number) {
    if (const size_t at = text.find("{x}"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

std::string IngameText(std::string_view term, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(term, fallback, LanguageCategory::Ingame);
}

}  // namespace

int PopupMissionObjective::DefenseMinutes(float seconds) {
    // With the default rounding mode, 150 seconds (2.5) gives 2 minutes and 210 seconds (3.5)
    // gives 4.
    return static_cast<int>(std::nearbyint(seconds / 60));
}

void PopupMissionObjective::ShowTextNormal(int rounds, Action<> onHide, float duration) {
    const std::string goal = ModeRows::Current().bossesOnly ? IngameText("mission_boss_raid", "Defeat {x} bosses")
                                                            : IngameText("mission_standard", "Survive {x} rounds");
    Open(m_StandardIcon, WithNumber(goal, rounds), std::move(onHide), duration);
}

void PopupMissionObjective::ShowTextDefense(int minutes, Action<> onHide, float duration) {
    Open(m_DefenseIcon, WithNumber(IngameText("mission_defense", "Defend for {x} minutes"), minutes), std::move(onHide),
         duration);
}

void PopupMissionObjective::ShowTextEndless(Action<> onHide, float duration) {
    Open(m_EndlessIcon, IngameText("mission_endless", "Survive as long as you can"), std::move(onHide), duration);
}

void PopupMissionObjective::Open(const Ref<Node>& icon, const std::string& text, Action<> onHide, float duration) {
    // Outside a run nothing is paused, and onHide is dropped without being called.
    if (!InGameManager::IS_ON_GAME) {
        SetActive(false);
        return;
    }
    for (const Ref<Node>& each : {m_StandardIcon, m_DefenseIcon, m_EndlessIcon}) each->SetActive(false);
    m_DefenseHPLoss->SetActive(GameDataManager::getInstance().m_GameplayType == PlayType::Defense &&
                               InGameManager::IS_DEFENSE_IDLE_HP_LOSS);
    InGameManager::PauseGame();
    m_Text->GetNode().SetLocalScale(0.6f);
    Tweens::Scale(m_Text->GetNode(), 1, 0.4f).SetEase(Ease::OutBack).InRealTime();
    icon->SetActive(true);
    m_OnHide = std::move(onHide);
    m_Text->SetText(text);
    // Stops the timer of an earlier showing, which would otherwise close this one too soon.
    StopAllRoutines();
    SingletonPopup::Show();
    StartRoutine(HideLater(duration));
}

Routine PopupMissionObjective::HideLater(float duration) {
    // Real time, because the run is paused while the banner shows.
    co_await RealSeconds(duration);
    Hide();
}

void PopupMissionObjective::Hide() {
    StopAllRoutines();
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
    // The field is emptied before the call, so a second Hide cannot start the level twice, and a
    // callback that opens the banner again keeps its new action.
    const Action<> onHide = std::exchange(m_OnHide, {});
    if (InGameManager::IS_ON_GAME) CallIfSet(onHide);
}
