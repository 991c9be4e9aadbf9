// The phases of a spin. Each is a routine on real time; a tap skips the three main phases straight to the end.

#include "engine/async/waits.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "foundation/sound/sound_config.h"
#include "run/popups/perks/lucky_wheel_item.h"
#include "run/popups/perks/popup_lucky_wheel.h"

namespace {

constexpr float kFirstPhaseWait = 0.5f;
constexpr float kFirstPhaseStep = 0.04f;
constexpr float kLapStep = 0.075f;
constexpr float kSweepStep = 0.05f;
// A ring position counted from 0, hence slot 11.
constexpr int kSweepCentre = 10;
constexpr float kAfterDecided = 0.3f;
constexpr float kBeforeResult = 0.5f;
constexpr float kCardPop = 0.35f;
constexpr float kCardGap = 0.1f;
constexpr int kGoldPerDecidedSlot = 50;

void PlayStep() {
    SoundConfig::getInstance().PlaySoundLuckyWheelIdle();
}

// Where the extra pointers of a spin for two to four perks stand, ahead of the first.
std::vector<int> PointerOffsets(int pointers) {
    // Spread over 16 slots: two pointers stand opposite each other, three leave gaps of 5, 5 and
    // 6, four stand a quarter apart. One perk, and also five, run with a single pointer.
    switch (pointers) {
        case 2:
            return {0, 8};
        case 3:
            return {0, 5, 10};
        case 4:
            return {0, 4, 8, 12};
        default:
            return {0};
    }
}

}  // namespace

// Moves every pointer one slot on and counts the step's gold. The offsets lie at least 4 apart, so
// putting out one pointer's old slot cannot darken the slot another has just lit. Sums past the
// ring's end wrap in GetBlockItem: 15 + 12 = 27 is position 11.
void PopupLuckyWheel::Step(int pointers) {
    const int previous = currentIndex;
    ++currentIndex;
    NormalizeIndex();
    for (const int offset : PointerOffsets(pointers)) {
        if (previous >= 0)
            if (LuckyWheelItem* before = GetBlockItem(previous + offset)) before->SelectSlot(false);
        if (LuckyWheelItem* now = GetBlockItem(currentIndex + offset)) now->SelectSlot(true);
    }
    PlayStep();
    currentGold += m_Spin.addGold;
    ShowGold(currentGold);
}

// Light spreads from slot 11 both ways round the ring and back, twice, before a spin for five.
Routine PopupLuckyWheel::PrepareFiveSpin() {
    m_ButtonSpin->SetActive(false);
    ShowAdSpin(false);
    if (m_ButtonSkipAds) m_ButtonSkipAds->SetActive(false);
    // No skip action exists during the sweep, so taps do nothing until PreSpin sets one.
    m_OnClickSkip = {};
    m_FireworksParticle->Stop();
    const int steps = static_cast<int>(m_LuckyWheelItems.size()) / 2;
    // Even passes light the ring, odd ones darken it in the same order, so it ends dark. With 16
    // slots, k runs from 0 to 8 and both sides meet at position 2, since 10 + 8 wraps to it. The
    // four passes take 4 x 9 x 0.05 = 1.8 s.
    for (int pass = 0; pass < 4; ++pass) {
        const bool light = pass % 2 == 0;
        for (int k = 0; k <= steps; ++k) {
            for (const int index : {kSweepCentre + k, kSweepCentre - k})
                if (LuckyWheelItem* item = GetBlockItem(index)) item->SelectSlot(light);
            PlayStep();
            co_await RealSeconds(kSweepStep);
        }
    }
    m_FireworksParticle->Stop();
    // This replaces the handle of the routine that is running, so it has to be the last thing done
    // here; the later phases hand over likewise.
    RestartRoutine(m_Sequence, PreSpin());
}

Routine PopupLuckyWheel::PreSpin() {
    m_TextSkip->SetActive(true);
    m_ButtonSpin->SetActive(false);
    ShowAdSpin(false);
    // The sum the steps below will have counted: 20 steps at 3 gold would make 60. AfterPreSpin
    // settles this sum into originalGold.
    pendingGold = m_Spin.preSpinTimes * m_Spin.addGold;
    // Stays in place through the lap and the deciding walk, until FinalizeResult clears it.
    m_OnClickSkip = Bind(this, [this] {
        ClearHighlights();
        FinalizeResult();
    });
    m_CoinParticle->Restart();
    co_await RealSeconds(kFirstPhaseWait);
    for (int step = 0; step < m_Spin.preSpinTimes; ++step) {
        Step(m_Spin.perkNum);
        co_await RealSeconds(kFirstPhaseStep);
    }
    RestartRoutine(m_Sequence, AfterPreSpin());
}

Routine PopupLuckyWheel::AfterPreSpin() {
    originalGold += pendingGold;
    // currentGold runs with the steps for display, while originalGold holds what finished phases
    // have settled; each new phase starts from the settled sum.
    currentGold = originalGold;
    ShowGold(currentGold);
    ClearHighlights();
    pendingGold = LuckyWheelSpin::kSlotCount * m_Spin.addGold;
    // One whole lap with a single pointer, 16 x 0.075 = 1.2 s, which leaves it on the position
    // where it began.
    for (int step = 0; step < LuckyWheelSpin::kSlotCount; ++step) {
        Step(1);
        co_await RealSeconds(kLapStep);
    }
    DecidingSpin();
}

void PopupLuckyWheel::DecidingSpin() {
    originalGold += pendingGold;
    currentGold = originalGold;
    ShowGold(currentGold);
    RestartRoutine(m_Deciding, IDecide());
    // The call comes from inside the m_Sequence routine, so that handle is stopped last, after the
    // deciding walk has started.
    StopRoutine(m_Sequence);
}

// The pointer walks on to each won result in the order they were drawn, and marks it.
Routine PopupLuckyWheel::IDecide() {
    const int slots = static_cast<int>(m_LuckyWheelItems.size());
    const PerkList won = m_Spin.Won();
    std::vector<int> targets;
    for (const auto& [slot, perk] : m_Spin.m_Result)
        if (std::ssize(targets) < m_Spin.perkNum) targets.push_back(slot);

    // The pointer's position turned into a slot number, to be comparable with the targets.
    int from = currentIndex + 1;
    pendingIndex = 0;
    for (const int target : targets) {
        const LuckyWheelItem* item = GetBlockBySlotIndex(target);
        if (!item) {
            Hide();
            co_return;
        }
        // The way forward round the ring: from slot 14 to slot 3 is (3 - 14) % 16 + 16 = 5 steps.
        // A distance of 0 counts as a full lap, because the walk below steps before it compares.
        const int steps = ((target - from) % slots + slots) % slots;
        pendingIndex += steps == 0 ? slots : steps;
        from = target;
    }
    pendingGold = pendingIndex * m_Spin.addGold + m_Spin.perkNum * kGoldPerDecidedSlot;

    for (const int target : targets) {
        LuckyWheelItem* item = GetBlockBySlotIndex(target);
        // Without a slot to reach, the walk below would never end, so the popup closes and grants
        // nothing.
        if (!item) {
            Hide();
            co_return;
        }
        do {
            Step(1);
            co_await RealSeconds(kLapStep);
        } while (GetBlockItem(currentIndex) != item);
        co_await RealSeconds(kLapStep);
        item->DecideSlot(true);
        currentGold += kGoldPerDecidedSlot;
    }
    co_await RealSeconds(kAfterDecided);
    FinalizeResult();
}

// Reached at the end of the walk or by a skip from any phase since PreSpin, so it relies on
// nothing that the routines have drawn: they are stopped, every light and mark is cleared, and the
// winning slots are marked afresh from m_Result.
void PopupLuckyWheel::FinalizeResult() {
    originalGold += m_Spin.preCalculatedGold;
    currentGold = originalGold;
    ShowGold(currentGold);
    // Cleared so that a tap during the wait for the cards cannot come through here again and add
    // the gold twice.
    m_OnClickSkip = {};
    m_CoinParticle->Stop();
    StopRoutine(m_Sequence);
    StopRoutine(m_Deciding);
    m_TextSkip->SetActive(false);
    for (const Ref<LuckyWheelItem>& item : m_LuckyWheelItems) {
        item->SelectSlot(false);
        item->DecideSlot(false);
    }
    int marked = 0;
    for (const auto& [slot, perk] : m_Spin.m_Result) {
        // The same first perkNum entries that IDecide takes as its targets.
        if (marked++ >= m_Spin.perkNum) break;
        if (LuckyWheelItem* item = GetBlockBySlotIndex(slot)) item->DecideSlot(true);
    }
    SoundConfig::getInstance().PlaySoundLuckyWheelPick();
    RestartRoutine(m_Sequence, ShowResultLater());
}

Routine PopupLuckyWheel::ShowResultLater() {
    co_await RealSeconds(kBeforeResult);
    ShowResult();
}

void PopupLuckyWheel::ShowResult() {
    m_OnClickSkip = {};
    m_ButtonSkip->SetActive(false);
    m_ResultBG->SetActive(true);
    RestartRoutine(m_Showing, ShowingResult());
}

Routine PopupLuckyWheel::ShowingResult() {
    for (const Ref<LuckyWheelResult>& card : m_LuckyWheelResults) card->GetNode().SetActive(false);
    int index = 0;
    for (const auto& perk : m_Spin.Won()) {
        // Winnings beyond the number of cards would go unseen, yet ApplyPerk still grants them, as
        // it goes by Won().
        if (index >= std::ssize(m_LuckyWheelResults)) break;
        LuckyWheelResult& card = *m_LuckyWheelResults[index++];
        card.GetNode().SetActive(true);
        card.SetPerk(perk, 1);
        card.GetNode().SetLocalScale(0);
        Tweens::Scale(card.GetNode(), 1, kCardPop).InRealTime();
        SoundConfig::getInstance().PlaySoundLuckyWheelCollect();
        // Shorter than a card's pop of 0.35 s, so the pops overlap. Five cards take 5 x 0.1 s, and
        // the button follows 0.5 s later.
        co_await RealSeconds(kCardGap);
    }
    co_await RealSeconds(kBeforeResult);
    // This is what lets ApplyPerk act, so nothing can be collected before the cards have been
    // dealt.
    m_ConfirmButtonContainer->SetActive(true);
}
