/*
 * Runs one chest of the daily challenge: its label, its open, closed or ready look, and what a tap
 * does. CheckChestState redraws it all from the saved progress and is called again after a claim.
 * The chest rule from the game config decides both the wording and, through CanOpenChest, when the
 * chest opens. The rolled reward is kept in m_Reward and shared by the tooltip and the claim.
 */
#include "progression/daily_challenge/daily_challenge_chest.h"

#include "data/config/game_config_manager.h"
#include "data/rewards/offer_data.h"
#include "data/save/progress.h"
#include "engine/animation/rig.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "progression/daily_challenge/daily_challenge_utils.h"
#include "rewards/icons/popup_tooltip_item_reward.h"

namespace {

DailyChallengeChestRule Rule() {
    return GameConfigManager::getInstance().CF_DAILY_CHALLENGE_CHEST_RULE;
}

}  // namespace

// Listens only while enabled; OnDisable removes the same receiver.
void DailyChallengeChest::OnEnable() {
    MessageBus::AddReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE,
                            &DailyChallengeChest::OnLocalizeChange);
}

void DailyChallengeChest::OnDisable() {
    MessageBus::RemoveReceiver(this, GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE);
}

// Also called by CheckChestState, so it sets which of the two labels shows as well as its text.
// For chest 3 the fallback texts give "Round 3" under the Round rule and "Win 3" otherwise.
void DailyChallengeChest::OnLocalizeChange() {
    const bool byRound = Rule() == DailyChallengeChestRule::Round;
    m_LabelText->GetNode().SetActive(byRound);
    m_LabelTextWin->GetNode().SetActive(!byRound);
    if (byRound) {
        m_LabelText->SetText(fmt::format(
            "{} {}",
            LanguageUtils::GetLocalizeString("daily_challenge_chest", "Round", LanguageCategory::DailyChallenge),
            chest_number));
    } else {
        const std::string text = LanguageUtils::GetLocalizeString("daily_challenge_chest_win", "Win {TIMES}",
                                                                  LanguageCategory::DailyChallenge);
        m_LabelTextWin->SetText(StringUtils::Replace(text, "{TIMES}", std::to_string(chest_number)));
    }
}

void DailyChallengeChest::FillReward() {
    if (!m_Reward) m_Reward = MakeShared<OfferData>();
    // Rolls only while the reward is empty, so the player is given what the tooltip showed and
    // repeated calls do not add a second roll.
    if (m_Reward->CountItems() > 0) return;
    m_Reward->AddOffer(*DailyChallengeUtils::RollChest(chest_number));
}

void DailyChallengeChest::CheckChestState() {
    m_CanReceiveAnimation->SetActive(false);
    OnLocalizeChange();
    const DBUserProperty& progress = DBHelper::Progress();
    const bool claimed =
        DailyChallengeUtils::IsChestClaimed(*DBHelper::Progress().GetDailyChallengeData(), chest_number);
    m_ImgChestOpen->SetActive(claimed);
    m_ImgChestClose->SetActive(!claimed);
    const bool canOpen = DailyChallengeUtils::CanOpenChest(progress, Rule(), chest_number);
    if (canOpen) {
        m_CanReceiveAnimation->SetActive(true);
        m_NotiAnimation->Set(0, m_AnimationName, true);
    } else {
        // A chest that cannot be opened now rests in "open" if it was claimed and in "idle" if it
        // was not.
        m_NotiAnimation->Set(0, claimed ? "open" : "idle", true);
    }
    m_Badge->SetActive(canOpen);
    FillReward();
}

void DailyChallengeChest::OnClickOpenChest() {
    // Comes first because both the tooltip and the claim below need a filled reward.
    FillReward();
    const DBUserProperty& progress = DBHelper::Progress();
    if (DailyChallengeUtils::IsChestClaimed(*DBHelper::Progress().GetDailyChallengeData(), chest_number)) return;
    if (!DailyChallengeUtils::CanOpenChest(progress, Rule(), chest_number))
        return PopupTooltipItemReward::getInstance().ShowInfo(m_Reward, GetNode());
    // The claim marks the chest before its reveal begins, so the chest shows open at once.
    DailyChallengeUtils::ClaimChest(chest_number, m_Reward);
    CheckChestState();
}
