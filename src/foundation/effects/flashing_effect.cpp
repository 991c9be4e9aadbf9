#include "foundation/effects/flashing_effect.h"

#include "engine/core/guard.h"
#include "engine/core/services.h"
#include "engine/render/painted_renderer.h"
#include "engine/tween/tweens.h"

namespace {

// Sums of frame times fall a hair short of round durations.
constexpr double kSlack = 1e-5;

}  // namespace

// Every flash under way, in the order they began, moved on at the start of the tweens' pass.
class Flashes {
public:
    Flashes() {
        Tweens::AddPass([this] { Advance(); },
                        [this](bool held) {
                            for (const Ref<FlashingEffect>& flash : m_Flashes) {
                                if (flash) flash->m_Held = held;
                            }
                        });
    }

    void Add(FlashingEffect& flash) { m_Flashes.emplace_back(flash); }

private:
    // Those that begin during the tweens' pass wait for the next one.
    void Advance() {
        const float delta = Time::Delta(Clock::Game);
        if (delta == 0) return;
        for (size_t i = 0, count = m_Flashes.size(); i < count; ++i) {
            FlashingEffect* flash = m_Flashes[i].Get();
            if (!flash || flash->m_State == FlashingEffect::State::Off || flash->m_Held) continue;
            Guarded(flash, "a flash", [&] { flash->Advance(delta); });
        }
        std::erase_if(m_Flashes, [](const Ref<FlashingEffect>& flash) {
            return !flash || flash->m_State == FlashingEffect::State::Off;
        });
    }

    std::vector<Ref<FlashingEffect>> m_Flashes;
};

void FlashingEffect::OnCreate() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetNode().Get<PaintedRenderer>();
    SetBlink(0);
}

void FlashingEffect::Flash() {
    if (Time::Now() < nextTimeFlash) return;
    // One under way keeps its place in the list for the next.
    const bool listed = m_State != State::Off;
    Finish();
    m_State = State::Waiting;
    m_Held = false;
    m_Length = std::max(duration, 0.0f);
    m_Elapsed = 0;
    if (!listed) Services::Get<Flashes>().Add(*this);
    nextTimeFlash = Time::Now() + duration;
}

void FlashingEffect::Advance(float delta) {
    m_Elapsed += delta;
    if (std::exchange(m_State, State::On) == State::Waiting) SetBlink(1);
    if (m_Length > 0 && m_Elapsed + kSlack < double{m_Length}) return;
    m_State = State::Off;
    SetBlink(0);
}

void FlashingEffect::Finish() {
    if (m_State == State::Off) return;
    if (m_State == State::Waiting) SetBlink(1);
    m_State = State::Off;
    SetBlink(0);
}

bool FlashingEffect::IsFlashing() const {
    return m_SpriteRenderer && m_SpriteRenderer->Flash() > 0;
}

void FlashingEffect::SetBlink(float amount) {
    if (!m_SpriteRenderer) return;
    m_SpriteRenderer->SetFlashColor(flashingColor.WithAlpha(1));
    m_SpriteRenderer->SetFlash(amount);
}
