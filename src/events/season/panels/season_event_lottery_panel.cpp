/*
 * Runs a board of tickets that turn over onto prizes, the lines of tickets that pay rewards, and
 * the panel that plays, skips and reloads the round. A play has the rules grant its prize first;
 * the light show that follows is only display. The show and a skip both end in DoSpinEnd, which
 * turns the ticket over and hands out the stored response. Tickets and lines report back to the
 * panel through callbacks bound while first_load is true. The saved list of completed lines
 * decides when playing gives way to claiming.
 */
#include "events/season/panels/season_event_lottery_panel.h"

#include <algorithm>

#include "analytics/ads/tk_ad_utils.h"
#include "data/config/config_values.h"
#include "data/save/game_data.h"
#include "data/save/season_progress.h"
#include "data/season_event/season_event.h"
#include "data/season_event/season_event_config_model.h"
#include "data/season_event/season_event_data.h"
#include "data/season_event/season_event_utils.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/core/color.h"
#include "engine/core/random.h"
#include "engine/scene/prefab.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "events/season/hub/popup_season_event_spin.h"
#include "events/shared/event_amount_text.h"
#include "foundation/images/remote_image.h"
#include "foundation/log/tk_game_log.h"
#include "foundation/popups/confirm_item.h"
#include "foundation/popups/popup_guide_text.h"
#include "foundation/popups/toast.h"
#include "foundation/popups/top_up.h"
#include "foundation/sound/sound_config.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/scene_utils.h"
#include "rewards/claim/claim_tail.h"
#include "rewards/icons/item_reward.h"
#include "rewards/season/season_pictures.h"
#include "rules/season_event/season_event_rules.h"
#include "shop/popups/popup_confirm_ruby.h"

namespace {

// The pointer is dereferenced at once, so the season data must exist before the panel asks for it.
SeasonEventData& LotterySeason() {
    return *DBHelper::GetSeasonEventData();
}

std::string EventCode() {
    return DBHelper::GetRunningSeasonEventCode();
}

// A ticket that this round can no longer open is darkened.
constexpr Color kDisabledTint{0.5f, 0.5f, 0.5f, 1};

// Only the first entry of a row is shown, and a missing or empty row leaves the icon as it was.
// The short count has to follow UpdateUI so that it is the text that stays; it applies from 1000
// upwards.
void ShowFirst(ItemReward& icon, const Shared<DBSeasonEventItem>& row) {
    if (!row || row->item_data.empty()) return;
    icon.SetData(row->item_data.front().Clone());
    icon.UpdateUI();
    if (icon.txtCount && icon.data.count >= 1000) icon.txtCount->SetText(EventAmountText::Short(icon.data.count));
}

}  // namespace

// The model is built anew from the event name and slot, and nothing else of the argument is used.
// The icon is filled only for a ticket that is already claimed; any other waits for UpdateReward.
void SeasonEventLotteryTicketItem::SetReward(const SeasonEventLotteryTicketModel& ticket) {
    lotteryTicketModel = SeasonEventLotteryTicketModel(ticket.event_name, ticket.slot_id);
    price = SeasonEventUtils::GetSeasonEventLotteryTicketPrice();
    if (lotteryTicketModel->is_claimed && !lotteryTicketModel->reward_id.empty())
        ShowFirst(*itemReward, DBHelper::GetDBSeasonEventLotteryByNamecode(lotteryTicketModel->event_name,
                                                                           lotteryTicketModel->reward_id));
}

// Puts the ticket on the face that its model calls for at once, without the turn. With no model or
// no season config it changes nothing.
void SeasonEventLotteryTicketItem::UpdateUI() {
    if (!lotteryTicketModel) return;
    const Shared<SeasonEventConfigModel> config = SeasonEventUtils::GetSeasonEventConfigModel();
    if (!config) return;
    SetOpenLottery(lotteryTicketModel->is_claimed);
    if (RemoteImage* card = imgModel->GetNode().Get<RemoteImage>().Get())
        SeasonPictures::Load(*card, config->_LotteryTicketIc);
}

// Call this once the rules have opened the slot. The model is refreshed first because the lookup
// needs its new reward_id, and UpdateStatus relies on the refreshed is_claimed.
void SeasonEventLotteryTicketItem::UpdateReward() {
    if (!lotteryTicketModel) return;
    lotteryTicketModel->UpdateData();
    ShowFirst(*itemReward, DBHelper::GetDBSeasonEventLotteryByNamecode(lotteryTicketModel->event_name,
                                                                       lotteryTicketModel->reward_id));
}

// Sets the face directly and restores the full scale, which Flip narrows as the card turns.
void SeasonEventLotteryTicketItem::SetOpenLottery(bool isOpen) {
    model->SetLocalScale(1);
    backLottery->SetActive(!isOpen);
    frontLottery->SetActive(isOpen);
    faceUp = isOpen;
}

// Works in both directions: passing false restores the size, the colour and the button, which is
// how a new round clears the grey of the last one.
void SeasonEventLotteryTicketItem::SetDisableTicket(bool isDisable) {
    Tweens::Scale(GetNode(), isDisable ? 0.9f : 1, 0.1f).InRealTime();
    imgModel->SetColor(isDisable ? kDisabledTint : Color::White());
    btnBuy->SetInteractable(!isDisable);
}

void SeasonEventLotteryTicketItem::ShowGlowEffect(bool on) {
    glowEffect->SetActive(on);
}

// Each turn goes to the opposite face, so a second call during a turn is dropped rather than
// turning the card back.
void SeasonEventLotteryTicketItem::ShowFlipEffect() {
    if (isFlipping) return;
    StartRoutine(Flip());
}

// The card turns about its upright in steps of ten degrees; halfway round the faces swap.
Routine SeasonEventLotteryTicketItem::Flip() {
    isFlipping = true;
    // The direction is fixed here because faceUp changes only after the last step. Until then,
    // other code has to read is_claimed to know that the ticket is open.
    const bool opening = !faceUp;
    for (int angle = 0; angle <= 180; angle += 10) {
        if (angle == 90) {
            backLottery->SetActive(!opening);
            frontLottery->SetActive(opening);
        }
        // The width follows the cosine: 1 at 0 degrees, 0.5 at 60, and 1 again at 180. At 90 it
        // would be 0, so the floor of 0.05 keeps a sliver visible while the faces swap.
        model->SetLocalScale({std::max(0.05f, std::abs(std::cos(static_cast<float>(angle) * 3.14159265f / 180))), 1});
        co_await RealSeconds(0.01f);
    }
    model->SetLocalScale(1);
    isFlipping = false;
    faceUp = opening;
}

void SeasonEventLotteryTicketItem::OnClick() {
    Buy();
}

Task<> SeasonEventLotteryTicketItem::Buy() {
    // faceUp is checked as well as the model, so a ticket that shows its prize can't be bought.
    if (!lotteryTicketModel || lotteryTicketModel->is_claimed || faceUp) co_return;
    const int slot = lotteryTicketModel->slot_id;
    if (!co_await PopupConfirmRuby::ShowAsync({}, {.quantity = 1, .ruby = price, .text_code = "buy_lottery_ticket"}))
        co_return;
    // The balance is read after the confirmation, and a shortfall opens the top-up for just the
    // missing gems: a price of 1000 with 700 held asks for 300. The purchase ends there, so the
    // ticket has to be pressed again.
    const auto gameData = DBHelper::GetGameData();
    if (gameData->ruby < price) {
        TopUp::BuyRuby(static_cast<int>(price - gameData->ruby), false, {});
        co_return;
    }
    // The rules take the ticket's gems themselves.
    const SeasonEventClaimLotteryTicket response = OfflineLogic::ClaimSeasonEventLotteryTicket(slot);
    if (response.success != 1) co_return;
    // The refresh comes before the callbacks: the panel's UpdateStatus then finds is_claimed set
    // and does not grey out this ticket, although faceUp is still false during the turn.
    UpdateReward();
    ShowFlipEffect();
    for (const Action<>& done : onBuyLotteryRewardDone) CallIfSet(done);
    co_await ClaimTail::Finish(response.data, {});
}

// Like a ticket, the line rebuilds its model from the event name and slot. The reward's icon is
// shown whatever the line's state, which UpdateUI marks with the masks.
void SeasonEventLotteryRewardItem::SetReward(const SeasonEventLotteryRewardModel& line) {
    lotteryRewardModel = SeasonEventLotteryRewardModel(line.event_name, line.slot_id);
    if (!lotteryRewardModel->reward_id.empty())
        ShowFirst(*itemReward, DBHelper::GetDBSeasonEventLotteryRewardByNamecode(lotteryRewardModel->event_name,
                                                                                 lotteryRewardModel->reward_id));
}

// Reads the state afresh, then shows exactly one of the three marks: the lock while incomplete,
// the notice when complete but unclaimed, the claimed mask after that.
void SeasonEventLotteryRewardItem::UpdateUI() {
    if (!lotteryRewardModel) return;
    lotteryRewardModel->UpdateData();
    lockMask->SetActive(!lotteryRewardModel->is_completed);
    claimedMask->SetActive(lotteryRewardModel->is_completed && lotteryRewardModel->is_claimed);
    claimNoti->SetActive(lotteryRewardModel->is_completed && !lotteryRewardModel->is_claimed);
}

// A press claims only a completed, unclaimed line; in the other states it goes to the reward icon.
void SeasonEventLotteryRewardItem::OnClick() {
    if (lotteryRewardModel && lotteryRewardModel->is_completed && !lotteryRewardModel->is_claimed) {
        Claim();
        return;
    }
    itemReward->ClickItem();
}

Task<> SeasonEventLotteryRewardItem::Claim() {
    if (!lotteryRewardModel) co_return;
    const SeasonEventClaimLotteryReward response =
        OfflineLogic::ClaimSeasonEventLotteryReward(lotteryRewardModel->slot_id);
    if (response.success != 1) co_return;
    UpdateUI();
    // Copied before the wait, so that the call after it does not depend on this line's member.
    const Action<> reset = onResetRound;
    co_await ClaimTail::Finish(response.data, {});
    // The new round is loaded after the claim has finished, and only when the rules say that this
    // claim closed the round.
    if (response.resetRound) CallIfSet(reset);
}

void SeasonEventLotteryPanel::OnCreate() {
    SeasonEventPlayPanel::OnCreate();
    // The template lays the lines round the board; the panel holds them by line.
    std::ranges::sort(lotteryRewardItems, {}, [](const Ref<SeasonEventLotteryRewardItem>& item) {
        // Orders by the number after the first underscore, compared as a number so that 10 follows
        // 9. A name without an underscore is parsed from its start, and std::stoi throws if it
        // finds no number there.
        const std::string& name = item->GetNode().Name();
        return std::stoi(name.substr(name.find('_') + 1));
    });
    InitListLottery();
    InitListReward();
    // Cleared after both lists are set up, since each binds its callbacks only while this is true.
    first_load = false;
}

// Runs at creation and again for every reload. Only as many tickets are filled as there are both
// tickets and models.
void SeasonEventLotteryPanel::InitListLottery() {
    if (!SeasonEventUtils::GetSeasonEventConfigModel()) return;
    const auto models = DBHelper::GetListSeasonEventLotteryModel(EventCode(), static_cast<int>(lotteryItems.size()));
    for (size_t i = 0; i < lotteryItems.size() && i < models.size(); ++i) {
        lotteryItems[i]->SetReward(models[i]);
        lotteryItems[i]->UpdateUI();
        // The callbacks are appended to a list, so binding them again on a reload would make one
        // purchase refresh the panel several times.
        if (first_load) {
            lotteryItems[i]->onBuyLotteryRewardDone.push_back(Bind(this, &SeasonEventLotteryPanel::UpdateRewardItems));
            lotteryItems[i]->onBuyLotteryRewardDone.push_back(Bind(this, &SeasonEventLotteryPanel::UpdateStatus));
        }
    }
}

void SeasonEventLotteryPanel::InitListReward() {
    if (!SeasonEventUtils::GetSeasonEventConfigModel()) return;
    const auto models =
        DBHelper::GetListSeasonEventLotteryRewardModel(EventCode(), static_cast<int>(lotteryRewardItems.size()));
    for (size_t i = 0; i < lotteryRewardItems.size() && i < models.size(); ++i) {
        lotteryRewardItems[i]->SetReward(models[i]);
        lotteryRewardItems[i]->UpdateUI();
        if (first_load) lotteryRewardItems[i]->onResetRound = Bind(this, &SeasonEventLotteryPanel::ReloadRound);
    }
}

// The base class refreshes the counts and restarts the countdown; the lines and tickets are then
// brought up to date with the save.
void SeasonEventLotteryPanel::OnEnable() {
    SeasonEventPlayPanel::OnEnable();
    UpdateRewardItems();
    UpdateStatus();
}

void SeasonEventLotteryPanel::UpdateUISpin() {
    UpdatePlayStatus(true);
    const char* chest = Progress() >= spin_reward_goal ? "noti" : "idle";
    // The animation is set only when it differs, so that frequent refreshes don't restart the loop
    // from its beginning.
    if (!m_AnimNotiClaimChestSpin->IsCurrent(0, chest)) m_AnimNotiClaimChestSpin->Set(0, chest, true);
}

bool SeasonEventLotteryPanel::IsRoundOver() const {
    return LotterySeason().list_completed_lottery_reward.size() >= 3;
}

// Greys out closed tickets once the round is over and enables all the others, so it must run after
// the models have been refreshed.
void SeasonEventLotteryPanel::UpdateStatus() {
    const bool over = IsRoundOver();
    // The ticket that a play has just opened counts as face up while it turns, so that the prize which ends the round
    // is not greyed out with the rest.
    for (const auto& ticket : lotteryItems) {
        const std::optional<SeasonEventLotteryTicketModel>& model = ticket->lotteryTicketModel;
        const bool open = ticket->faceUp || (model && model->is_claimed);
        ticket->SetDisableTicket(over && !open);
    }
    UpdateButton(over);
}

// The play button doubles as the skip button, so isSpinning must already hold its new value when
// this is called.
void SeasonEventLotteryPanel::UpdateButton(bool isRoundOver) {
    btnPlay->SetActive(!isRoundOver);
    btnClaimAll->SetActive(isRoundOver);
    const bool byAd = PaysByAd();
    iconWatchAd->SetActive(byAd);
    iconToken->SetActive(!byAd);
    txtPlayGroup->SetActive(!isSpinning);
    txtSkip->SetActive(isSpinning);
}

void SeasonEventLotteryPanel::UpdateRewardItems() {
    // The saved numbers are used directly as positions in lotteryRewardItems, which holds only
    // because OnCreate sorted it. Numbers outside the list are passed over.
    for (const int line : LotterySeason().list_completed_lottery_reward)
        if (line >= 0 && line < std::ssize(lotteryRewardItems)) lotteryRewardItems[line]->UpdateUI();
}

// The lists come first because they rebuild the models that UpdateStatus reads.
void SeasonEventLotteryPanel::ReloadRound() {
    InitListLottery();
    InitListReward();
    UpdateUISpin();
    UpdateRewardItems();
    UpdateStatus();
}

void SeasonEventLotteryPanel::OnClickPlay() {
    if (isSpinning) return Skip();
    // None needs no message here, since ChoosePayment has already shown the offer or the toast.
    switch (ChoosePayment()) {
        case Payment::Token:
            return Play(false);
        case Payment::Ad:
            PlayAd();
            return;
        case Payment::None:
            return;
    }
}

Task<> SeasonEventLotteryPanel::PlayAd() {
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("season_event_lottery_play_ad")) co_return;
    // Checked again because a play may have started while the advert was being shown.
    if (!isSpinning) Play(true);
}

void SeasonEventLotteryPanel::Play(bool byAd) {
    SeasonEventLotteryPlayResponse response =
        byAd ? OfflineLogic::PlaySeasonEventLotteryByAd() : OfflineLogic::PlaySeasonEventLottery();
    if (response.success != 1) {
        // A refused play drops the previous response, so that Skip and DoSpinEnd can't pay out an
        // old one.
        m_CurSpinResponse.reset();
        return;
    }
    // Read before the response is moved into the member.
    const int slot = response.reward_slot;
    TKGameLog::LogEvent("season_event_spin", {{"reward_id", response.reward_id}});
    m_CurSpinResponse = std::move(response);
    isSpinning = true;
    // False even if this play completes the third line: the button has to stay for skipping until
    // DoSpinEnd works out the real state.
    UpdateButton(false);
    RunAnimSpin(slot);
    UpdateUISpin();
}

void SeasonEventLotteryPanel::RunAnimSpin(int index) {
    RestartRoutine(m_Pick, IDecide(kPickSteps, spinDuration, index));
}

// The light passes over face-down tickets at random, the one that the play opens among them, then rests on that one.
// It runs its whole length however few tickets are left face down.
Routine SeasonEventLotteryPanel::IDecide(int steps, float duration, int slot) {
    // With the default 3 seconds and 10 steps, each ticket is lit for 0.3 seconds.
    const float step = duration / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Gathered afresh at each step, because a ticket may be bought and turned over during the
        // show.
        std::vector<Ref<SeasonEventLotteryTicketItem>> faceDown;
        for (const auto& ticket : lotteryItems)
            if (!ticket->faceUp && ticket->lotteryTicketModel) faceDown.push_back(ticket);
        if (faceDown.empty()) break;
        const Ref<SeasonEventLotteryTicketItem> lit =
            faceDown[Random::Cosmetic().Range(0, static_cast<int>(faceDown.size()))];
        lit->ShowGlowEffect(true);
        SoundConfig::getInstance().PlaySoundLotteryTicketIdle();
        co_await RealSeconds(step);
        // The ticket is checked again after the wait, as it may have gone in the meantime.
        if (lit) lit->ShowGlowEffect(false);
    }
    if (slot >= 0 && slot < std::ssize(lotteryItems)) {
        lotteryItems[slot]->ShowGlowEffect(true);
        SoundConfig::getInstance().PlaySoundLotteryTicketIdle();
        // The rest on the chosen ticket comes on top of the duration, so a default show lasts
        // about 3.5 seconds.
        co_await RealSeconds(0.5f);
        lotteryItems[slot]->ShowGlowEffect(false);
    }
    // Reached even when the slot is out of range or no ticket is face down, so that isSpinning is
    // always cleared at the end of a show.
    DoSpinEnd();
}

void SeasonEventLotteryPanel::Skip() {
    if (!m_CurSpinResponse) return;
    // The routine is stopped before the lights go out; otherwise it could light another ticket. It
    // may have stopped at any ticket, so all of them are cleared.
    StopRoutine(m_Pick);
    for (const auto& ticket : lotteryItems) ticket->ShowGlowEffect(false);
    DoSpinEnd();
}

void SeasonEventLotteryPanel::DoSpinEnd() {
    // Lets each play end once, whether the show or a skip gets here first.
    if (!isSpinning || !m_CurSpinResponse) return;
    // Cleared before the refreshes below, because UpdateButton takes the play or skip text from
    // it.
    isSpinning = false;
    const int slot = m_CurSpinResponse->reward_slot;
    if (slot >= 0 && slot < std::ssize(lotteryItems)) {
        // The model is refreshed before the turn and before UpdateStatus, which would otherwise
        // grey out the winning ticket when it ends the round.
        lotteryItems[slot]->UpdateReward();
        lotteryItems[slot]->ShowFlipEffect();
    }
    SoundConfig::getInstance().PlaySoundLotteryTicketPick();
    UpdateRewardItems();
    UpdateStatus();
    // Not awaited, so the counts below are refreshed without waiting for the claim to finish.
    ClaimTail::Finish(m_CurSpinResponse->data, {});
    UpdateUISpin();
}

void SeasonEventLotteryPanel::OnClickClaimAllLotteryReward() {
    ClaimAll();
}

Task<> SeasonEventLotteryPanel::ClaimAll() {
    const SeasonEventClaimAllLotteryRewards response = OfflineLogic::ClaimAllSeasonEventLotteryRewards();
    if (response.success != 1) co_return;
    co_await ClaimTail::Finish(response.data, {});
    // The tab may have been left during the wait, and the board is reloaded only while it is
    // showing.
    if (IsActive()) ReloadRound();
}

void SeasonEventLotteryPanel::OnClickShowLotteryGuide() {
    PopupGuideText::getInstance().Show(LanguageUtils::GetLocalizeShort("lottery_guide", LanguageCategory::SeasonEvent));
}
