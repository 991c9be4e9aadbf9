/*
 * Turns the safe area into anchors, trying on each update until it succeeds once.
 */
#include "foundation/scenes/my_safe_area_detector.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_rect.h"

void MySafeAreaDetector::OnCreate() {
    m_RectTransform = GetNode().Get<UiRect>();
    ApplySafeArea();
}

void MySafeAreaDetector::ApplySafeArea() {
    if (m_AppliedSafeArea || !m_RectTransform) return;
    const Vec2 screen = Screen::Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    lastSafeArea = Screen::SafeArea();
    // Anchors are fractions of the screen: a safe top at 1900 of 2000 pixels gives 0.95.
    m_RectTransform->SetAnchors(lastSafeArea.min / screen, lastSafeArea.max / screen);
    m_AppliedSafeArea = true;
}
