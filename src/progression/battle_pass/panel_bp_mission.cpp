/*
 * Fills the two mission lists and pays out a mission when its row is tapped. LoadMissions sends
 * each list through LoadMissionType, which keeps its rows in existingItems under the list's type
 * and has SetTask draw a mission on each. A tap goes from the row through ClickClaimAction to the
 * panel, whose Claim books it with OfflineLogic and then redraws the mission's list. The rows hold
 * no progress of their own: what they show is read again on each SetTask, so a change in the saved
 * state appears only after a reload.
 */
#include "progression/battle_pass/panel_bp_mission.h"

#include "analytics/log/progression_log.h"
#include "data/battle_pass/battle_pass.h"
#include "data/battle_pass/battle_pass_utils.h"
#include "data/quests/achievement_marks.h"
#include "data/quests/achievements.h"
#include "data/save/progress.h"
#include "engine/scene/message_bus.h"
#include "engine/time/wall_clock.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/events/game_event.h"
#include "foundation/kit/theme.h"
#include "foundation/loaders/templates.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/string_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "rewards/claim/claim_tail.h"
#include "rules/claims/pass_claims.h"

void BPToken::SetToken(int token) {
    txtCount->SetText(std::to_string(token));
}

// Draws the whole row from the saved state and sets _canClaim, the one flag ClickClaim goes by.
// Rows are reused for other missions, so both branches set the same nodes instead of relying on
// how the row looked before.
void BPTaskItem::SetTask(Shared<DBBattlePassTask> task) {
    _battlePassTask = std::move(task);
    const std::string& action = _battlePassTask->action;
    txtDesc->SetText(LanguageUtils::GetLocalizeShort(StringUtils::ToLower(action)));
    const bool claimed = AchievementUtils::GetAchievementComplete(action);
    const bool open = BattlePassUtils::CanUnlockTask(*_battlePassTask);
    const int points = BattlePassUtils::GetTokenCount(*_battlePassTask);
    bpToken->SetToken(points);
    bpTokenCollect->SetToken(points);
    lockIcon->SetActive(!open);
    const bool success = AchievementUtils::CheckAchievementSuccess(action);
    if (claimed) {
        _canClaim = false;
        txtCollected->GetNode().SetActive(true);
        icon_claimed->SetActive(true);
        layoutClickClaim->SetActive(false);
        fillBar->GetNode().SetActive(false);
        noti->SetActive(false);
        imgBg->SetColor(kit::palette::kMuted);
    } else {
        icon_claimed->SetActive(false);
        txtCollected->GetNode().SetActive(false);
        fillBar->GetNode().SetActive(true);
        // A mission can be fulfilled while its lock is still on; it pays only when both hold.
        _canClaim = open && success;
        noti->SetActive(_canClaim);
        layoutClickClaim->SetActive(_canClaim);
        imgBg->SetColor(Color::White());
    }
    const auto goal = DBHelper::GetAchievement(action);
    // The claim state is already drawn here, so a mission with no achievement row loses only the
    // update of its bar.
    if (!goal) return;
    const int value = AchievementUtils::GetAchivementValue(*goal);
    if (goal->rtype == 0 || goal->rtype == 1) {
        // The bar's fill is capped at the goal but the text is not: a value of 7 against a goal of
        // 5 gives a full bar labelled 7/5.
        fillBar->SetValue(std::min(value, goal->value), goal->value, fmt::format("{}/{}", value, goal->value));
    } else if (goal->rtype == 2) {
        fillBar->SetValue(success ? 1 : 0, 1, success ? "1/1" : "0/1");
    }
}

void BPTaskItem::ClickClaim() {
    if (!_canClaim) return;
    // "Login" is marked complete by the tap itself, before the panel is told, and the row then
    // redraws itself from that mark.
    if (_battlePassTask->action == "Login") {
        AchievementUtils::SetAchievementComplete("Login");
        CallIfSet(ClickClaimAction, _battlePassTask);
        SetTask(_battlePassTask);
        return;
    }
    CallIfSet(ClickClaimAction, _battlePassTask);
}

void PanelBPMission::LoadMissions(int season) {
    currentSeason = season;
    LoadMissionType(season, "daily", *listDailyMission);
    LoadMissionType(season, "season", *listSeasonMission);
    UpdateTaskSeason();
}

void PanelBPMission::LoadMissionType(int season, const std::string& type, Node& holder) {
    std::vector<Ref<BPTaskItem>>& rows = existingItems[type];
    std::erase_if(rows, [](const Ref<BPTaskItem>& row) { return !row; });
    // With no rows kept for this type, whatever already stands in the holder is cleared, so the
    // new rows are alone in it.
    if (rows.empty()) holder.DestroyChildren();
    const Prefab<BPTaskItem> prefab = GameUtils::LoadPrefabUI("BPTaskItem", BPTaskItem::kTemplate).As<BPTaskItem>();
    const auto tasks = DBHelper::GetListBPTask(season, type);
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (i >= rows.size()) rows.emplace_back(prefab.Instantiate({.parent = &holder}));
        BPTaskItem& row = *rows[i];
        row.GetNode().SetActive(true);
        row.GetNode().SetName("BPTask_" + tasks[i]->action);
        row.SetTask(tasks[i]);
        row.ClickClaimAction = Bind(this, &PanelBPMission::ClickClaim);
    }
    // Spare rows are hidden, not destroyed: after five missions, a list of three hides rows 3 and
    // 4, and a longer list later switches them on again.
    for (size_t i = tasks.size(); i < rows.size(); ++i) rows[i]->GetNode().SetActive(false);
}

void PanelBPMission::UpdateTaskSeason() {
    const auto season = DBHelper::GetBPSeason(DBHelper::Progress().bp_season);
    if (!season) return;
    const TimeSpan elapsed = WallClock::UtcNow() - season->start_date;
    for (const auto& task : DBHelper::GetListBPTask(currentSeason, "season")) {
        // Stops at the first mission in list order that is still locked, which is the next to open
        // as long as the list is sorted by dul.
        if (task->dul <= elapsed.TotalDays()) continue;
        // dul counts days from the season's start: with dul 3 and 2.5 days gone, 4320 - 3600
        // leaves 720 minutes.
        const auto minutes = static_cast<int>(task->dul * 1440.0 - elapsed.TotalMinutes());
        txtTimeSeason->GetNode().SetActive(true);
        txtTimeSeason->SetText(LanguageUtils::GetLocalizeString("season_task_unlock", "New task unlock in:") + " " +
                               MyUtils::FormatTimeDayOrHour(minutes));
        return;
    }
    txtTimeSeason->GetNode().SetActive(false);
}

void PanelBPMission::ClickClaim(Shared<DBBattlePassTask> task) {
    Claim(std::move(task));
}

Task<> PanelBPMission::Claim(Shared<DBBattlePassTask> task) {
    const ClaimBPTaskResponse response = OfflineLogic::ClaimBPTask(*task);
    if (response.success != 1) co_return;
    // Redrawn before the reveal, so the row no longer offers the claim while the reward is being
    // shown. A type other than "season" goes to the daily list.
    LoadMissionType(currentSeason, task->type == "season" ? "season" : "daily",
                    task->type == "season" ? *listSeasonMission : *listDailyMission);
    MessageBus::Post(GameConstants::GameEvent::UPDATE_BP_TOKEN);
    co_await ClaimTail::Finish(response.data, {});
    TKGameLog::LogClaimBPTask(*task);
    // This may draw new daily missions, which is why the list is loaded a second time below.
    BattlePassUtils::CheckAndRestDailyTask();
    MessageBus::Post(GameConstants::GameEvent::UPDATE_BP_TOKEN);
    MessageBus::Post(GameConstants::GameEvent::BP_UPDATE_NOTI);
    LoadMissionType(currentSeason, task->type == "season" ? "season" : "daily",
                    task->type == "season" ? *listSeasonMission : *listDailyMission);
}
