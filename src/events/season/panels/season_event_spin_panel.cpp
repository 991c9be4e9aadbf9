/*
 * Builds the season's wheel from its reward rows, spins it to a prize and handles claims on the
 * season's quests. Spin asks the rules for the result first, finds the slot that carries it and
 * then turns the wheel there. A timer or a skip brings the spin to DoSpinEnd, which resets the
 * button and hands out the stored response. The slots' angles, their reward_index and
 * RotationTarget all depend on the position in listEventItem, so they have to change together.
 */
#include "events/season/panels/season_event_spin_panel.h"

#include <cmath>

#include "analytics/ads/tk_ad_utils.h"
#include "data/enums/game_feature.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "data/season_event/season_quests.h"
#include "engine/animation/rig.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_label.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/toast.h"
#include "foundation/scenes/header_bar.h"
#include "foundation/scenes/home_screen.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"

namespace {

void RefreshHeader() {
    HeaderBar::Redraw();
}

}  // namespace

void SeasonEventSpinRewardItem::SetReward(const Shared<DBSeasonEventItem>& row) {
    // Kept even when there is nothing to show, because Spin compares its item_id with the result.
    dataItem = row;
    if (!row || row->item_data.empty()) return;
    m_ItemReward->SetData(row->item_data.front().Clone());
    m_ItemReward->UpdateUI();
}

// Sets the icon's rotation back to 0 every frame, so that it stays upright while the wheel and its
// slot turn.
void SeasonEventSpinRewardItem::LateUpdate() {
    if (m_ItemReward) m_ItemReward->GetNode().SetRotation(0);
}

float SeasonEventSpinPanel::RotationTarget(int index, int count) {
    if (count < 1) return 0;
    // The fraction undoes the slot's own angle. Slot 2 of 8 sits at -90 degrees; the target is
    // 0.75 of a turn beyond kSpinRound turns, and -270 degrees is the same as +90, which brings
    // the slot to the top of the wheel's zero angle.
    return (kSpinRound + 1 - static_cast<float>(index) / static_cast<float>(count)) * -360;
}

void SeasonEventSpinPanel::OnCreate() {
    SeasonEventPlayPanel::OnCreate();
    // The wheel turns for as long as the animation runs, so the two stop together.
    spinTime = animSpiner->DurationOf("spin_run");
    m_SeasonEventConfig = SeasonEventUtils::GetSeasonEventConfigModel();
    // The rows must be in place before LoadSpinReward; without them the wheel stays empty.
    if (m_SeasonEventConfig && !m_SeasonEventConfig->_EventCode.empty())
        listEventItem = DBHelper::GetDBSeasonEventItem(m_SeasonEventConfig->_EventCode, SeasonEventItemType::Spin);
    LoadSpinReward();
    InitAnim();
}

void SeasonEventSpinPanel::InitAnim() {
    animSpiner->m_OnEvent.Add(this, [](const TrackEntry&, std::string_view event) {
        if (event == "Event_Spinner") SoundConfig::getInstance().PlaySoundSpinWheel();
    });
}

void SeasonEventSpinPanel::LoadSpinReward() {
    // The old slots are destroyed first, so loading again replaces them instead of stacking a
    // second set.
    for (const Ref<SeasonEventSpinRewardItem>& item : listSpinItem)
        if (item) item->GetNode().Destroy();
    listSpinItem.clear();
    if (listEventItem.empty()) return;
    const Prefab<SeasonEventSpinRewardItem> prefab =
        Prefab<SeasonEventSpinRewardItem>::Load(SeasonEventSpinRewardItem::kTemplate);
    const int count = static_cast<int>(listEventItem.size());
    for (int i = 0; i < count; ++i) {
        // A missing row leaves a gap: the slots after it keep their angles and indexes, as
        // RotationTarget counts every row.
        if (!listEventItem[i]) continue;
        SeasonEventSpinRewardItem& item = prefab.Instantiate({.parent = &*spinWheel});
        item.GetNode().SetName("SpinSlot_" + std::to_string(i));
        // Spreads the slots evenly: with 8 rows they stand at 0, -45, -90 degrees and so on.
        item.GetNode().SetLocalRotation(-360.0f / static_cast<float>(count) * static_cast<float>(i));
        item.reward_index = i;
        item.SetReward(listEventItem[i]);
        listSpinItem.emplace_back(item);
    }
}

void SeasonEventSpinPanel::UpdateUISpin() {
    // False while a spin may still be turning; DoSpinEnd passes true to the hub once the wheel has
    // stopped.
    UpdatePlayStatus(false);
    const char* chest = Progress() >= spin_reward_goal ? "noti" : "idle";
    if (!m_AnimNotiClaimChestSpin->IsCurrent(0, chest)) m_AnimNotiClaimChestSpin->Set(0, chest, true);
    UpdateButton();
}

// Derives the whole button from the save and isSpinning, which also puts the labels back after a
// refused spin.
void SeasonEventSpinPanel::UpdateButton() {
    const bool byAd = PaysByAd();
    iconWatchAd->SetActive(byAd);
    iconToken->SetActive(!byAd);
    spinPriceHolder->SetActive(!isSpinning);
    txtPushToSpin->GetNode().SetActive(!isSpinning);
    txtSkip->GetNode().SetActive(isSpinning);
}

void SeasonEventSpinPanel::OnClickSpin() {
    // During a spin the same button skips to the result, before any payment is considered.
    if (isSpinning) return Skip();
    switch (ChoosePayment()) {
        case Payment::Token:
            return Spin(false);
        case Payment::Ad:
            SpinAd();
            return;
        case Payment::None:
            return;
    }
}

Task<> SeasonEventSpinPanel::SpinAd() {
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("season_event_spin_ad")) co_return;
    // The advert takes time, so a spin that began meanwhile must not be joined by a second one.
    if (!isSpinning) Spin(true);
}

void SeasonEventSpinPanel::Spin(bool byAd) {
    txtPushToSpin->GetNode().SetActive(false);
    txtSkip->GetNode().SetActive(true);
    SeasonEventSpinResponse response = byAd ? OfflineLogic::SpinSeasonEventByAd() : OfflineLogic::SpinSeasonEvent();
    if (response.success != 1) {
        m_CurSpinResponse.reset();
        UpdateButton();
        return;
    }
    // Slot 0 is the fallback when no slot carries the granted reward; the wheel then stops there,
    // while the claim still uses the response itself.
    current_reward_index = 0;
    for (const Ref<SeasonEventSpinRewardItem>& item : listSpinItem) {
        if (item->dataItem && item->dataItem->item_id == response.reward_id) {
            current_reward_index = item->reward_index;
            break;
        }
    }
    m_CurSpinResponse = std::move(response);
    // Tells this spin's timer from an earlier one. If spin 4 is skipped and spin 5 starts, a late
    // call for 4 no longer matches and can't cut spin 5 short.
    const int spinId = ++current_spin_id;
    Invoke("SpinEnd", spinTime, [this, spinId] { DoSpinEnd(spinId); });
    isSpinning = true;
    RunAnimSpin();
    // Runs after isSpinning is set, so that the button offers the skip.
    UpdateUISpin();
    TKGameLog::LogEvent(byAd ? "season_event_spin_ad" : "season_event_spin",
                        {{"reward_id", std::to_string(current_reward_index)}});
}

void SeasonEventSpinPanel::RunAnimSpin() {
    m_RotationTarget = RotationTarget(current_reward_index, static_cast<int>(listEventItem.size()));
    // From the same angle within one turn, so that every spin makes its whole turns.
    spinWheel->SetLocalRotation(std::fmod(spinWheel->LocalRotation(), 360.0f));
    animSpiner->ClearTracks();
    animSpiner->Set(0, "spin_run");
    animSpiner->Queue(0, "spin_idle", true);
    animBtnSpin->ClearTracks();
    animBtnSpin->Set(0, "click");
    animBtnSpin->Queue(0, "idle", true);
    // Lasts as long as the SpinEnd timer and slows towards its end. The handle is kept so that
    // Skip can stop the turn.
    m_Turn = Tweens::Rotate(*spinWheel, m_RotationTarget, spinTime).SetEase(Ease::OutQuad);
}

void SeasonEventSpinPanel::Skip() {
    if (!m_CurSpinResponse) return;
    // The turn is stopped before the wheel is placed, or it would go on moving the wheel away from
    // the target.
    m_Turn.Kill();
    spinWheel->SetLocalRotation(m_RotationTarget);
    DoSpinEnd(current_spin_id);
}

void SeasonEventSpinPanel::DoSpinEnd(int spinId) {
    // After a skip the timer's call finds isSpinning false and stops here, so the prize is handed
    // out once.
    if (!isSpinning || spinId != current_spin_id) return;
    // Comes first because it clears isSpinning, which UpdateButton reads below.
    OnSpinEnd();
    RefreshHeader();
    if (m_CurSpinResponse) ClaimTail::Finish(m_CurSpinResponse->data, {});
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateCurrency(true);
    UpdateButton();
}

void SeasonEventSpinPanel::OnSpinEnd() {
    txtPushToSpin->GetNode().SetActive(true);
    txtSkip->GetNode().SetActive(false);
    isSpinning = false;
    animSpiner->ClearTracks();
    animSpiner->Set(0, "spin_idle", true);
}

void SeasonEventSpinPanel::OnClickClaimQuest(SeasonEventQuestType questType, int point) {
    // An already claimed reward is answered with a toast and never reaches the rules.
    if (DBHelper::IsClaimSeasonEventQuest(questType, point)) {
        Toast::getInstance().showToast(
            LanguageUtils::GetLocalizeShort("quest_reward_claimed", LanguageCategory::SeasonEvent), 2);
        return;
    }
    const BaseRewardResponse response = OfflineLogic::ClaimSeasonEventQuest(questType, point);
    if (response.success != 1) return;
    ClaimTail::Finish(response.data, {});
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) {
        hub->UpdateUIMissions();
        // Both notices are worked out again, since a claim can settle the last open quest and can
        // also bring in tokens.
        MyUtils::ShowNoticeOnObject(hub->tabs[static_cast<int>(PopupSeasonEventSpin::EventTab::Missions)],
                                    DBHelper::HasUnclaimedSeasonEventQuest());
        MyUtils::ShowNoticeOnObject(hub->tabs[static_cast<int>(PopupSeasonEventSpin::EventTab::Spin)],
                                    DBHelper::HasSeasonEventSpinToken());
    }
}

// Quest types without a destination here just close the hub.
void SeasonEventSpinPanel::OnClickQuestGoto(SeasonEventQuestType questType) {
    using enum SeasonEventQuestType;
    if (questType == PlayDailyEvent) HomeScreen::GoToFeature(GameFeature::DailyEvent);
    if (questType == QuickPatrol) HomeScreen::GoToFeature(GameFeature::QuickPatrol);
    if (questType == OpenChest) HomeScreen::GoToFeature(GameFeature::Shop);
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->Hide();
}
