/*
 * Keeps a button's time label current by having each tick schedule the next. Start gives its run a
 * new number, and a tick that carries an older number ends without scheduling another, so replaced
 * countdowns die out.
 */
#include "shop/offers/offer_countdown.h"

#include "engine/scene/component.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/call_func_delay.h"

namespace {

constexpr float kTickSeconds = 60;

}  // namespace

void OfferCountdown::Start(Component& button, Ref<UiLabel> label, std::function<std::string()> timeLeft) {
    m_Button = &button;
    m_Label = std::move(label);
    m_TimeLeft = std::move(timeLeft);
    Tick(++m_Runs);
}

void OfferCountdown::Tick(int run) {
    // A button found inactive also ends the run; showing it again takes a new Start.
    if (run != m_Runs || !m_Button->IsActive()) return;
    const std::string time = m_TimeLeft();
    if (time.empty()) {
        m_Button->SetActive(false);
        return;
    }
    if (m_Label) m_Label->SetText(time);
    // The countdown lives in its button, so the button's life covers it.
    CallFuncDelay::CallFunc(kTickSeconds, true, Bind(m_Button, [this, run] { Tick(run); }));
}
