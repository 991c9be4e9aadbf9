/*
 * Fits a tree of UI to the screen, and registers each canvas with UiSystem and WorldPainter for as
 * long as it is enabled. Scale and screen transform come from the outermost canvas alone, so a
 * match or design size set on a nested one changes neither.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/core/services.h"
#include "engine/render/screen.h"
#include "engine/render/world_painter.h"
#include "engine/ui/ui_system.h"

UiCanvas* UiCanvas::Of(const Node& node) {
    return node.GetInParents<UiCanvas>().Get();
}

const UiCanvas* UiCanvas::Outer() const {
    return GetNode().Parent() ? Of(*GetNode().Parent()) : nullptr;
}

bool UiCanvas::IsRoot() const {
    return !Outer();
}

int UiCanvas::SortingOrder() const {
    return m_SortingOrder;
}

void UiCanvas::SetMatch(std::optional<float> match) {
    m_Match = match;
    GetRect().MarkDirty();
}

void UiCanvas::SetDesignSize(Vec2 size) {
    m_DesignSize = size;
    GetRect().MarkDirty();
}

float UiCanvas::ScaleFactor() const {
    if (const UiCanvas* outer = Outer()) return outer->ScaleFactor();
    // On a 1280x1136 screen the default design size gives ratios 2 and 1: scale 1 with no match, 2
    // with match 0, and about 1.41 with match 0.5.
    const Vec2 ratio = Screen::Size() / m_DesignSize;
    const float scale =
        m_Match ? std::pow(ratio.x, 1 - *m_Match) * std::pow(ratio.y, *m_Match) : std::min(ratio.x, ratio.y);
    // A screen without size would give 0, and a transform scaled by 0 has no inverse.
    return scale > 0 ? scale : 1;
}

Affine UiCanvas::ToScreen() const {
    if (const UiCanvas* outer = Outer()) return outer->ToScreen();
    const Affine centred = Affine::From(Screen::Size() * 0.5f, 0, Vec2{ScaleFactor()});
    // Whatever the root hangs from in the world must not carry it off the screen.
    const Node* parent = GetNode().Parent();
    return parent ? centred * parent->WorldTransform().Inverse() : centred;
}

void UiCanvas::OnEnable() {
    UiSystem::Get().Add(*this);
    Services::Get<WorldPainter>().Claim(GetNode());
    GetRect().MarkDirty();
}

void UiCanvas::OnDisable() {
    UiSystem::Get().Remove(*this);
    Services::Get<WorldPainter>().Unclaim(GetNode());
}

void UiSafeArea::Apply() {
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    const Rect safe = Screen::SafeArea();
    // Anchors are fractions of the screen: a safe area from y 100 to 1900 on a height of 2000
    // gives 0.05 and 0.95.
    GetRect().SetAnchors(safe.min / screen, safe.max / screen);
}
