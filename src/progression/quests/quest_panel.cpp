/*
 * Draws one quest tab from its QuestKind and turns taps into claims. UpdateUI is the entry point
 * for a redraw: it refreshes the token bar, builds the rows the first time or refills them later,
 * then puts them in display order. `kind` must be set before that. A successful claim comes back
 * through UpdateUI before its reward is revealed, so the panel already shows the new state. The
 * countdown runs apart from this, on a repeating call that lives while the panel is enabled.
 */
#include "progression/quests/quest_panel.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "data/enums/game_feature.h"
#include "engine/ui/ui_label.h"
#include "foundation/loaders/templates.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/time_utils.h"
#include "foundation/widgets/fill_bar.h"
#include "progression/quests/popup_daily_quest.h"
#include "progression/quests/quest_chest.h"
#include "progression/quests/quest_item.h"
#include "progression/quests/quest_kind.h"
#include "rewards/claim/claim_tail.h"

namespace {

// The bar of token chests runs to this total.
constexpr int kTokenBarTotal = 100;

}  // namespace

void QuestPanel::OnEnable() {
    if (!kind || !kind->secondsLeft) return;
    // The direct call fills the label at once, without waiting for the first repeat. OnDisable
    // cancels by the same name, so the two strings must stay equal.
    CheckTimeQuest();
    InvokeRepeating("CheckTimeQuest", 1, 1, [this] { CheckTimeQuest(); });
}

void QuestPanel::OnDisable() {
    CancelInvoke("CheckTimeQuest");
}

void QuestPanel::UpdateUI() {
    LoadProgress();
    if (!m_Loaded) {
        LoadQuestFirstTime();
    } else {
        UpdateListQuest();
    }
    // Sorting follows either branch, because a claim can change the group that a row belongs to.
    SortListQuest();
    if (popupDaily) popupDaily->CheckTabNoti(*kind);
}

void QuestPanel::LoadProgress() {
    m_TokenBar->SetActive(kind->HasChests());
    if (!kind->HasChests()) return;
    const int tokens = kind->tokens();
    txtToken->SetText(std::to_string(tokens));
    // The label shows the full total while the bar stops at its end: 130 tokens read "130" over a
    // bar at 100 of 100.
    tokenBar->SetValue(std::min(tokens, kTokenBarTotal), kTokenBarTotal, "");
    const auto rows = kind->chests();
    // The widgets are fixed in number and the rows come from data. With three rows, the first
    // three chests are shown and the others hidden.
    for (size_t i = 0; i < chests.size(); ++i) {
        QuestChest& chest = *chests[i];
        chest.GetNode().SetActive(i < rows.size());
        if (i >= rows.size()) continue;
        chest.questId = rows[i]->questId;
        chest.onClick = Bind(this, [this](const std::string& id) { OnClaimChest(id); });
        chest.SetChest(kind->isCompleted(rows[i]->questId), rows[i]->value, kind->isClaimed(rows[i]->questId));
    }
}

void QuestPanel::LoadQuestFirstTime() {
    // Starting from an empty holder keeps a repeated call from doubling the rows.
    ClearListQuest();
    const Prefab<QuestItem> prefab = GameUtils::LoadPrefabUI("QuestItem", kRowTemplate).As<QuestItem>();
    for (const auto& quest : kind->quests()) {
        QuestItem& item = prefab.Instantiate({.parent = &*rowHolder});
        item.onClickClaim = Bind(this, [this](QuestItem& row) { OnClaimQuest(row); });
        item.onClickReClaim = Bind(this, [this](QuestItem& row) { OnReClaimQuest(row); });
        item.onClickGoto = Bind(this, [this](QuestItem& row) { OnClickGoto(row); });
        item.UpdateUI(*kind, quest);
        // NameRow reads item.quest, which the loop does not set itself, so it has to come after
        // the row's UpdateUI.
        NameRow(item);
        items.emplace_back(item);
    }
    m_Loaded = true;
}

void QuestPanel::UpdateListQuest() {
    // The ladders hand each row its counter's next stage; the periods' rows stay the same.
    const auto quests = kind->quests();
    // Pairs by position, which works because SortListQuest moves the nodes and leaves `items` in
    // table order.
    for (size_t i = 0; i < items.size() && i < quests.size(); ++i) items[i]->UpdateUI(*kind, quests[i]);
}

void QuestPanel::NameRow(QuestItem& item) {
    // Each counter has one row on a tab, so its name tells the rows apart.
    item.GetNode().SetName("Quest_" + item.quest->variable);
}

void QuestPanel::ClearListQuest() {
    items.clear();
    rowHolder->DestroyChildren();
}

void QuestPanel::SortListQuest() {
    // Waiting claims first (the later in the table, the higher), finished rows last, the others as in the table.
    std::vector<Ref<QuestItem>> front, middle, back;
    // With A and C ready to claim, B unfinished and D claimed, the table order A, B, C, D becomes
    // C, A, B, D. A claimed row that still offers a second claim counts as waiting.
    for (const Ref<QuestItem>& item : items) {
        if (item->isClaimed && !item->offersReclaim) {
            back.push_back(item);
        } else if (item->isClaimed || item->isCompleted) {
            front.insert(front.begin(), item);
        } else {
            middle.push_back(item);
        }
    }
    int index = 0;
    for (const auto* group : {&front, &middle, &back})
        for (const Ref<QuestItem>& item : *group) item->GetNode().SetSiblingIndex(index++);
}

void QuestPanel::CheckTimeQuest() {
    if (!txtTime || !kind->secondsLeft) return;
    // The cast drops the fraction, so 59.9 shows as 59, and a period already over shows 0 instead
    // of a negative time.
    const int seconds = std::max(0, static_cast<int>(kind->secondsLeft()));
    txtTime->SetText(LanguageUtils::GetLocalizeShort("time_remain", LanguageCategory::Common) + ": " +
                     MyUtils::FormatTimeSecondsSimple(seconds));
}

void QuestPanel::OnClaimQuest(QuestItem& item) {
    // `isClaimed` is the state held by the row, while completion is asked afresh from the kind.
    if (!item.quest || item.isClaimed || !kind->isCompleted(item.quest->questId)) return;
    Claim(kind->claim, item.quest->questId);
}

void QuestPanel::OnReClaimQuest(QuestItem& item) {
    // `reclaim` is tested before isReclaimed is called, as both are null for achievements.
    if (!item.quest || !kind->reclaim || kind->isReclaimed(item.quest->questId)) return;
    ReClaim(item.quest->questId);
}

void QuestPanel::OnClaimChest(const std::string& questId) {
    if (!kind->claimChest || kind->isClaimed(questId) || !kind->isCompleted(questId)) return;
    Claim(kind->claimChest, questId);
}

void QuestPanel::OnClickGoto(QuestItem& item) {
    if (!item.quest) return;
    const GameFeature feature = kind->GoToFeature(item.quest->variable);
    if (feature != GameFeature::None) HomeScreen::GoToFeature(feature);
    // The popup closes even when the counter leads nowhere.
    if (popupDaily) popupDaily->Hide();
}

// The id is taken by value because the coroutine can outlive the caller's string, and because
// UpdateUI may give the row another quest.
Task<> QuestPanel::Claim(BaseRewardResponse (*claim)(const std::string&), std::string questId) {
    const BaseRewardResponse response = claim(questId);
    if (response.success < 1) co_return;
    UpdateUI();
    co_await ClaimTail::Finish(response.data, {});
}

Task<> QuestPanel::ReClaim(std::string questId) {
    // Without a true result from the advert nothing is claimed and the row stays as it was.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync(kind->adPlacement)) co_return;
    // The popup may have closed, or the day rolled, while the advert played: the rules refuse what is no longer open.
    co_await Claim(kind->reclaim, questId);
}
