/*
 * Builds the rows of today's quests, keeps them in step with the saved progress and carries out
 * claims, advert skips and ruby swaps. SetBook() comes before Show(), which rebuilds the rows when
 * the book is new or the save lists other quests, then redraws and starts the countdown. Row
 * buttons come back here as callbacks; the claim and swap handlers look the quest up again in the
 * book before they change progress, then redraw and tell the book. The spare quests in
 * next_quest_easy and next_quest_hard are chosen ahead, because their presence also decides
 * whether the swap button looks usable.
 */
#include "events/shared/event_daily_quest_panel.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "data/rewards/item_reward_data_config.h"
#include "data/save/currency.h"
#include "data/save/game_data.h"
#include "engine/ui/ui_label.h"
#include "events/shared/event_daily_quest_item.h"
#include "events/shared/event_quest_go_to.h"
#include "foundation/loaders/templates.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "rewards/claim/claim_tail.h"

namespace {

constexpr char kTimer[] = "DailyQuestTimer";

int Rubies() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? static_cast<int>(gameData->ruby) : 0;
}

}  // namespace

void EventDailyQuestPanel::SetBook(std::unique_ptr<EventDailyQuestBook> book) {
    m_Book = std::move(book);
    // Forces a rebuild on the next Show(), since the existing rows still hold the previous book's
    // quests.
    first_load = true;
}

void EventDailyQuestPanel::Show() {
    GetNode().SetActive(true);
    if (first_load || !HoldsTodaysQuests()) {
        InitQuest();
        first_load = false;
    }
    UpdateUI();
    CheckTimeDailyQuest();
}

void EventDailyQuestPanel::OnDisable() {
    CancelInvoke(kTimer);
}

bool EventDailyQuestPanel::HoldsTodaysQuests() const {
    if (!m_Book) return true;
    EventProgress& progress = m_Book->Progress();
    const auto same = [](const std::vector<Ref<EventDailyQuestItem>>& items, const std::vector<std::string>& shown) {
        // A swap appends the newcomer to the list and leaves it in the old quest's row: the order may differ.
        if (items.size() != shown.size() || shown.empty()) return false;
        // Sizes already match, so with distinct ids it is enough to find each row's quest in the
        // saved list. Rows d, b, c match a saved b, c, d, the state left by swapping a for d.
        return std::ranges::all_of(items, [&](const Ref<EventDailyQuestItem>& item) {
            return item && std::ranges::find(shown, item->quest_model.namecode) != shown.end();
        });
    };
    return same(list_quest_easy, progress.list_showed_easy_quest) &&
           same(list_quest_hard, progress.list_showed_hard_quest);
}

// The nodes are destroyed as well as the references dropped, or a rebuild would leave the old rows
// under the holders.
void EventDailyQuestPanel::ClearQuest() {
    for (auto* items : {&list_quest_easy, &list_quest_hard}) {
        for (const Ref<EventDailyQuestItem>& item : *items)
            if (item) item->GetNode().Destroy();
        items->clear();
    }
}

void EventDailyQuestPanel::FillList(std::string_view difficulty, Node& holder,
                                    std::vector<Ref<EventDailyQuestItem>>& items) {
    const Prefab<EventDailyQuestItem> prefab =
        GameUtils::LoadPrefabUI("EventDailyQuestItem", EventDailyQuestItem::kTemplate).As<EventDailyQuestItem>();
    const std::vector<EventDailyQuestModel> models = m_Book->Today(difficulty);
    for (int i = 0; i < std::ssize(models); ++i) {
        EventDailyQuestItem& item = prefab.Instantiate({.parent = &holder});
        item.GetNode().SetName("EventDailyQuest_" + models[i].namecode);
        // The position comes back with a swap request, where it picks the row to reuse.
        item.index = i;
        item.reset_price = m_Book->ResetPrice(difficulty);
        item.onClickClaim = Bind(this, &EventDailyQuestPanel::OnClaimQuest);
        if (difficulty == "easy") item.onClickClaimAd = Bind(this, &EventDailyQuestPanel::OnClaimAdQuest);
        item.onClickGoto = Bind(this, &EventDailyQuestPanel::OnClickGoto);
        item.onClickReset = Bind(this, &EventDailyQuestPanel::OnClickResetQuest);
        // Comes after the price and callbacks are set, because SetQuest() redraws at once and
        // prints reset_price; set later, the row would show the default 0.
        item.SetQuest(*this, models[i]);
        items.emplace_back(item);
    }
}

void EventDailyQuestPanel::InitQuest() {
    // Clearing comes first, so an event that is no longer running leaves a panel without rows
    // rather than with old ones.
    ClearQuest();
    if (!m_Book || !m_Book->IsRunning()) return;
    FillList("easy", *easyQuestContain, list_quest_easy);
    FillList("hard", *hardQuestContain, list_quest_hard);
    const std::vector<EventQuestLine> special = m_Book->Lines("special");
    specialAchievementContain->SetActive(!special.empty());
    if (special.empty()) return;  // Without the special reward no swap is offered either.
    special_achievement->onClickClaim = Bind(this, &EventDailyQuestPanel::OnClaimSpecialQuest);
    // Set after both lists are filled, since its goal and score are counted from them.
    special_achievement->SetQuest(*this, special.front().questId);
    // Spares are asked for after FillList(), whose Today() call may have just drawn the quests
    // that a spare must differ from.
    next_quest_easy = m_Book->Spare("easy");
    next_quest_hard = m_Book->Spare("hard");
    UpdateResetButtons();
}

void EventDailyQuestPanel::UpdateResetButtons() {
    const bool skipByAd = m_Book->EasySkipByAd();
    for (const Ref<EventDailyQuestItem>& item : list_quest_easy) {
        item->ShowBtnReset(Rubies() >= item->reset_price && next_quest_easy);
        item->ShowBtnResetOrAd(skipByAd);
    }
    for (const Ref<EventDailyQuestItem>& item : list_quest_hard) {
        item->ShowBtnReset(Rubies() >= item->reset_price && next_quest_hard);
        item->ShowBtnResetOrAd(false);
    }
    // Must follow the loops above, as ShowBtnResetOrAd() switches btnReset back on for rows
    // without an advert skip.
    const bool offered = !m_Book->Lines("special").empty();
    for (const auto* items : {&list_quest_easy, &list_quest_hard})
        for (const Ref<EventDailyQuestItem>& item : *items)
            if (!offered) item->btnReset->SetActive(false);
}

void EventDailyQuestPanel::UpdateUI() {
    if (!m_Book) return;
    txtEasyTitle->SetText(m_Book->Title("QuestEasy"));
    txtHardTitle->SetText(m_Book->Title("QuestHard"));
    txtSpecialAchievementTitle->SetText(m_Book->Title("SpecialAchievement"));
    for (const auto* items : {&list_quest_easy, &list_quest_hard})
        for (const Ref<EventDailyQuestItem>& item : *items) item->UpdateUI();
    // Runs after the rows' own redraw, because the advert button depends on the is_claimed that
    // each row has just reloaded.
    UpdateResetButtons();
    if (specialAchievementContain->IsActiveSelf()) special_achievement->UpdateUI();
}

void EventDailyQuestPanel::CheckTimeDailyQuest() {
    // One countdown for both labels, however often the panel is shown.
    CancelInvoke(kTimer);
    // Repeats once a second. A tick only rewrites the labels; a new day's rows come with the next
    // Show().
    InvokeRepeating(kTimer, 0, 1, [this] {
        const int seconds = std::max(0, static_cast<int>(GameUtils::GetTimeRemainIndayInSeconds()));
        const std::string text = LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
                                 MyUtils::FormatTimeSecondsSimple(seconds);
        txtEasyTimer->SetText(text);
        txtHardTimer->SetText(text);
    });
}

// True for empty lists too; the special row then stays incomplete, so its button asks for nothing.
bool EventDailyQuestPanel::AllClaimed() const {
    for (const auto* items : {&list_quest_easy, &list_quest_hard})
        for (const Ref<EventDailyQuestItem>& item : *items)
            if (!m_Book->Progress().IsDailyQuestClaimed(item->quest_model.namecode)) return false;
    return true;
}

void EventDailyQuestPanel::OnClaimQuest(EventDailyQuestModel model) {
    Claim(std::move(model), false);
}

void EventDailyQuestPanel::OnClaimAdQuest(EventDailyQuestModel model) {
    Claim(std::move(model), true);
}

// Both parameters are taken by value because the coroutine can outlive the click that started it,
// across the advert and the claim. An advert that does not report success ends it before anything
// is logged or paid.
Task<> EventDailyQuestPanel::Claim(EventDailyQuestModel model, bool byAd) {
    if (!m_Book) co_return;
    if (byAd && !co_await TKAdUtils::ShowRewardedVideoAsync(m_Book->SkipPlacement())) co_return;
    // Asked again after the advert: the day or the window may have ended meanwhile.
    const std::optional<EventQuestLine> line = m_Book->Line(model.namecode);
    if (!m_Book->IsRunning() || !line) co_return;
    const EventDailyQuestModel fresh = m_Book->Fresh(*line);
    // An advert waives the score but not the claimed check: 2 of 5 points passes with byAd and
    // stops without it.
    if (fresh.is_claimed || (!byAd && fresh.point < fresh.goal)) co_return;
    EventProgress& progress = m_Book->Progress();
    m_Book->LogClaim(fresh);
    co_await ClaimTail::Claim({.location = m_Book->ClaimLocation(line->difficult),
                               .customData = {{"quest_id", line->questId}, {"item_id", line->questId}},
                               .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(line->rewards),
                               .mark = [&] {
                                   // Saves the score read before the claim; for a login quest this
                                   // is at least 1 even if nothing had been recorded.
                                   progress.SetDailyQuest(line->questId, fresh.point);
                                   progress.ClaimDailyQuest(line->questId);
                                   UpdateUI();
                                   m_Book->Changed();
                               }});
}

void EventDailyQuestPanel::OnClaimSpecialQuest(std::string questId) {
    ClaimSpecial(std::move(questId));
}

Task<> EventDailyQuestPanel::ClaimSpecial(std::string questId) {
    // The whole set is checked against the save here, not through the row's is_complete, which
    // dates from its last redraw.
    if (!m_Book || !m_Book->IsRunning() || !AllClaimed()) co_return;
    const std::optional<EventQuestLine> line = m_Book->Line(questId);
    EventProgress& progress = m_Book->Progress();
    if (!line || progress.is_claimed_special_achievement) co_return;
    m_Book->LogSpecial(*line);
    co_await ClaimTail::Claim({.location = m_Book->ClaimLocation(line->difficult),
                               .customData = {{"quest_id", line->questId}, {"item_id", line->questId}},
                               .bundle = ItemRewardDataConfig::ConvertListRewardConfigToOfferData(line->rewards),
                               .mark = [&] {
                                   progress.is_claimed_special_achievement = true;
                                   UpdateUI();
                                   m_Book->Changed();
                               }});
}

void EventDailyQuestPanel::OnClickGoto(EventDailyQuestType type) {
    if (m_Book) m_Book->GoTo(type);
}

void EventDailyQuestPanel::OnClickResetQuest(std::string questId, int index, int price) {
    if (!m_Book || !m_Book->IsRunning()) return;
    const std::optional<EventQuestLine> line = m_Book->Line(questId);
    if (!line) return;
    const auto gameData = DBHelper::GetGameData();
    // A price of 50 with 35 rubies in hand asks the top-up for 15, and nothing is swapped on this
    // path.
    if (Rubies() < price) {
        TopUp::BuyRuby(price - Rubies(), false, {});
        return;
    }
    const bool easy = line->difficult == "easy";
    // References, so the assignment further down refreshes the panel's own spare and not a copy.
    std::optional<EventDailyQuestModel>& next = easy ? next_quest_easy : next_quest_hard;
    std::vector<Ref<EventDailyQuestItem>>& items = easy ? list_quest_easy : list_quest_hard;
    EventProgress& progress = m_Book->Progress();
    if ((easy || line->difficult == "hard") && next && index >= 0 && index < std::ssize(items)) {
        std::vector<std::string>& shown = *progress.ShownQuests(line->difficult);
        // The newcomer's entry marks it as drawn today; the old quest keeps its own, so it cannot come back.
        progress.SetDailyQuest(next->namecode, next->point);
        std::erase(shown, questId);
        shown.push_back(next->namecode);
        items[index]->GetNode().SetName("EventDailyQuest_" + next->namecode);
        items[index]->SetQuest(*this, *next);
        // Only after SetQuest() has copied the old spare, and after that spare was entered in
        // progress, or the same quest could be picked again.
        next = m_Book->Spare(line->difficult);
        // Charged only in this branch, so a request with no spare left costs nothing and ends in
        // the toast below.
        DBHelper::DecreaseRuby(*gameData, price, m_Book->ResetLocation(),
                               {{"quest_id", questId},
                                {"item_id", questId},
                                {"quest_type", line->variable},
                                {"difficult", line->difficult},
                                {"price", std::to_string(price)}});
        UpdateUI();
        HeaderBar::Redraw();
    } else if (easy || line->difficult == "hard") {
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeString("daily_quest_reset_limited", "Reach limited reset time",
                                             LanguageCategory::SeasonEvent),
            2);
    }
    DBHelper::SaveGameData(gameData);
    m_Book->Changed();
}
