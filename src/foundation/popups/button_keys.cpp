#include "foundation/popups/button_keys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

#include "engine/render/screen.h"
#include "engine/tween/tweens.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_keys.h"
#include "engine/ui/ui_scroll.h"
#include "engine/ui/ui_space.h"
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

// Scrolls the list that holds `node` the least that shows it whole, its top where it is taller than the view.
void ShowWhole(UiScroll& scroll, Node& node) {
    const Rect view = scroll.GetRect().LocalRect();
    const Rect screen = Ui::ScreenRect(node);
    const Vec2 a = Ui::ScreenToLocal(scroll.GetNode(), screen.min);
    const Vec2 b = Ui::ScreenToLocal(scroll.GetNode(), screen.max);
    const Rect box{glm::min(a, b), glm::max(a, b)};
    // ScrollTo's place runs from the view's top (or left) at 0 to its bottom (or right) at 1.
    const bool across = scroll.GetDirection() == UiScroll::Direction::Horizontal;
    const int axis = across ? 0 : 1;
    const float length = std::max(view.Size()[axis], 1.0f);
    const float half = std::min(box.Size()[axis] / 2 / length, 0.5f);
    const bool pastStart = across ? box.min.x < view.min.x : box.max.y > view.max.y;
    const bool pastEnd = across ? box.max.x > view.max.x : box.min.y < view.min.y;
    if (pastStart || (pastEnd && half >= 0.5f)) return scroll.ScrollTo(node, half);
    if (pastEnd) scroll.ScrollTo(node, 1 - half);
}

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
    if (m_LightSpending) LightSpending();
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

// Waits until a tap reaches the popup's buttons, then lights the first that spends, if any.
void ButtonKeys::LightSpending() {
    const std::vector<Reachable> buttons = ReachableButtons(GetNode());
    if (buttons.empty()) return;
    m_LightSpending = false;
    if (m_Lit) return;
    const auto spending = std::ranges::find_if(
        buttons, [](const Reachable& item) { return static_cast<bool>(item.button->GetNode().Get<SpendingButton>()); });
    if (spending != buttons.end()) Light(spending->button);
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
    // A button of a list, lit by the arrows, is scrolled wholly into view, so that the player sees what Enter takes.
    if (const Ref<UiScroll> scroll = button->GetNode().GetInParents<UiScroll>();
        scroll && scroll->GetNode().IsWithin(GetNode()))
        ShowWhole(*scroll, ring);
    if (const Ref<UiImage> image = ring.Get<UiImage>())
        Tweens::Fade(*image, 0.6f, 0.5f).SetLoops(Tween::kForever, LoopMode::Yoyo).InRealTime();
}
