#include "foundation/popups/button_keys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_keys.h"
#include "foundation/kit/displays.h"
#include "foundation/kit/theme.h"
#include "foundation/popups/opening_guard.h"

namespace {

// Buttons whose middles lie this close in height read as one row.
constexpr float kRowPixels = 12;

struct Reachable {
    Ref<UiButton> button;
    Vec2 at;
};

// A tap-anywhere area (a result's, a backdrop that closes its popup): a ring around it would lie off the screen, and
// the arrow that lit it would seem to do nothing.
bool CoversTheScreen(const Rect& box) {
    return box.min.x <= 0 && box.min.y <= 0 && box.max.x >= Screen::Size().x && box.max.y >= Screen::Size().y;
}

// The buttons below `popup` that a tap reaches now, left to right and top to bottom.
std::vector<Reachable> ReachableButtons(const Node& popup) {
    std::vector<Reachable> found;
    for (const Ui::VisibleItem& item : Ui::ListVisible()) {
        if (item.kind != Ui::VisibleItem::Kind::Control || !item.tappable || !item.node->IsWithin(popup)) continue;
        if (CoversTheScreen(item.rect)) continue;
        const Ref<UiButton> button = item.node->Get<UiButton>();
        if (!button || !button->m_OnClick.HasListeners()) continue;
        if (std::ranges::any_of(found, [&](const Reachable& known) { return known.button.Get() == button.Get(); }))
            continue;
        found.push_back({button, item.rect.Center()});
    }
    std::ranges::sort(found, [](const Reachable& a, const Reachable& b) {
        if (std::abs(a.at.y - b.at.y) > kRowPixels) return a.at.y > b.at.y;
        return a.at.x < b.at.x;
    });
    return found;
}

}  // namespace

void ButtonKeys::Update() {
    const Node& popup = GetNode();
    if (OpeningGuard::Guards(popup)) return;
    if (UiKeys::Struck(Key::Right) || UiKeys::Struck(Key::D) || UiKeys::Struck(Key::Left) || UiKeys::Struck(Key::A)) {
        UiKeys::Offer(Key::Right, Key::D, popup, Bind(this, [this] { Step(1); }));
        UiKeys::Offer(Key::Left, Key::A, popup, Bind(this, [this] { Step(-1); }));
    }
    if (!m_Lit) return;
    // The lit button goes dark once a tap could no longer reach it.
    if (!m_Lit->IsActive() || !m_Lit->IsInteractable()) return Light({});
    UiKeys::Offer(Key::Enter, Key::Space, m_Lit->GetNode(),
                  Bind(this,
                       [this] {
                           if (m_Lit && Ui::TapPoint(m_Lit->GetNode())) m_Lit->Click();
                       }),
                  UiKeys::Stand::Lit);
}

void ButtonKeys::Step(int step) {
    const std::vector<Reachable> buttons = ReachableButtons(GetNode());
    if (buttons.empty()) return Light({});
    const auto lit = std::ranges::find(buttons, m_Lit.Get(), [](const Reachable& item) { return item.button.Get(); });
    const int count = static_cast<int>(buttons.size());
    if (lit != buttons.end())
        return Light(buttons[(static_cast<int>(lit - buttons.begin()) + step + count) % count].button);
    // From nothing lit, the first button at that end that spends nothing; none when all of them spend.
    for (int k = 0; k < count; ++k) {
        const Reachable& button = buttons[step > 0 ? k : count - 1 - k];
        if (!button.button->GetNode().Get<SpendingButton>()) return Light(button.button);
    }
}

// A paper-white ring around the lit button, which breathes so that it reads as a highlight and not as the art. It is
// not gold: gold marks what is chosen or due (the selected tab, today's card), and a gold ring would run into it.
void ButtonKeys::Light(Ref<UiButton> button) {
    if (m_Ring) m_Ring->Destroy();
    m_Ring = {};
    m_Lit = button;
    if (!button) return;
    Node& ring =
        kit::Tinted(kit::shapes::kOutline, kit::palette::kPaper).Cover(-8).Named("KeyLight").Build(button->GetNode());
    m_Ring = ring;
    if (const Ref<UiImage> image = ring.Get<UiImage>())
        Tweens::Fade(*image, 0.6f, 0.5f).SetLoops(Tween::kForever, LoopMode::Yoyo).InRealTime();
}
