/*
 * Keeps a two-point line stretched between two nodes, builds a ring as a closed line, and passes
 * on the hero's hit box entering or leaving a trigger. The line's colour and opacity pass through
 * stored start and end colours, while LateUpdate rereads the nodes, so moving a node is enough to
 * move the line.
 */
#include "combat/effects/lines.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "foundation/util/colors.h"

namespace {

constexpr float kStartOpacity = 0.5f;

}  // namespace

void LineController::OnStart() {
    if (!m_Line) m_Line = GetNode().Get<LineRenderer>();
    if (m_PointStart) m_PointStart->SetActive(true);
    if (m_PointEnd) m_PointEnd->SetActive(true);
    SetColor(m_ColorHexCode);
}

void LineController::SetColor(const std::string& hex) {
    m_ColorHexCode = hex;
    const Color color = GameUtils::GetColorFromHex("#" + hex);
    m_StartColor = color;
    // The end keeps the hue with no opacity, so whatever rate SetOpacity applies, the far end
    // stays fully transparent.
    m_EndColor = Color{color.r, color.g, color.b, 0};
    SetOpacity(kStartOpacity);
}

void LineController::SetOpacity(float rate) {
    // With no renderer yet, the colours stay stored and OnStart applies them.
    if (!m_Line) return;
    m_Line->Style().startColor = Color{m_StartColor.r, m_StartColor.g, m_StartColor.b, m_StartColor.a * rate};
    m_Line->Style().endColor = Color{m_EndColor.r, m_EndColor.g, m_EndColor.b, m_EndColor.a * rate};
}

void LineController::LateUpdate() {
    if (!m_Line || !m_PointStart || !m_PointEnd) return;
    const Vec2 start = m_PointStart->Position();
    const Vec2 end = m_PointEnd->Position();
    // With m_Length 20 the factor is 10: a start at (0, 0) and an end at (1, 0) draw to (10, 0).
    m_Line->SetEnds(start, m_CastByLength ? start + (end - start) * (m_Length / 2) : end);
}

void LineController::HideLine() {
    if (m_Line) m_Line->SetEnabled(false);
}

void LineController::ShowLine() {
    if (m_Line) m_Line->SetEnabled(true);
}

void DrawCircle::DoRenderer() {
    LineRenderer& line = GetNode().GetOrAdd<LineRenderer>();
    // A glowing ring: it adds its light to what lies under it.
    line.SetAdditive(true);
    line.Style().startColor = line.Style().endColor = m_Color;
    line.SetWidth(m_Width);
    line.SetLocal(true);
    // At least one segment, since the angle below is divided by this count.
    const int segments = std::max(m_NumSegments, 1);
    std::vector<Vec2> points;
    // The last step repeats the first point to close the ring: 128 segments give 129 points.
    for (int i = 0; i <= segments; ++i) {
        const float a = static_cast<float>(i) * 2 * std::numbers::pi_v<float> / static_cast<float>(segments);
        points.push_back(m_Radius * Vec2{std::cos(a), std::sin(a)});
    }
    line.SetPoints(points);
}

void ColliderZoneController::OnTriggerEnter(Collider& other) {
    if (other.HasTag("HeroHitBox") && m_OnHeroJoinZone) m_OnHeroJoinZone();
}

void ColliderZoneController::OnTriggerExit(Collider& other) {
    if (other.HasTag("HeroHitBox") && m_OnHeroLeftZone) m_OnHeroLeftZone();
}
