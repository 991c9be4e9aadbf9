/*
 * Fills one difficulty card and routes its two buttons. SetEventPlay sets the reward, cost and
 * lock, and reads the name and cost from difficulty, which therefore has to be set before it.
 * UpdateButton picks which button shows from the season's counts, and both buttons end in Press,
 * where the lock is checked. OnEnable refreshes the name and the button choice, but not the reward
 * or the cost.
 */
#include "events/event_mode/event_difficulty_play.h"

#include "data/config/game_config_manager.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_manager.h"
#include "data/season_event/season_event_utils.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "rewards/icons/item_reward.h"

namespace {

constexpr float kLockToastSeconds = 3;

const char* DifficultyTerm(EventDifficult difficulty) {
    switch (difficulty) {
        case EventDifficult::Easy:
            return "easy";
        case EventDifficult::Normal:
            return "normal";
        case EventDifficult::Hard:
            return "hard";
    }
    // A value outside the three has no term, and UpdateText then leaves the label as it was.
    return nullptr;
}

}  // namespace

int EventDifficultyPlay::StaminaCost(EventDifficult level) {
    const GameConfigManager& config = GameConfigManager::getInstance();
    switch (level) {
        case EventDifficult::Easy:
            return config.CF_EVENT_STAMINA_EASY;
        case EventDifficult::Normal:
            return config.CF_EVENT_STAMINA_NORMAL;
        case EventDifficult::Hard:
            return config.CF_EVENT_STAMINA_HARD;
    }
    return 0;
}

void EventDifficultyPlay::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &EventDifficultyPlay::OnLocalizeChange);
    UpdateText();
    UpdateButton();
}

void EventDifficultyPlay::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

void EventDifficultyPlay::OnLocalizeChange() {
    UpdateText();
}

void EventDifficultyPlay::UpdateText() {
    const char* term = DifficultyTerm(difficulty);
    if (term && txtDifficult) txtDifficult->SetText(LanguageUtils::GetLocalizeShort(term, LanguageCategory::Common));
}

void EventDifficultyPlay::UpdateButton() {
    if (!btnPlay || !btnPlayByAd) return;
    btnPlay->GetNode().SetActive(false);
    btnPlayByAd->GetNode().SetActive(false);
    const Shared<SeasonEventData> season = SeasonEventUtils::GetSeasonEventUserData();
    // The advert button needs season data, a ticket price above 0, the daily battles used up and
    // an advert battle left. With limits of 5 and 2, for example, 5 battles and 1 by advert show
    // it, while 5 and 2 bring back the plain play button.
    const bool byAd = season && SeasonEventUtils::GetSeasonEventBattleTicketPrice() > 0 &&
                      season->today_play_battle >= SeasonEventManager::GetMaxDailyBattleChance() &&
                      season->today_play_battle_ad < SeasonEventManager::GetMaxDailyBattleAdChance();
    (byAd ? btnPlayByAd : btnPlay)->GetNode().SetActive(true);
}

void EventDifficultyPlay::SetEventPlay(const ItemRewardData* reward, bool locked) {
    if (reward && itemReward) {
        // Normalize works on a copy because the caller's reward is const and has to stay as it is.
        ItemRewardData shown = *reward;
        shown.Normalize();
        itemReward->is_max_reward = true;
        itemReward->SetData(shown);
        itemReward->UpdateUI();
    }
    UpdateText();
    if (txtStamina) txtStamina->SetText(std::to_string(StaminaCost(difficulty)));
    is_locked = locked;
    if (iconLock) iconLock->SetActive(locked);
    UpdateButton();
}

void EventDifficultyPlay::Press(Action<EventDifficult>& action) {
    if (is_locked) {
        return Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeShort("beat_previous_difficulty", LanguageCategory::Common), kLockToastSeconds);
    }
    // An action that was not set is skipped, so an unlocked card can be pressed before its panel
    // has connected it.
    if (action) action(difficulty);
}

void EventDifficultyPlay::OnClickPlayBtn() {
    Press(OnClickPlay);
}

void EventDifficultyPlay::OnClickPlayAdBtn() {
    Press(OnClickPlayByAd);
}
