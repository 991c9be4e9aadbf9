/*
 * Draws the rows of the daily-quest panel and passes their button presses on through callbacks.
 * SetQuest() stores the panel and the quest, then UpdateUI() looks the quest up again through the
 * panel's book and redraws from saved progress, so a row can be refreshed without new data from
 * the caller. The special row has no score of its own: it counts the claimed quests among the
 * panel's easy and hard rows, so those lists must be filled before it is set. Without a book or a
 * matching table row, a redraw leaves the widgets as they are.
 */
#include "events/shared/event_daily_quest_item.h"

#include <algorithm>

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/shared/event_daily_quest_panel.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/loaders/images.h"
#include "foundation/text/locale_format.h"
#include "foundation/util/string_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/icons/item_reward.h"

namespace {

void ShowProgress(FillBar& bar, int point, int goal) {
    // 7 points of 5 read "5/5". A goal of 0 still gives the bar a maximum of 1, so its range is
    // not empty, while the text keeps the real goal.
    const int shown = std::clamp(point, 0, std::max(goal, 0));
    bar.SetValue(shown, std::max(goal, 1), std::to_string(shown) + "/" + std::to_string(goal));
}

void ShowIcon(ItemReward& icon, const std::vector<ItemRewardDataConfig>& rewards) {
    if (rewards.empty()) return;
    icon.SetData(rewards.front().Clone());
    icon.UpdateUI();
}

}  // namespace

void EventDailyQuestItem::SetQuest(EventDailyQuestPanel& panel, const EventDailyQuestModel& model) {
    quest_panel = panel;
    quest_model = model;
    UpdateUI();
}

void EventDailyQuestItem::UpdateUI() {
    EventDailyQuestBook* book = quest_panel ? quest_panel->Book() : nullptr;
    if (!book) return;
    const std::optional<EventQuestLine> line = book->Line(quest_model.namecode);
    if (!line) return;
    // The stored model may be stale after a claim or a new score, so it is replaced from progress
    // before anything is drawn.
    quest_model = book->Fresh(*line);
    is_claimed = quest_model.is_claimed;
    const int goal = quest_model.goal;
    txtQuestDesc->SetText(
        StringUtils::Replace(book->Describe(line->variable, goal), "{0}", LocaleFormat::Grouped(goal)));
    // A quest skipped for an advert is claimed with its goal unmet, so a claimed one is drawn
    // full: 2 of 5 reads "5/5".
    ShowProgress(*imgProgressBar, is_claimed ? goal : quest_model.point, goal);
    txtResetPrice->SetText(std::to_string(reset_price));
    txtReset->SetText(book->ResetLabel());
    ShowIcon(*itemReward, line->rewards);

    if (is_claimed) {
        ShowBtnClaim(false);
        return ShowBtnCheck();
    }
    // Complete is tested before go-to, so a finished quest offers its reward rather than the way
    // there. An unfinished one with no way there shows a disabled claim button.
    is_complete = quest_model.point >= goal;
    if (is_complete) return ShowBtnClaim(true);
    if (EventQuestGoTo::HasWayThere(quest_model.quest_type)) return ShowBtnGoTo();
    ShowBtnClaim(false);
}

void EventDailyQuestItem::ShowBtnClaim(bool active) {
    btnDoneCheck->SetActive(false);
    m_BtnClaim->SetActive(true);
    btnClaim->SetInteractable(active);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(active));
    icon_notice->SetActive(active);
    btnGoTo->SetActive(false);
}

void EventDailyQuestItem::ShowBtnCheck() {
    icon_notice->SetActive(false);
    btnDoneCheck->SetActive(true);
    m_BtnClaim->SetActive(false);
    btnGoTo->SetActive(false);
}

void EventDailyQuestItem::ShowBtnGoTo() {
    icon_notice->SetActive(false);
    btnDoneCheck->SetActive(false);
    m_BtnClaim->SetActive(false);
    btnClaim->SetInteractable(false);
    btnGoTo->SetActive(true);
}

void EventDailyQuestItem::ShowBtnReset(bool canReset) {
    imgReset->SetGrey(!canReset);
}

void EventDailyQuestItem::ShowBtnResetOrAd(bool showAd) {
    // A claimed quest is done for the day: nothing is left to skip.
    btnSkipAds->SetActive(showAd && !is_claimed);
    btnReset->SetActive(!showAd);
}

void EventDailyQuestItem::ClickClaim() {
    if (quest_model.point >= quest_model.goal) CallIfSet(onClickClaim, quest_model);
}

void EventDailyQuestItem::ClickClaimAd() {
    CallIfSet(onClickClaimAd, quest_model);
}

void EventDailyQuestItem::OnClickGoTo() {
    CallIfSet(onClickGoto, quest_model.quest_type);
}

void EventDailyQuestItem::OnClickReset() {
    CallIfSet(onClickReset, quest_model.namecode, index, reset_price);
}

void EventSpecialQuestItem::SetQuest(EventDailyQuestPanel& panel, const std::string& id) {
    quest_panel = panel;
    questId = id;
    UpdateUI();
}

int EventSpecialQuestItem::GetCurrentPoint() const {
    if (!quest_panel || !quest_panel->Book()) return 0;
    const EventProgress& progress = quest_panel->Book()->Progress();
    int claimed = 0;
    // Reads each row's current quest, so after a swap the newcomer counts and the quest it
    // replaced does not.
    for (const auto* items : {&quest_panel->EasyItems(), &quest_panel->HardItems()})
        for (const Ref<EventDailyQuestItem>& item : *items)
            if (progress.IsDailyQuestClaimed(item->quest_model.namecode)) ++claimed;
    return claimed;
}

void EventSpecialQuestItem::UpdateUI() {
    EventDailyQuestBook* book = quest_panel ? quest_panel->Book() : nullptr;
    if (!book) return;
    const std::optional<EventQuestLine> line = book->Line(questId);
    if (!line) return;
    // The goal is the number of rows on the panel, not the table's value: three easy and two hard
    // rows give 5.
    next_goal = static_cast<int>(quest_panel->EasyItems().size() + quest_panel->HardItems().size());
    quest_current_point = GetCurrentPoint();
    txtQuestDesc->SetText(
        StringUtils::Replace(book->Describe(line->variable, next_goal), "{0}", LocaleFormat::Grouped(next_goal)));
    ShowProgress(*imgProgressBar, quest_current_point, next_goal);
    ShowIcon(*itemReward, line->rewards);
    is_claimed = book->Progress().is_claimed_special_achievement;
    if (is_claimed) {
        icon_notice->SetActive(false);
        m_BtnClaim->SetActive(false);
        btnDoneCheck->SetActive(true);
        return;
    }
    // With no rows, 0 >= 0 would count as complete; the first test keeps the reward closed.
    is_complete = next_goal > 0 && quest_current_point >= next_goal;
    btnDoneCheck->SetActive(false);
    m_BtnClaim->SetActive(true);
    btnClaim->SetInteractable(is_complete);
    imgClaim->SetSprite(GameUtils::LoadButtonGreen(is_complete));
    icon_notice->SetActive(is_complete);
}

void EventSpecialQuestItem::ClickClaim() {
    if (is_complete) CallIfSet(onClickClaim, questId);
}
