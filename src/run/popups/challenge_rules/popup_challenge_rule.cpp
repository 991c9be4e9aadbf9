/*
 * Shows a challenge mission's rule cards over a paused run and hands control back through a stored
 * callback. Show pauses the game and Hide resumes it, so the two belong together. Card animations
 * and the skip hint run on real time, because game time stands still meanwhile.
 */
#include "run/popups/challenge_rules/popup_challenge_rule.h"

#include <algorithm>

#include "data/challenge/challenge_mode.h"
#include "data/enums/game_mode.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/text/language_utils.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kSkipDelay = 1;

}  // namespace

void ChallengeRule::GetTextTranslation() {
    m_TxtTitle->SetText(LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Title", LanguageCategory::Challenge));
    m_TxtDescription->SetText(
        LanguageUtils::GetLocalizeShort(m_TermTranslation + "_Desc", LanguageCategory::Challenge));
}

void PopupChallengeRule::Show(Action<> onHide) {
    const GameDataManager& run = GameDataManager::getInstance();
    if (run.m_GameMode != GameMode::Challenge || !InGameManager::IS_ON_GAME) {
        SetActive(false);
        return;
    }
    for (const Ref<ChallengeRule>& rule : m_Rules) rule->SetActive(false);
    m_SkipText->SetActive(false);
    InGameManager::PauseGame();
    SingletonPopup::Show();
    const int mission = run.m_CurrentChallengeModel ? run.m_CurrentChallengeModel->m_MissionNumber : 0;
    // Mission 2 shows the first two cards, a number above the card count shows them all, and a run
    // without a challenge model shows none.
    const int shown = std::clamp(mission, 0, static_cast<int>(m_Rules.size()));
    for (int i = 0; i < shown; ++i) {
        ChallengeRule& rule = *m_Rules[i];
        rule.SetActive(true);
        rule.GetTextTranslation();
        rule.animUI->SetLocalScale(0.6f);
        // Each card starts 0.1 s after the one before, so the third waits 0.2 s.
        Tweens::Scale(*rule.animUI, 1, 0.3f).SetEase(Ease::OutBack).SetDelay(0.1f * i).InRealTime();
    }
    m_OnHide = std::move(onHide);
    // A wait left from an earlier showing would bring the hint up too soon.
    StopAllRoutines();
    StartRoutine(ShowSkipLater());
}

Routine PopupChallengeRule::ShowSkipLater() {
    co_await RealSeconds(kSkipDelay);
    m_SkipText->SetActive(true);
}

void PopupChallengeRule::Hide() {
    StopAllRoutines();
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
    // The member is emptied before the call, so the callback runs at most once and may itself show
    // the popup again.
    const Action<> onHide = std::exchange(m_OnHide, {});
    // If the run has ended meanwhile, the callback is dropped.
    if (InGameManager::IS_ON_GAME) CallIfSet(onHide);
}
