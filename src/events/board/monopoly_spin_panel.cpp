/*
 * Plays back throws that the board has already decided. A throw asks the board for a face, saves
 * the game and starts the die's animation; when that completes, PlayNextAnimationIfPossible takes
 * steps off board.actionStack, and each step calls it again until the stack is empty. currentSlot
 * is where the piece is drawn, while the saved current_slot is where it belongs after the throw.
 * SkipMovement brings the first to the second and reveals the rewards still listed by the board.
 */
#include "events/board/monopoly_spin_panel.h"

#include "analytics/ads/tk_ad_utils.h"
#include "data/mini_event/mini_event_utils.h"
#include "data/mini_event/mini_events.h"
#include "data/rewards/base_reward_data.h"
#include "data/save/game_data.h"
#include "data/save/progress.h"
#include "engine/animation/rig.h"
#include "engine/async/waits.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "events/board/monopoly_slot.h"
#include "events/board/popup_choose_dice.h"
#include "events/mini/chests/mini_event_reward_progress_bar.h"
#include "events/mini/offers/popup_mini_event_offer.h"
#include "foundation/popups/toast.h"
#include "foundation/text/language_utils.h"
#include "foundation/util/game_utils.h"
#include "foundation/util/time_utils.h"
#include "rewards/reveal/reward_shower.h"

namespace {

constexpr float kStepSeconds = 1;
constexpr float kArrive = 0.1f;
constexpr float kToastSeconds = 1.5f;
constexpr float kTurnPause = 0.5f;

std::string PanelText(std::string_view key, std::string_view fallback) {
    return LanguageUtils::GetLocalizeString(key, fallback, EnumName(LanguageCategory::MiniEvent));
}

// The local is a reference to the saved pointer, so a record made here on first use becomes part
// of the progress itself.
MonopolyData& BoardData() {
    Shared<MonopolyData>& board = DBHelper::Progress().mini_event_monopoly_data;
    if (!board) board = MakeShared<MonopolyData>();
    return *board;
}

int AdThrowsLeft() {
    const Shared<MiniEventData> day = DBHelper::GetMiniEventData("mini_event_monopoly");
    return day ? day->mini_event_ad_play : 0;
}

void OpenOffers() {
    PopupMiniEventOffer::getInstance().Show(MiniEventType::Monopoly);
}

void ShowEnded() {
    Toast::getInstance().showToast(
        LanguageUtils::GetLocalizeString("event_ended", "The event has ended.", EnumName(LanguageCategory::DailyEvent)),
        2);
}

}  // namespace

void MonopolySpinPanel::OnEnable() {
    StopAllRoutines();
    DBHelper::CheckDailyLoginMiniEvent(MiniEventType::Monopoly);
    if (firstLoad) {
        LoadConfig();
        firstLoad = false;
        // The skip runs while hideOfferFirstLoad is still true, so its CheckShowOffers returns
        // early. Clearing the flag before the skip would let the offers open by themselves as the
        // panel first appears.
        Invoke("FirstSkip", 0.01f, [this] {
            SkipMovement();
            hideOfferFirstLoad = false;
        });
    }
    UpdateUI();
}

void MonopolySpinPanel::LoadConfig() {
    miniEventRewardProgressBar->SetupProgressBar(DBHelper::GetListMiniEventRewards("mini_event_monopoly"));
    currentSlot = BoardData().current_slot;
    // The loop below indexes _monopolySlots up to the fixed slot count, so a list of another
    // length hides the board just as a failed config does.
    const bool loaded = board.LoadConfig() && std::ssize(_monopolySlots) == MonopolyBoard::MONOPOLY_SLOT_COUNT;
    if (loaded) {
        for (int i = 0; i < MonopolyBoard::MONOPOLY_SLOT_COUNT; ++i) _monopolySlots[i]->SetSlot(board.Slots()[i]);
    } else {
        boardHolder->SetActive(false);
    }
    PopupChooseDice::getInstance().onClickChooseDice =
        Bind(this, [this](int face) { OnClickChooseElectiveDice(face); });
    testerTools->SetActive(GameUtils::IsTester());
    PlaceOn(currentSlot);
}

void MonopolySpinPanel::OnClickRollDice() {
    // The board chooses the answer from the playback state, the tokens, the advert throws and the
    // spins left; the switch only carries it out. A press during playback must not reach a second
    // throw, which is why isPlayingAnimation is passed in.
    const MonopolyRollAnswer answer = MonopolyBoard::AnswerRoll(
        isPlayingAnimation, BoardData().mini_event_monopoly_token, AdThrowsLeft(), board.SpinLeft());
    switch (answer) {
        case MonopolyRollAnswer::Skip:
            return SkipMovement();
        case MonopolyRollAnswer::AdThrow:
            return DoRollDiceByAd();
        case MonopolyRollAnswer::TokenThrow:
            return DoRollDice();
        case MonopolyRollAnswer::OutOfDice:
            Toast::getInstance().showToast(
                PanelText("out_of_dice", "No more chances left... Please come back tomorrow!"), 2);
            return OpenOffers();
        case MonopolyRollAnswer::Offers:
            return OpenOffers();
    }
}

void MonopolySpinPanel::DoRollDice() {
    const int face = board.DoRollDice();
    if (face == 0) return ShowEnded();
    // Saving comes before the display, so leaving in the middle of the animation loses only the
    // playback and not the result.
    DBHelper::PersitGameData();
    StartThrowDisplay(face, true);
    UpdateUI();
}

void MonopolySpinPanel::DoRollDiceByAd() {
    ThrowByAd();
}

Task<> MonopolySpinPanel::ThrowByAd() {
    // No advert for a throw that the window's end would refuse.
    if (!MiniEventUtils::CheckMiniEventAvailable(MiniEventType::Monopoly)) co_return ShowEnded();
    // An advert that does not earn its reward ends here, before the board is asked for a throw.
    if (!co_await TKAdUtils::ShowRewardedVideoAsync("monopoly_roll_ad")) co_return;
    const int face = board.DoRollDiceByAdWatched();
    // The window can close while the advert plays, so the earlier check does not make this one
    // redundant.
    if (face == 0) co_return ShowEnded();
    DBHelper::PersitGameData();
    StartThrowDisplay(face, true);
    UpdateUI();
}

void MonopolySpinPanel::OnClickChooseElectiveDice(int face) {
    // The skip has to come before the board's throw. It clears actionStack and takes the pending
    // rewards, so run afterwards it would wipe out the new throw's steps; run first, it also puts
    // the piece on the saved slot from which the new walk starts.
    SkipMovement();
    if (!board.OnClickChooseElectiveDice(face)) return ShowEnded();
    DBHelper::PersitGameData();
    StartThrowDisplay(face, false);
    UpdateUI();
}

void MonopolySpinPanel::StartThrowDisplay(int face, bool byButton) {
    // Playback counts as running from the die's roll on, not from the first walk, so a press
    // during the roll is already treated as one made in the middle of a throw.
    SetPlayAnimationState(true);
    if (byButton) {
        btnRollAnim->Set(0, "click", false).OnComplete(Bind(this, [this] { btnRollAnim->Set(0, "idle", true); }));
    }
    diceAnim->Set(0, "roll_" + std::to_string(face), false).OnComplete(Bind(this, [this] {
        playerAnim->Set(0, "run", true);
        PlayNextAnimationIfPossible();
    }));
}

void MonopolySpinPanel::PlayNextAnimationIfPossible() {
    if (board.actionStack.empty()) {
        CheckShowOffers();
        diceAnim->Set(0, "idle", true);
        playerAnim->Set(0, "idle", true);
        // The price went while the throw played: a token, or an advert once the dice are out.
        UpdateButton();
        return;
    }
    // Steps are taken from the back, so the one the board pushed last plays first. It is removed
    // before its routine starts, because that routine calls this method again at its end and must
    // find the following step there.
    const MonopolyStep step = board.actionStack.back();
    board.actionStack.pop_back();
    if (step.kind == MonopolyStep::Kind::Toast) {
        RestartRoutine(m_Step, ShowToastAndWaitForSecond(step.toast, kTurnPause));
    } else {
        RestartRoutine(m_Step, MoveToSlot(step.slot, step.direction, step.reward));
    }
}

// The text is taken by value because the caller's step is gone by the time the routine resumes. An
// empty text costs no pause. The pause of 0.5 seconds is shorter than the toast's 1.5, so the next
// step begins while the toast is still up.
Routine MonopolySpinPanel::ShowToastAndWaitForSecond(std::string text, float pause) {
    if (!text.empty()) {
        Toast::getInstance().showToast(text, kToastSeconds);
        co_await Seconds(pause);
    }
    PlayNextAnimationIfPossible();
}

Routine MonopolySpinPanel::MoveToSlot(int target, SpinMoveDirection direction, Shared<BaseRewardData> reward) {
    SetPlayAnimationState(true);
    float elapsed = 0;
    UiRect& piece = UiRect::Of(*playerGO);
    while (true) {
        if (currentSlot == target) {
            // The state is cleared before the next step is asked for, because with an empty stack
            // that call ends in UpdateButton, which shows the price only when nothing is playing.
            // The reveal is not awaited, so the playback does not wait for it.
            SetPlayAnimationState(false);
            ShowRewards(reward);
            PlayNextAnimationIfPossible();
            co_return;
        }
        const int step = direction == SpinMoveDirection::Forward ? 1 : -1;
        // Adding the slot count keeps the remainder from going negative on a backward walk: from
        // slot 0 the sum is the count minus 1, which is the last slot.
        const int next = (currentSlot + step + MonopolyBoard::MONOPOLY_SLOT_COUNT) % MonopolyBoard::MONOPOLY_SLOT_COUNT;
        const Vec2 to = SlotPosition(next);
        const Vec2 at = piece.AnchoredPosition();
        // currentSlot advances only on arrival, one slot at a time, and the piece is snapped to
        // the exact position so that small gaps do not add up along the walk.
        if (Distance(at, to) < kArrive) {
            elapsed = 0;
            currentSlot = next;
            piece.SetAnchoredPosition(to);
        } else {
            // The blend starts from the piece's present position, not from the slot it left, so
            // each frame covers a share of the distance that remains. At 0.5 seconds that share is
            // half, and at 1 second it is all of it, which bounds the time of one hop.
            piece.SetAnchoredPosition(Lerp(at, to, std::min(elapsed / kStepSeconds, 1.0f)));
            elapsed += Time::Delta();
        }
        co_await NextFrame();
    }
}

Task<> MonopolySpinPanel::ShowRewards(Shared<BaseRewardData> reward) {
    if (!reward) co_return;
    co_await RewardShower(reward, true).ShowReward(true);
    // Once its reveal is over, the reward leaves the list that SkipMovement draws on, so a later
    // skip does not show it again.
    std::erase(board._listSlotRewardData, reward);
}

Task<> MonopolySpinPanel::ShowRewards(std::vector<Shared<BaseRewardData>> rewards) {
    if (rewards.empty()) co_return;
    // Several rewards are merged into one, so a skip opens a single reveal instead of one for
    // each.
    auto merged = MakeShared<BaseRewardData>();
    for (const Shared<BaseRewardData>& reward : rewards) merged->AddReward(reward);
    board._listSlotRewardData.clear();
    co_await RewardShower(merged, true).ShowReward(true);
}

void MonopolySpinPanel::SkipMovement() {
    // The routines stop first, so no walk can move the piece after it has been placed on its final
    // slot.
    StopAllRoutines();
    SetPlayAnimationState(false);
    board.actionStack.clear();
    currentSlot = BoardData().current_slot;
    PlaceOn(currentSlot);
    btnRollAnim->Set(0, "idle", true);
    diceAnim->Set(0, "idle", true);
    playerAnim->Set(0, "idle", true);
    // The exchange hands the list over and leaves the board's own empty, so a second skip finds
    // nothing to reveal.
    ShowRewards(std::exchange(board._listSlotRewardData, {}));
    CheckShowOffers();
    UpdateButton();
}

void MonopolySpinPanel::CheckShowOffers() {
    if (hideOfferFirstLoad) return;
    MonopolyData& data = BoardData();
    // The offers open by themselves only once for a saved record, and only when no token is left.
    if (data.first_time_show_offer || data.mini_event_monopoly_token >= 1) return;
    data.first_time_show_offer = true;
    OpenOffers();
}

void MonopolySpinPanel::SetPlayAnimationState(bool playing) {
    isPlayingAnimation = playing;
    txtPushToRoll->SetActive(!playing);
    txtSkip->SetActive(playing);
}

void MonopolySpinPanel::UpdateUI() {
    const MonopolyData& data = BoardData();
    const int left = board.SpinLeft();
    txtCumulativeSpins->SetText(std::to_string(data.current_cumulative_spins));
    txtChancesCount->SetText(std::to_string(left));
    // The division is between whole numbers, so a started minute is dropped: 119 seconds count as
    // 1 minute.
    txtChancesTime->SetText(
        MyUtils::FormatTimeMinutes(static_cast<int>(DBHelper::GetMiniEventSpinTimeRemainInSeconds()) / 60));
    txtTokenCount->SetText("x" + std::to_string(data.mini_event_monopoly_token));
    txtPickDiceTurn->SetText("x" + std::to_string(data.mini_event_monopoly_elective_dice));
    btnPickDice->SetInteractable(data.mini_event_monopoly_elective_dice >= 1);
    miniEventRewardProgressBar->UpdateUI();
    for (const Ref<MonopolySlot>& slot : _monopolySlots) slot->UpdateUI();
    UpdateButton();
}

void MonopolySpinPanel::UpdateButton() {
    rollPriceHolder->SetActive(!isPlayingAnimation);
    // The advert is the price only when no token is left and both an advert throw and a spin
    // remain. With 0 tokens, 2 advert throws and 5 spins the advert icon shows; a single token
    // brings the token icon back.
    const bool ad = AdThrowsLeft() > 0 && BoardData().mini_event_monopoly_token < 1 && board.SpinLeft() > 0;
    iconWatchAd->SetActive(ad);
    iconToken->SetActive(!ad);
    UiRect::RebuildLayout();
}

void MonopolySpinPanel::OnClickOpenSelectDicePopup() {
    if (board.SpinLeft() < 1) {
        return Toast::getInstance().showToast(
            PanelText("out_of_dice", "No more chances left... Please come back tomorrow!"), 2);
    }
    if (isPlayingAnimation) {
        return Toast::getInstance().showToast(
            PanelText("player_moving_warning",
                      "You cannot select a dice while moving! Please wait until the player has "
                      "finished moving or choose to skip"),
            2);
    }
    PopupChooseDice::getInstance().Show();
}

void MonopolySpinPanel::AddSpinTurn() {
    MonopolyBoard::AddSpinTurn();
    UpdateUI();
}

void MonopolySpinPanel::AddElectiveDice() {
    MonopolyBoard::AddElectiveDice();
    UpdateUI();
}

void MonopolySpinPanel::PlaceOn(int slot) {
    if (playerGO) UiRect::Of(*playerGO).SetAnchoredPosition(SlotPosition(slot));
}

Vec2 MonopolySpinPanel::SlotPosition(int slot) const {
    // LoadConfig places the piece even when the slot list has the wrong length, so an index
    // outside the list gives the origin instead of reading past the end.
    if (slot < 0 || slot >= std::ssize(_monopolySlots)) return {0, 0};
    return UiRect::Of(_monopolySlots[slot]->GetNode()).AnchoredPosition();
}
