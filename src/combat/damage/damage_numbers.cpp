#include "combat/damage/damage_numbers.h"

#include <optional>

#include "engine/core/guard.h"
#include "engine/core/prefetch.h"
#include "engine/core/services.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kRise = 1;
constexpr float kRiseTime = 0.3f;
constexpr float kFadeTime = 0.5f;
constexpr float kShowTime = kRiseTime + kFadeTime;
// Sums of frame times fall a hair short of round durations.
constexpr double kSlack = 1e-5;
// Numbers asked for ahead of their turn, enough to hide the wait for memory behind the work on those before.
constexpr size_t kAhead = 6;

// How far an eased-out step of `duration` has come at `time` into it, as its tween works it out: nothing before it
// begins; exactly 1 once it ends.
std::optional<float> Progress(double time, float duration, bool& ended) {
    if (ended || time < -kSlack) return std::nullopt;
    if (time + kSlack >= double{duration}) {
        ended = true;
        return 1.0f;
    }
    return Eased(Ease::OutQuad, static_cast<float>(time) / duration);
}

}  // namespace

DamageNumbers::DamageNumbers() {
    Tweens::AddPass([this] { Advance(); },
                    [this](bool held) {
                        for (Rising& rising : m_Rising) rising.held = held;
                    });
}

DamageNumbers& DamageNumbers::Get() {
    return Services::Get<DamageNumbers>();
}

void DamageNumbers::Play(TextDMGEffect& text) {
    const Node& node = text.GetNode();
    const TextRenderer* label = text.m_LbDam.Get();
    const SpriteRenderer* image = text.m_CritImg.Get();
    m_Rising.push_back(
        {.text = text,
         .memory = {text.GetLife().Address(), &text, &text.m_Showing, label, text.m_LbDam.GetLife().Address(), image},
         .node = &node,
         .showing = ++text.m_Showing,
         .to = node.LocalPosition() + Vec2{0, kRise}});
}

// A number that has gone since only has its old memory asked for, which does no harm.
void DamageNumbers::AskAhead(size_t i) const {
    if (i >= m_Rising.size()) return;
    for (const void* memory : m_Rising[i].memory) {
        if (memory) Prefetch(memory, 1);
    }
    Prefetch(m_Rising[i].node, sizeof(Node));
}

// At the start of the tweens' pass: a number shown during it waits for the next one. A number leaves the list once it
// has faded.
void DamageNumbers::Advance() {
    const float delta = Time::Delta(Clock::Game);
    if (delta == 0) return;
    for (size_t i = 0, count = m_Rising.size(); i < count; ++i) {
        AskAhead(i + kAhead);
        TextDMGEffect* text = m_Rising[i].text.Get();
        if (!text || text->m_Showing != m_Rising[i].showing) {
            m_Rising[i].faded = true;
        } else if (!m_Rising[i].faded && !m_Rising[i].held) {
            Guarded(text, "a damage number", [&] { Show(m_Rising[i], delta); });
        }
    }
    std::erase_if(m_Rising, [](const Rising& rising) { return rising.faded; });
}

// The rise, then the fade; the whole runs evenly and each part is eased out.
void DamageNumbers::Show(Rising& rising, float delta) {
    TextDMGEffect& text = *rising.text;
    rising.elapsed += delta;
    const bool ends = rising.elapsed + kSlack >= double{kShowTime};
    const float time = ends ? kShowTime : static_cast<float>(rising.elapsed);
    const float along = time / kShowTime * kShowTime;
    Node& node = text.GetNode();
    if (!std::exchange(rising.started, true)) rising.from = node.LocalPosition();
    if (const std::optional<float> risen = Progress(along, kRiseTime, rising.risen))
        node.SetLocalPosition(*risen == 1 ? rising.to : rising.from + (rising.to - rising.from) * *risen);
    if (const std::optional<float> faded = Progress(along - kRiseTime, kFadeTime, rising.faded))
        text.SetFade(*faded == 1 ? 0 : 1 - *faded);
    rising.faded |= ends;
}
