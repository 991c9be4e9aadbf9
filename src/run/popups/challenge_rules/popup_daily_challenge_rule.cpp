/*
 * Presents the day's advantage and disadvantage, taken from the run state, either over the home or
 * inside a run. ShowPopup and Hide each ask whether the home is live, and only inside a run do
 * they pause and resume the game. Each item records its rule and kind first, then ShowRule turns
 * them into picture, colour and text.
 */
#include "run/popups/challenge_rules/popup_daily_challenge_rule.h"

#include "data/enums/game_mode.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "run/core/in_game_manager.h"
#include "run/state/game_data_manager.h"

namespace {

constexpr float kSkipDelay = 1;

bool OverHome() {
    return HomeScreen::Live() != nullptr;
}

}  // namespace

void DailyChallengeRuleItem::SetAdvantage(DailyChallengeAdvantage rule) {
    // The kind has to be set before ShowRule, which reads it to choose the picture and the title's
    // colour.
    m_IsAdv = true;
    m_AdvRule = rule;
    ShowRule(EnumName(rule), GameUtils::GetAdvantageText(rule));
}

void DailyChallengeRuleItem::SetDisadvantage(DailyChallengeDisadvantage rule) {
    m_IsAdv = false;
    m_DisAdvRule = rule;
    ShowRule(EnumName(rule), GameUtils::GetDisadvantageText(rule));
}

void DailyChallengeRuleItem::ShowRule(const std::string& name, const std::string& description) {
    m_AdvantageImg->SetActive(m_IsAdv);
    m_DisadvantageImg->SetActive(!m_IsAdv);
    // The enum's own name is the stem of the title key, so renaming a rule's enum value also
    // changes the text it looks up.
    m_TxtTitle->SetText(LanguageUtils::GetLocalizeShort(name + "_Title", LanguageCategory::DailyChallenge));
    m_TxtTitle->SetColor(m_IsAdv ? m_AdvColor : m_DisAdvColor);
    m_TxtDescription->SetText(description);
    animUI->SetLocalScale(0.6f);
    Tweens::Scale(*animUI, 1, 0.3f).SetEase(Ease::OutBack).InRealTime();
}

void PopupDailyChallengeRule::ShowPopup(Action<> onHide) {
    if (!OverHome()) {
        // Turning away here leaves the game unpaused and does not store the callback.
        if (GameDataManager::getInstance().m_GameMode != GameMode::DailyChallenge || !InGameManager::IS_ON_GAME) {
            SetActive(false);
            return;
        }
        InGameManager::PauseGame();
    }
    m_SkipText->SetActive(false);
    m_CanExit = false;
    Show();
    const GameDataManager& run = GameDataManager::getInstance();
    m_AdvantageItem->SetAdvantage(run.m_DailyChallengeAdvantage);
    m_DisadvantageItem->SetDisadvantage(run.m_DailyChallengeDisadvantage);
    m_OnHide = std::move(onHide);
    StopAllRoutines();
    StartRoutine(ShowSkipLater());
}

Routine PopupDailyChallengeRule::ShowSkipLater() {
    // Real time is needed because a run is paused while the popup shows.
    co_await RealSeconds(kSkipDelay);
    m_CanExit = true;
    m_SkipText->SetActive(true);
}

void PopupDailyChallengeRule::Hide() {
    StopAllRoutines();
    SingletonPopup::Hide();
    // Taken out of the member first, so a second Hide finds nothing left to call.
    const Action<> onHide = std::exchange(m_OnHide, {});
    if (!OverHome()) {
        InGameManager::ResumeGame(0);
        // A run that ended meanwhile gets no callback. Over the home this check is skipped and the
        // callback runs whenever one is set.
        if (!InGameManager::IS_ON_GAME) return;
    }
    CallIfSet(onHide);
}
