/*
 * Stops a run's characters and HUD, and brings them back after a countdown. A pause first stops
 * any countdown still under way, so that it cannot wake the run in the middle of the new pause.
 * Resuming restarts that same routine, and once the count is over, time scale, tweens, characters,
 * HUD and banner come back in one go.
 */
#include <cmath>

#include "analytics/ads/tk_ad_utils.h"
#include "combat/hero/character_base.h"
#include "data/config/game_player_prefs.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "run/core/in_game_manager.h"
#include "run/hud/main_game_ui.h"
#include "run/popups/popup_setting_in_game.h"
#include "run/scene/in_game_base.h"

void InGameBase::PauseGame() {
    StopResumeCountdown();
    for (const Ref<CharacterBase>& character : FindAllOfType<CharacterBase>()) character->DoPause();
    HideUIInGame();
    TKAdUtils::HideBanner();
}

void InGameBase::StopResumeCountdown() {
    StopRoutine(m_ResumeCountdown);
    if (mainGameUI && mainGameUI->m_LbTimerResume) mainGameUI->m_LbTimerResume->SetActive(false);
}

void InGameBase::ResumeGame(float timeWait) {
    // Back from the background: the run waits in the settings once it runs again, unless an advert or a sign-in
    // started there is still under way.
    if (!TKAdUtils::CheckIntersAd() && GamePlayerPrefs::GetInt(GamePlayerPrefs::PREF_LOGGING_FB) < 1 && isPaused) {
        Invoke("ShowSettingAfterPause", 0.05f, [this] { ShowSettingAfterPause(); });
    }
    RestartRoutine(m_ResumeCountdown, ResumeCountdown(timeWait));
}

void InGameBase::ShowSettingAfterPause() {
    // Checked when the delayed call fires, so a perk popup opened in the meantime keeps the
    // settings closed.
    if (PopupSettingInGame::CanShowSetting() && !InGameManager::IS_SHOWING_POPUP_PERK) ShowSettings();
}

Routine InGameBase::ResumeCountdown(float timeWait) {
    m_TimerResume = timeWait;
    const Ref<UiLabel> label = mainGameUI ? mainGameUI->m_LbTimerResume : Ref<UiLabel>();
    // With 3 the label shows 3, 2, 1 and play resumes after three real seconds. With 2.5 it shows
    // 2, 1, 0 and also takes three. With 0 or less the loop is skipped.
    while (m_TimerResume > 0) {
        if (label) {
            label->SetActive(true);
            label->SetText(std::to_string(static_cast<int>(m_TimerResume)));
            label->GetNode().SetLocalScale(2);
            Tweens::Scale(label->GetNode(), 1, 0.2f).InRealTime();
        }
        co_await RealSeconds(1);
        m_TimerResume -= 1;
    }
    if (label) label->SetActive(false);
    InGameManager::IS_PAUSE = false;
    Time::SetScale(InGameManager::getInstance().GAME_SPEED);
    Tweens::PlayAll();
    for (const Ref<CharacterBase>& character : FindAllOfType<CharacterBase>()) character->DoResume();
    ShowUIInGame();
    TKAdUtils::ShowBanner();
}
