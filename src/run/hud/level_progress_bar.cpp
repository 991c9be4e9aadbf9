#include "run/hud/level_progress_bar.h"

#include <algorithm>

#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"

namespace {

// A boss marker is a skull on a dark disc; a huge wave's is a smaller sword.
kit::View Marker(bool boss) {
    using namespace kit;
    const float size = boss ? 34 : 26;
    return Tinted(shapes::kCircle, palette::kInk)
        .Size(size)
        .Add(Icon(boss ? icons::kSkull : icons::kSword, size - 8).Named("Icon").Over(Anchor::Center));
}

}  // namespace

void LevelProgressBar::SetValue(float value) {
    m_Value = std::min(value, 1.0f);
    if (m_ImgMainProgress) m_ImgMainProgress->SetFillAmount(m_Value);
}

void LevelProgressBar::SetSegments(const std::vector<SegmentProgress>& segments) {
    if (segments.empty() || !m_SegmentContainer) return;
    m_SegmentsImage.clear();
    m_SegmentContainer->DestroyChildren();
    const float width = UiRect::Of(*m_SegmentContainer).Width();
    for (const SegmentProgress& segment : segments) {
        Node& marker = Marker(segment.segmentType != 0).Build(*m_SegmentContainer);
        UiRect& rect = UiRect::Of(marker);
        rect.SetAnchors({0, 0.5f}, {0, 0.5f});
        rect.SetPivot({0.5f, 0.5f});
        // The last marker, the level's end, stays within the bar rather than hang over the screen's edge.
        const float half = rect.Width() / 2;
        rect.SetAnchoredPosition({std::clamp(width * segment.segmentScale, half, width - half), 0});
        marker.SetLocalScale(1);
        const Ref<Node> icon = marker.FindDescendant("Icon");
        m_SegmentsImage.push_back(icon ? icon->Get<UiImage>() : Ref<UiImage>{});
    }
}

void LevelProgressBar::SetProgressSegment(int passed) {
    for (int i = 0; i < static_cast<int>(m_SegmentsImage.size()); ++i)
        if (m_SegmentsImage[i]) m_SegmentsImage[i]->SetColor(i < passed ? inactiveColor : activeColor);
}
