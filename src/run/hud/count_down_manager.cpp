/*
 * Runs a count-down as a routine that waits in real seconds, with its node shown at the start and
 * hidden at the end. StartCountDown puts the texts, the seconds and the callback in members, and
 * CountDown reads them between its waits.
 */
#include "run/hud/count_down_manager.h"

#include "engine/async/waits.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_label.h"
#include "foundation/kit/kit.h"

namespace {

constexpr float kStep = 1;

}  // namespace

void CountDownManager::StartCountDown(int seconds, std::string startMessage, std::string endMessage, Action<> onDone) {
    GetNode().SetActive(true);
    countDownTimer = seconds;
    countDownStartMessage = std::move(startMessage);
    countDownEndMessage = std::move(endMessage);
    onCountDownComplete = std::move(onDone);
    // The members are filled first because the routine works from them. One handle holds the
    // routine, so a new start replaces the count in progress.
    RestartRoutine(m_Counting, CountDown());
}

Routine CountDownManager::CountDown() {
    const auto show = [this](const std::string& text) {
        if (txtCountDown) txtCountDown->SetText(text);
    };
    if (!countDownStartMessage.empty()) {
        show(countDownStartMessage);
        co_await RealSeconds(kStep);
    }
    // From 3 it shows 3, 2 and 1 for a second each and never 0; with both messages the whole takes
    // five seconds. Zero or less skips the figures.
    while (countDownTimer > 0) {
        show(std::to_string(countDownTimer));
        co_await RealSeconds(kStep);
        --countDownTimer;
    }
    if (!countDownEndMessage.empty()) {
        show(countDownEndMessage);
        co_await RealSeconds(kStep);
    }
    if (onCountDownComplete) onCountDownComplete();
    GetNode().SetActive(false);
}

namespace {

// A canvas of its own with one big outlined figure in the middle; it lets every tap through.
void BuildCountDownManager(CountDownManager& countDown) {
    using namespace kit;
    Hud(countDown, {.order = 35},
        Text("3")
            .FontSize(font::kHuge * 2)
            .Outlined()
            .Named("TxtCountDown")
            .Over(Anchor::Center)
            .Into(countDown.txtCountDown));
    countDown.GetNode().SetActive(false);
}

}  // namespace

GV_TEMPLATE(CountDownManager::kTemplate, BuildCountDownManager);
