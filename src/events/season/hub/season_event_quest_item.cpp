/*
 * Draws one mission row from the quest's config row and the save's progress. SetQuest stores the
 * row and UpdateUI does the rest: it works out the next goal, fills text, bar and reward, then
 * ends in one of the ShowBtn methods, each of which shows one button and hides the other two.
 * Clicks go out through the two handlers that the row's maker sets.
 */
#include "events/season/hub/season_event_quest_item.h"

#include <algorithm>

#include "data/save/season_progress.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_quests.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

void SeasonEventQuestItem::SetQuest(const Shared<DBSeasonEventQuest>& row) {
    quest = row;
    UpdateUI();
}

void SeasonEventQuestItem::UpdateUI() {
    if (!quest) return;
    questVariable = ParseEnum<SeasonEventQuestType>(quest->variable).value_or(SeasonEventQuestType::Login);
    const SeasonEventData& progress = *DBHelper::GetSeasonEventData();
    quest_current_point = progress.GetQuestPoint(questVariable);
    const int claimed = progress.GetQuestClaimPoint(questVariable);
    // With a step of 5 and 10 claimed, the goal is 5 * (10 / 5 + 1) = 15; 12 claimed also gives
    // 15, as the division drops the rest. A step of 0 or less gives 0 and avoids dividing by zero.
    const int step = quest->value;
    // The first multiple of the step above the goal claimed last.
    next_goal = step > 0 ? step * (claimed / step + 1) : 0;
    const std::string term = "season_event_quest_desc_" + quest->variable;
    const std::string desc =
        LocaleFormat::Counted(term, next_goal, LanguageUtils::GetLocalizeShort(term, LanguageCategory::SeasonEvent),
                              LanguageCategory::SeasonEvent);
    txtQuestDesc->SetText(StringUtils::Replace(desc, "{0}", LocaleFormat::Grouped(next_goal)));
    // Progress past the goal is cut off: 23 points towards 15 read "15/15". The bar's maximum is
    // kept at 1 or more.
    const int shown = std::min(quest_current_point, next_goal);
    imgProgressBar->SetValue(shown, std::max(next_goal, 1), std::to_string(shown) + "/" + std::to_string(next_goal));
    if (!quest->rewards.empty()) {
        itemReward->SetData(quest->rewards.front().Clone());
        itemReward->UpdateUI();
    }
    is_claimed = DBHelper::IsClaimSeasonEventQuest(questVariable, next_goal);
    if (is_claimed) return ShowBtnCheck();
    is_complete = quest_current_point >= next_goal;
    if (is_complete) return ShowBtnClaim(true);
    // Compares the row's own text, not questVariable, which is also Login for a name that did not
    // parse.
    if (quest->variable == "Login" || quest->variable == "KillEnemy") return ShowBtnClaim(false);
    ShowBtnGoTo();
}

void SeasonEventQuestItem::ShowBtnCheck() {
    icon_notice->SetActive(false);
    m_BtnClaim->SetActive(false);
    btnGoTo->SetActive(false);
    btnDoneCheck->SetActive(true);
}

void SeasonEventQuestItem::ShowBtnClaim(bool active) {
    btnDoneCheck->SetActive(false);
    btnGoTo->SetActive(false);
    m_BtnClaim->SetActive(true);
    btnClaim->SetInteractable(active);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(active));
    icon_notice->SetActive(active);
}

void SeasonEventQuestItem::ShowBtnGoTo() {
    icon_notice->SetActive(false);
    btnDoneCheck->SetActive(false);
    m_BtnClaim->SetActive(false);
    btnClaim->SetInteractable(false);
    btnGoTo->SetActive(true);
}

// Tests the numbers of the last UpdateUI, so a click before the goal is reached does nothing.
void SeasonEventQuestItem::ClickClaim() {
    if (quest_current_point >= next_goal) CallIfSet(onClickClaim, questVariable, next_goal);
}

void SeasonEventQuestItem::OnClickGoTo() {
    CallIfSet(onClickGoto, questVariable);
}
