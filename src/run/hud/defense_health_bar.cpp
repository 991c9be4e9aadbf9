/*
 * Shows the share of hit points left as a fill and places milestone marks along it. SetSegments
 * builds the marks from one of two prefabs, whose templates are registered at the end, and keeps
 * references to them in m_SegmentsImage. Each mark then handles its own label and its own greying.
 */
#include "run/hud/defense_health_bar.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_rect.h"
#include "foundation/kit/kit.h"

void SegmentObject::SetText(std::string_view label) {
    if (text) text->SetText(label);
}

void SegmentObject::DisableToken(bool disable) {
    // Without this check a second disable would store the grey as m_LitColor, and the mark could
    // not get its lit colour back.
    if (disable == m_Disabled) return;
    m_Disabled = disable;
    if (img) img->SetGrey(disable);
    if (!text) return;
    if (disable) m_LitColor = text->GetColor();
    text->SetColor(disable ? Color::Hex(0x9a93a8) : m_LitColor);
}

void DefenseHealthBar::SetValue(float value) {
    // Only the top is capped: 1.2 becomes 1, while a value below 0 goes through as it is.
    m_Value = std::min(value, 1.0f);
    if (m_ImgMainProgress) m_ImgMainProgress->SetFillAmount(m_Value);
}

void DefenseHealthBar::SetSegments(const std::vector<SegmentProgress>& segments, bool isEvent) {
    if (segments.empty() || !m_SegmentContainer) return;
    // The references go before the nodes they point to are destroyed.
    m_SegmentsImage.clear();
    m_SegmentContainer->DestroyChildren();
    const Prefab<SegmentObject>& prefab = isEvent ? m_EventMilestoneSegmentPrefab : m_MilestoneSegmentPrefab;
    const float width = UiRect::Of(*m_SegmentContainer).Width();
    for (const SegmentProgress& segment : segments) {
        // The old marks are gone by now, so an unset prefab leaves the bar with none.
        if (!prefab) break;
        SegmentObject& mark = prefab.Instantiate({.parent = &*m_SegmentContainer});
        mark.SetText(fmt::format("{0}", segment.segmentValue));
        mark.m_SegmentValue = segment.segmentScale;
        UiRect* rect = mark.GetNode().FindComponent<UiRect>();
        if (!rect) continue;
        rect->SetAnchors({0, 0.5f}, {0, 0.5f});
        rect->SetPivot({0.5f, 0.5f});
        // The anchor is the container's left edge and the pivot the mark's centre, so on a bar 400
        // wide a scale of 0.25 centres the mark at 100. The width is read once, so the marks do
        // not follow a later resize.
        rect->SetAnchoredPosition({width * segment.segmentScale, 0});
        mark.GetNode().SetLocalScale(1);
        m_SegmentsImage.emplace_back(mark);
    }
}

void DefenseHealthBar::LoadHeaderImage(std::string_view name) {
    if (!m_HeaderImage) return;
    if (const Sprite header = Sprite::Find(fmt::format("Images/DefenseIcon/{}", name)))
        m_HeaderImage->SetSprite(header);
}

namespace {

using namespace kit;

// A star for a plain milestone; an event's is its gift with the tokens it pays under it.
View Mark(SegmentObject& mark, bool isEvent) {
    return Tinted(shapes::kCircle, palette::kInk)
        .Size(isEvent ? 40 : 34)
        .Add(Icon(isEvent ? icons::kGift : icons::kStar, isEvent ? 30 : 26).Over(Anchor::Center).Into(mark.img),
             Text()
                 .FontSize(font::kSmall)
                 .Outlined()
                 .Named("LbValue")
                 .Over(Anchor::Bottom, {0, -26})
                 .Into(mark.text)
                 .Hidden(!isEvent));
}

void BuildMilestone(SegmentObject& mark) {
    Compose(mark, Mark(mark, false).Named("MilestoneSegment"));
}

void BuildEventMilestone(SegmentObject& mark) {
    Compose(mark, Mark(mark, true).Named("EventMilestoneSegment"));
}

}  // namespace

GV_TEMPLATE(std::string(SegmentObject::kTemplate), BuildMilestone);
GV_TEMPLATE(std::string(SegmentObject::kEventTemplate), BuildEventMilestone);
