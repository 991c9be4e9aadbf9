/*
 * Sorts the screen by its width over height and sets the canvas's match from the type chosen for
 * that shape.
 */
#include "foundation/scenes/my_canvas_scaler.h"

#include "engine/render/screen.h"
#include "engine/ui/ui_canvas.h"

namespace {

// From here up the screen counts as a tablet's.
constexpr float kSquareRatio = 0.65f;

}  // namespace

float MyCanvasScaler::GetMatchTypeValue(MatchType type) {
    return type == MatchType::Width ? 0 : type == MatchType::Middle ? 0.5f : 1;
}

MyCanvasScaler::MatchType MyCanvasScaler::GetMatchType(float value) {
    return value == 0 ? MatchType::Width : value == 1 ? MatchType::Height : MatchType::Middle;
}

void MyCanvasScaler::UpdateCanvasScaler() {
    // Without a width there is no shape to judge, so everything stays as it was.
    if (Screen::Width() == 0) return;
    ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    const Ref<UiCanvas> canvas = GetNode().Get<UiCanvas>();
    if (!canvas) return;
    canvas->SetDesignSize(DESIGN_SIZE);
    // The design's ratio is 640 / 1136, about 0.563: 1080x2400 (0.45) is long, 1080x1800 (0.6)
    // medium, 1536x2048 (0.75) square.
    m_MatchType = ratio <= DESIGN_SIZE.x / DESIGN_SIZE.y ? m_MT_Long
                  : ratio >= kSquareRatio                ? m_MT_Square
                                                         : m_MT_Medium;
    canvas->SetMatch(GetMatchTypeValue(m_MatchType));
}
