#include "foundation/kit/close_button_stack.h"

#include <algorithm>
#include <vector>

#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_system.h"

namespace kit {

namespace {

std::vector<StackedCloseButton*>& Buttons() {
    static std::vector<StackedCloseButton*> buttons;
    return buttons;
}

// Set while close buttons are shown and hidden here, whose hooks then wait.
bool s_Arranging = false;

}  // namespace

// On the layer of a close button that stepped aside: a popup that goes while it stands aside finds it in place when it
// shows again.
class CloseButtonLayer final : public Component {
protected:
    void OnDisable() override {
        for (StackedCloseButton* button : Buttons()) {
            if (!button->m_SteppedAside || !button->GetNode().IsWithin(GetNode())) continue;
            button->m_SteppedAside = false;
            s_Arranging = true;
            button->GetNode().SetActive(true);
            s_Arranging = false;
        }
    }
};

void StackedCloseButton::OnCreate() {
    Buttons().push_back(this);
}

void StackedCloseButton::OnEnable() {
    Arrange();
}

void StackedCloseButton::OnDisable() {
    Arrange();
}

void StackedCloseButton::OnDestroy() {
    std::erase(Buttons(), this);
}

void StackedCloseButton::Arrange() {
    if (s_Arranging) return;
    s_Arranging = true;
    // Back to front, the layers drawn now.
    const std::vector<UiCanvas*> layers = UiSystem::Get().Layers();
    struct Standing {
        StackedCloseButton* button;
        UiCanvas* layer;
        ptrdiff_t depth;
    };
    std::vector<Standing> standing;
    for (StackedCloseButton* button : Buttons()) {
        Node& node = button->GetNode();
        const bool waiting = button->m_SteppedAside && node.Parent() && node.Parent()->IsActive();
        if (!node.IsActive() && !waiting) continue;
        UiCanvas* layer = UiCanvas::Of(node);
        const auto at = std::ranges::find(layers, layer);
        if (at != layers.end()) standing.push_back({button, layer, at - layers.begin()});
    }
    ptrdiff_t front = -1;
    for (const Standing& each : standing) front = std::max(front, each.depth);
    for (const Standing& each : standing) {
        const bool shows = each.depth == front;
        each.button->m_SteppedAside = !shows;
        if (!shows) each.layer->GetNode().GetOrAdd<CloseButtonLayer>();
        each.button->GetNode().SetActive(shows);
    }
    s_Arranging = false;
}

}  // namespace kit
