/*
 * Draws the rows of a mini event's daily quests and the row that pays for claiming them all. Each
 * refresh works out progress and claim state afresh, then picks between claim, check mark and, on
 * a daily row, go-to. Taps change no progress here: they go to the panel's callbacks. The special
 * row counts the flags of the daily rows, so those have to be refreshed before it.
 */
#include "events/shared/mini_event_daily_quest_item.h"

#include <algorithm>

#include "data/mini_event/mini_events.h"
#include "data/rewards/item_reward_data_config.h"
#include "engine/scene/message_bus.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/shared/mini_event_mission_panel.h"
#include "events/shared/quest_goto.h"
#include "foundation/events/game_event.h"
#include "foundation/loaders/images.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

namespace {

// A text of "Open {0} chests" with a goal of 3 becomes "Open 3 chests".
std::string Describe(const DBMiniEventDailyQuest& row, int goal) {
    const std::string desc =
        LanguageUtils::GetLocalizeShort("mini_event_daily_quest_desc_" + row.variable, LanguageCategory::MiniEvent);
    return StringUtils::Replace(desc, "{0}", std::to_string(goal));
}

// Just the first reward is shown, and as a clone, so the icon does not work on the config's own
// entry. With no rewards the icon is hidden.
void ShowFirstReward(ItemReward& icon, const std::vector<ItemRewardDataConfig>& rewards) {
    icon.GetNode().SetActive(!rewards.empty());
    if (!rewards.empty()) icon.SetData(rewards.front().Clone());
}

// Home redraws its daily-event dot, and the game's popup its tab dots.
void TellChanged() {
    MessageBus::Post(GameEvent::EVENT_UPDATE_MINI_EVENT);
}

}  // namespace

void MiniEventDailyQuestItem::SetQuest(const std::string& eventName, const MiniEventDailyQuestModel& model) {
    event_name = eventName;
    quest_model = model;
    GetNode().SetName("Quest_" + model.namecode);
    UpdateUI();
}

void MiniEventDailyQuestItem::UpdateUI() {
    dbQuest = DBHelper::GetDBMiniEventDailyQuestByNamecode(event_name, quest_model.namecode);
    if (!dbQuest) return;
    // Built again from its id, so that points and claims made since the last draw show up.
    quest_model = MiniEventDailyQuestModel(event_name, quest_model.namecode);
    quest_current_point = quest_model.point;
    next_goal = dbQuest->value;
    is_claimed = quest_model.is_claimed;
    is_complete = quest_current_point >= next_goal;
    txtQuestDesc->SetText(Describe(*dbQuest, next_goal));
    // Capped for display only: 7 points towards a goal of 5 read 5/5.
    const int shown = std::min(quest_current_point, next_goal);
    imgProgressBar->SetValue(shown, next_goal, fmt::format("{}/{}", shown, next_goal));
    txtResetPrice->SetText(std::to_string(reset_price));
    ShowFirstReward(*itemReward, dbQuest->rewards);
    // Claimed is tested first, because a claimed quest can still meet its goal and would otherwise
    // offer its claim again.
    if (is_claimed) {
        ShowBtnClaim(false);
        return ShowBtnCheck();
    }
    if (is_complete) return ShowBtnClaim(true);
    if (QuestGoTo::HasGoTo(quest_model.quest_type)) return ShowBtnGoTo();
    ShowBtnClaim(false);
}

void MiniEventDailyQuestItem::ShowBtnClaim(bool active) {
    btnDoneCheck->SetActive(false);
    btnClaim->GetNode().SetActive(true);
    // Takes taps even when not ready; ClickClaim turns them away while points are short. This also
    // undoes the lock that ShowBtnGoTo sets.
    btnClaim->SetInteractable(true);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(active));
    icon_notice->SetActive(active);
    btnGoTo->SetActive(false);
}

void MiniEventDailyQuestItem::ShowBtnCheck() {
    btnDoneCheck->SetActive(true);
    btnClaim->GetNode().SetActive(false);
    icon_notice->SetActive(false);
    btnGoTo->SetActive(false);
}

void MiniEventDailyQuestItem::ShowBtnGoTo() {
    btnDoneCheck->SetActive(false);
    btnClaim->GetNode().SetActive(false);
    btnClaim->SetInteractable(false);
    icon_notice->SetActive(false);
    btnGoTo->SetActive(true);
}

// Changes the look alone. A tap still reaches the panel, which can answer with the ruby popup or a
// toast.
void MiniEventDailyQuestItem::ShowBtnReset(bool canReset) {
    imgReset->SetSprite(GameUtils::LoadButtonBlue(canReset));
}

void MiniEventDailyQuestItem::ClickClaim() {
    if (quest_current_point < next_goal) return;
    CallIfSet(onClickClaim, quest_model);
    TellChanged();
}

void MiniEventDailyQuestItem::OnClickGoTo() {
    CallIfSet(onClickGoto, quest_model.quest_type);
}

void MiniEventDailyQuestItem::OnClickReset() {
    CallIfSet(onClickReset, quest_model.namecode, index, reset_price);
    TellChanged();
}

void MiniEventDailyQuestSpecialAchievement::SetQuest(const Shared<DBMiniEventDailyQuest>& row) {
    quest = row;
    eventName = row->mini_event_name_code;
    // The goal is the number of quests the panel shows, so quest_panel has to be set before this
    // call: 3 easy and 2 hard give 5, while without a panel the goal is 10.
    next_goal = quest_panel ? quest_panel->show_quest_easy_count + quest_panel->show_quest_hard_count : 10;
    ShowFirstReward(*itemReward, row->rewards);
    UpdateUI();
}

int MiniEventDailyQuestSpecialAchievement::GetCurrentPoint() const {
    return quest_panel ? quest_panel->ClaimedShown() : 0;
}

void MiniEventDailyQuestSpecialAchievement::UpdateUI() {
    if (!quest) return;
    quest_current_point = GetCurrentPoint();
    txtQuestDesc->SetText(Describe(*quest, next_goal));
    const int shown = std::min(quest_current_point, next_goal);
    imgProgressBar->SetValue(shown, next_goal, fmt::format("{}/{}", shown, next_goal));
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(eventName);
    // The claim is a flag in the save, not something the points could tell. An event with no saved
    // progress counts as unclaimed.
    is_claimed = progress && progress->is_claimed_special_achievement;
    if (is_claimed) return ShowBtnCheck();
    is_complete = quest_current_point >= next_goal;
    ShowBtnClaim(is_complete);
}

void MiniEventDailyQuestSpecialAchievement::ShowBtnCheck() {
    btnDoneCheck->SetActive(true);
    btnClaim->GetNode().SetActive(false);
    icon_notice->SetActive(false);
}

void MiniEventDailyQuestSpecialAchievement::ShowBtnClaim(bool active) {
    btnDoneCheck->SetActive(false);
    btnClaim->GetNode().SetActive(true);
    btnClaim->SetInteractable(true);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(active));
    icon_notice->SetActive(active);
}

void MiniEventDailyQuestSpecialAchievement::ClickClaim() {
    // Checked here because the button accepts taps before the goal is reached.
    if (quest_current_point < next_goal) return;
    CallIfSet(onClickClaim);
    TellChanged();
}
