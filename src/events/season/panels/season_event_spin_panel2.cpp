/*
 * A spin here is decided before it is seen: Spin takes the result from the rules, and only then
 * does the IDecide routine walk the light over list_reward. The routine ends in DoSpinEnd, and
 * Skip stops it and goes there directly. DoSpinEnd plays "Open", whose completion calls OnSpinEnd
 * to hand the reward on. isSpinning holds from the accepted spin until that last call, and
 * current_reward_index changes only in DoSpinEnd, so a run starts where the previous one rested.
 */
#include "events/season/panels/season_event_spin_panel2.h"

#include <algorithm>

#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/time/time.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/season/panels/season_event_spin_reward_item2.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/scenes/header_bar.h"
#include "rewards/claim/claim_tail.h"

// The distance forward to the target, wrapped round the board, plus four full rounds. With 12
// slots, from 2 to 0 is (0 + 12 - 2) % 12 + 48 = 58 steps, and (2 + 58) % 12 is 0 again. A target
// equal to the start gives exactly 48. An empty board gives 0 and avoids the modulo by zero.
int SeasonEventSpinPanel2::Steps(int from, int target, int count) {
    if (count < 1) return 0;
    return (target + count - from) % count + 4 * count;
}

void SeasonEventSpinPanel2::OnCreate() {
    SeasonEventPlayPanel::OnCreate();
    // The template lays the slots round the board; the panel holds them in the light's order.
    std::ranges::sort(list_reward, {}, [](const Ref<SeasonEventSpinRewardItem2>& item) {
        // The number after the underscore is compared as an integer, so that slot 10 follows slot
        // 9 and not slot 1. A slot's name must carry a number there, since stoi throws without
        // one.
        const std::string& name = item->GetNode().Name();
        return std::stoi(name.substr(name.find('_') + 1));
    });
    listDBReward = DBHelper::GetDBSeasonEventItem(DBHelper::GetRunningSeasonEventCode(), SeasonEventItemType::Spin);
    for (size_t i = 0; i < list_reward.size(); ++i) {
        list_reward[i]->reward_index = static_cast<int>(i);
        // Slots beyond the end of the rows keep no prize from here, which is why Spin checks
        // dataItem before it reads it.
        if (i < listDBReward.size()) list_reward[i]->SetReward(listDBReward[i]);
    }
    Invoke("Highlight", 0.2f, [this] { MoveHighlight(current_reward_index); });
}

void SeasonEventSpinPanel2::UpdateCurrency(bool updateEventCoin) {
    if (PopupSeasonEventSpin* hub = PopupSeasonEventSpin::instance()) hub->UpdateCurrency(updateEventCoin);
}

void SeasonEventSpinPanel2::UpdateUISpin() {
    UpdatePlayStatus(false);
}

void SeasonEventSpinPanel2::OnClickSpin() {
    // isSpinning stays set while "Open" plays, so a press then cannot pay for another spin.
    if (isSpinning) return Skip();
    if (ChoosePayment() == Payment::Token) Spin();
}

void SeasonEventSpinPanel2::Spin() {
    txtPushToSpin->SetActive(false);
    txtSkip->SetActive(true);
    SeasonEventSpinResponse response = OfflineLogic::SpinSeasonEvent();
    if (response.success != 1) {
        m_CurSpinResponse.reset();
        txtPushToSpin->SetActive(true);
        txtSkip->SetActive(false);
        return;
    }
    int target = 0;
    // The response names an item, not a slot, so the slot is looked up by its row. The first match
    // wins, and without a match the target stays slot 0.
    for (const Ref<SeasonEventSpinRewardItem2>& item : list_reward) {
        if (item->dataItem && item->dataItem->item_id == response.reward_id) {
            target = item->reward_index;
            break;
        }
    }
    m_CurSpinResponse = std::move(response);
    // Set before the run starts, because DoSpinEnd returns at once without it.
    isSpinning = true;
    next_reward_index = target;
    RunAnimSpin(target);
    UpdateUISpin();
    TKGameLog::LogEvent("season_event_spin", {{"reward_id", std::to_string(target)}});
}

void SeasonEventSpinPanel2::RunAnimSpin(int target) {
    MoveHighlight(-1);
    animSpiner->Set(0, "Shake", true);
    animBtnSpin->Set(0, "click");
    animBtnSpin->Queue(0, "idle", true);
    current_anim_reward_index = current_reward_index;
    const int count = static_cast<int>(list_reward.size());
    RestartRoutine(m_Light, IDecide(Steps(current_reward_index, target, count), spinDuration, target));
}

Routine SeasonEventSpinPanel2::IDecide(int steps, float duration, int target) {
    const float step = steps > 0 ? duration / static_cast<float>(steps) : 0;
    const int count = static_cast<int>(list_reward.size());
    // Each step is timed from the start, so that waits rounded up to whole frames do not add up past the duration.
    const double start = Time::Now(Clock::Real);
    for (int i = 0; i < steps && count > 0; ++i) {
        current_anim_reward_index = (current_anim_reward_index + 1) % count;
        list_reward[current_anim_reward_index]->ShowSpinEffect(true);
        co_await RealSeconds(static_cast<float>(start + step * (i + 1) - Time::Now(Clock::Real)));
    }
    DoSpinEnd(target);
}

void SeasonEventSpinPanel2::Skip() {
    if (!m_CurSpinResponse) return;
    // The routine must stop first, or the light would run on and end the spin a second time.
    StopRoutine(m_Light);
    DoSpinEnd(next_reward_index);
}

// The highlight marks the slot where the last spin stopped; -1 hides it.
void SeasonEventSpinPanel2::MoveHighlight(int slot) {
    if (slot < 0 || slot >= std::ssize(list_reward)) {
        selectedSlotEffect->SetActive(false);
        return;
    }
    // Keeping the local transform gives the frame the same offset in whichever slot it moves to.
    selectedSlotEffect->SetParent(&list_reward[slot]->GetNode(), Node::Keep::Local);
    selectedSlotEffect->SetActive(true);
}

void SeasonEventSpinPanel2::DoSpinEnd(int slot) {
    if (!isSpinning) return;
    current_reward_index = slot;
    MoveHighlight(slot);
    // The board opens on the prize before it is shown.
    animSpiner->ClearTracks();
    animSpiner->SetToSetupPose();
    animSpiner->Set(0, "Open").OnComplete(Bind(this, &SeasonEventSpinPanel2::OnSpinEnd));
    HeaderBar::Redraw();
    UpdateCurrency(true);
}

void SeasonEventSpinPanel2::OnSpinEnd() {
    if (!isSpinning) return;
    txtPushToSpin->SetActive(true);
    txtSkip->SetActive(false);
    isSpinning = false;
    animSpiner->Play("Idle_start", true);
    if (m_CurSpinResponse) ClaimTail::Finish(m_CurSpinResponse->data, {});
}
