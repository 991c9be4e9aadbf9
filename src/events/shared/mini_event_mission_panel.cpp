/*
 * Runs a mini event's daily quest tab: it builds a row for each shown quest, keeps them current
 * and carries out their claims and swaps. Showing the panel loads counts and prices, rebuilds the
 * rows if they are out of date, redraws and starts the clock. Taps come back from the rows through
 * callbacks, go to MiniEventClaims, and on success end in UpdateUI and a header refresh. The rows'
 * own is_claimed flags are what the special reward is counted from.
 */
#include "events/shared/mini_event_mission_panel.h"

#include <algorithm>

#include "data/config/config_values.h"
#include "data/mini_event/mini_events.h"
#include "data/save/progress.h"
#include "engine/ui/ui_label.h"
#include "events/mini/mini_event_claims.h"
#include "events/mini/mini_event_utils.h"
#include "events/shared/mini_event_daily_quest_item.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "home/header/ui_header.h"
#include "home/topup/popup_buy_ruby.h"
#include "rewards/claim/claim_tail.h"

namespace {

constexpr char kTimer[] = "CheckTimeDailyQuest";

std::string SeasonText(std::string_view key, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, EnumName(LanguageCategory::SeasonEvent));
}

}  // namespace

// LoadData comes before InitQuest, which needs its counts and prices. The direct clock call fills
// the timers at once, as the repeating one first fires after a second.
void MiniEventMissionPanel::OnEnable() {
    if (first_load) LoadData();
    // A day or a window that changed since the rows were built shows its own quests.
    if (first_load || !RowsAreToday()) {
        InitQuest();
        first_load = false;
    }
    UpdateUI();
    CheckTimeDailyQuest();
    InvokeRepeating(kTimer, 1, 1, [this] { CheckTimeDailyQuest(); });
}

// Ends the clock with the showing; OnEnable starts it again, so repeated showings do not pile up
// timers.
void MiniEventMissionPanel::OnDisable() {
    CancelInvoke(kTimer);
}

void MiniEventMissionPanel::LoadData() {
    show_quest_easy_count = MiniEventClaims::ShownQuestCount("easy");
    show_quest_hard_count = MiniEventClaims::ShownQuestCount("hard");
    reset_easy_quest_price = DBHelper::GetConfigInt("mini_event_daily_quest_reset_price_easy", 30);
    reset_hard_quest_price = DBHelper::GetConfigInt("mini_event_daily_quest_reset_price_hard", 50);
}

// Compares ids without regard to order: rows a, b match a saved b, a, but not a, c or a, b, c.
// With no saved progress, only a panel without rows counts as current.
bool MiniEventMissionPanel::RowsAreToday() const {
    const Shared<MiniEventData> progress = DBHelper::GetMiniEventData(MiniEventUtils::GetMiniEventNameCode(type));
    if (!progress) return list_quest_easy.empty() && list_quest_hard.empty();
    const auto holds = [](const std::vector<Ref<MiniEventDailyQuestItem>>& rows, const std::vector<std::string>& ids) {
        if (rows.size() != ids.size()) return false;
        for (const Ref<MiniEventDailyQuestItem>& row : rows)
            if (std::ranges::find(ids, row->quest_model.namecode) == ids.end()) return false;
        return true;
    };
    return holds(list_quest_easy, progress->list_showed_easy_quest) &&
           holds(list_quest_hard, progress->list_showed_hard_quest);
}

void MiniEventMissionPanel::ClearQuest() {
    for (Node* container : {easyQuestContain.Get(), hardQuestContain.Get()}) {
        // Child 0 of each container is kept. Counting down keeps the indices still to visit valid
        // as children go.
        for (int i = container->ChildCount() - 1; i >= 1; --i) container->Child(i).Destroy();
    }
    list_quest_easy.clear();
    list_quest_hard.clear();
}

void MiniEventMissionPanel::InitQuest() {
    ClearQuest();
    const std::string eventName = MiniEventUtils::GetMiniEventNameCode(type);
    const Prefab<MiniEventDailyQuestItem> prefab =
        GameUtils::LoadPrefabUI("MiniEventDailyQuestItem", MiniEventDailyQuestItem::kTemplate)
            .As<MiniEventDailyQuestItem>();
    // Serves both lists. The index starts from 0 in each, so it is a position within the row's own
    // list, which is how OnClickResetQuest uses it.
    const auto fill = [&](std::string_view difficulty, int count, int price, Node& container,
                          std::vector<Ref<MiniEventDailyQuestItem>>& rows) {
        int index = 0;
        for (const MiniEventDailyQuestModel& model :
             DBHelper::GetListMiniEventDailyQuestModel(eventName, difficulty, count)) {
            MiniEventDailyQuestItem& row = prefab.Instantiate({.parent = &container});
            row.index = index++;
            row.reset_price = price;
            row.onClickClaim = Bind(this, [this](const MiniEventDailyQuestModel& quest) { OnClaimQuest(quest); });
            row.onClickGoto = onClickGoto;
            row.onClickReset = Bind(
                this, [this](const std::string& questId, int at, int cost) { OnClickResetQuest(questId, at, cost); });
            // Comes after the price and the callbacks because SetQuest draws at once, the price
            // included.
            row.SetQuest(eventName, model);
            rows.emplace_back(row);
        }
    };
    fill("easy", show_quest_easy_count, reset_easy_quest_price, *easyQuestContain, list_quest_easy);
    fill("hard", show_quest_hard_count, reset_hard_quest_price, *hardQuestContain, list_quest_hard);
    // The quest each difficulty would swap in next; without one, that list's swap buttons look
    // inactive.
    next_quest_easy = DBHelper::GetInactiveMiniEventDailyQuestModel(eventName, "easy");
    next_quest_hard = DBHelper::GetInactiveMiniEventDailyQuestModel(eventName, "hard");
    const auto special = DBHelper::GetListDBMiniEventDailyQuestByDifficult(eventName, "special");
    specialAchievementContain->SetActive(!special.empty());
    if (!special.empty()) {
        // Must precede SetQuest, which takes its goal and progress from the panel. Both lists are
        // filled by now, so the claims it counts are complete.
        special_achievement->quest_panel = *this;
        special_achievement->onClickClaim = Bind(this, [this] { OnClaimSpecialQuest(); });
        special_achievement->SetQuest(special.front());
    }
}

void MiniEventMissionPanel::UpdateUI() {
    txtEasyTitle->SetText(SeasonText("season_event_daily_quest_title_QuestEasy", "QuestEasy"));
    txtHardTitle->SetText(SeasonText("season_event_daily_quest_title_QuestHard", "QuestHard"));
    txtSpecialAchievementTitle->SetText(
        SeasonText("season_event_daily_quest_title_SpecialAchievement", "Daily Special Achievement"));
    const int64_t rubies = DBHelper::GetGameData()->ruby;
    for (const Ref<MiniEventDailyQuestItem>& row : list_quest_easy) {
        row->UpdateUI();
        // A swap needs both the rubies and a replacement. With 40 rubies and prices of 30 and 50,
        // easy swaps can light up and hard ones cannot.
        row->ShowBtnReset(rubies >= reset_easy_quest_price && next_quest_easy);
    }
    for (const Ref<MiniEventDailyQuestItem>& row : list_quest_hard) {
        row->UpdateUI();
        row->ShowBtnReset(rubies >= reset_hard_quest_price && next_quest_hard);
    }
    // Follows the rows because it counts the is_claimed flags they have just refreshed. InitQuest
    // hides the container when the event has no special quest.
    if (special_achievement && specialAchievementContain->IsActiveSelf()) special_achievement->UpdateUI();
}

void MiniEventMissionPanel::CheckTimeDailyQuest() {
    // Held at zero, so the turn of the day cannot show a negative time.
    const int seconds = std::max(0, static_cast<int>(GameUtils::GetTimeRemainIndayInSeconds()));
    const std::string text = LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
                             MyUtils::FormatTimeSecondsSimple(seconds);
    txtEasyTimer->SetText(text);
    txtHardTimer->SetText(text);
}

int MiniEventMissionPanel::ClaimedShown() const {
    // Each flag adds 0 or 1: two claimed easy rows and one claimed hard row make 3. The flags are
    // as fresh as each row's last UpdateUI.
    int claimed = 0;
    for (const auto* rows : {&list_quest_easy, &list_quest_hard})
        for (const Ref<MiniEventDailyQuestItem>& row : *rows) claimed += row->is_claimed;
    return claimed;
}

void MiniEventMissionPanel::OnClaimQuest(const MiniEventDailyQuestModel& model) {
    Claim(model);
}

// The model is taken by value so that the coroutine keeps its own copy; a reference into a row
// could dangle if the rows were rebuilt while it waits.
Task<> MiniEventMissionPanel::Claim(MiniEventDailyQuestModel model) {
    const BaseRewardResponse response = MiniEventClaims::ClaimQuest(type, model.namecode);
    if (response.success < 1) co_return;
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    // Redrawn before the reward tail is awaited, so the row already shows its new state while the
    // tail runs.
    UpdateUI();
    co_await ClaimTail::Finish(response.data, {});
}

void MiniEventMissionPanel::OnClaimSpecialQuest() {
    ClaimSpecial();
}

Task<> MiniEventMissionPanel::ClaimSpecial() {
    // The claimed count is taken from the rows at this moment and handed over with the claim.
    const BaseRewardResponse response = MiniEventClaims::ClaimSpecial(type, ClaimedShown());
    if (response.success < 1) co_return;
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
    UpdateUI();
    co_await ClaimTail::Finish(response.data, {});
}

void MiniEventMissionPanel::OnClickResetQuest(const std::string& questId, int index, int price) {
    const std::string eventName = MiniEventUtils::GetMiniEventNameCode(type);
    const Shared<DBMiniEventDailyQuest> row = DBHelper::GetDBMiniEventDailyQuestByNamecode(eventName, questId);
    if (!row) return;
    // The tap brings an id, a position and a price but no difficulty, so that comes from the
    // quest's config row.
    const bool easy = row->difficult == "easy";
    // A reference to the panel's own slot and not a copy, so that the refill below is kept for the
    // next swap.
    std::optional<MiniEventDailyQuestModel>& next = easy ? next_quest_easy : next_quest_hard;
    const MiniEventClaims::Reset reset = MiniEventClaims::ResetQuest(type, questId, price, next);
    using Answer = MiniEventClaims::Reset::Answer;
    if (reset.answer == Answer::NeedRubies) return PopupBuyRuby::Show(reset.missingRubies, false, {});
    if (reset.answer == Answer::NoReplacement) {
        return Toast::getInstance().showToast(SeasonText("daily_quest_reset_limited", "Reach limited reset time"), 2);
    }
    // Any other refusal ends without a message and leaves the row as it was.
    if (reset.answer != Answer::Replaced) return;
    std::vector<Ref<MiniEventDailyQuestItem>>& rows = easy ? list_quest_easy : list_quest_hard;
    // `questId` may refer to this row's own namecode, which SetQuest overwrites, so read `row` and
    // not `questId` from here on. The range check skips an index that does not fit the list.
    if (index >= 0 && index < std::ssize(rows)) rows[index]->SetQuest(eventName, reset.model);
    // The old replacement is now on show. The next one is fetched before UpdateUI, which colours
    // the swap buttons by it and by the rubies left.
    next = DBHelper::GetInactiveMiniEventDailyQuestModel(eventName, row->difficult);
    UpdateUI();
    if (UIHeader* header = UIHeader::instance()) header->UpdateUI();
}
