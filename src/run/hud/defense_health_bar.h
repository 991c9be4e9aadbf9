#pragma once

#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/prefab.h"
#include "run/hud/level_progress_bar.h"

class UiImage;
class UiLabel;

// One milestone on the defence bar: a mark at its share of the bar, labelled with what it is worth, lit while the
// pool stays above it.
class SegmentObject : public Component {
public:
    static constexpr std::string_view kTemplate = "Prefabs/UI/Defense/MilestoneSegment";
    static constexpr std::string_view kEventTemplate = "Prefabs/UI/Defense/EventMilestoneSegment";

    void SetText(std::string_view label);
    // Greys the mark out, or lights it again; a new set of marks starts lit.
    void DisableToken(bool disable);
    bool IsDisabled() const { return m_Disabled; }

    Ref<UiImage> img;
    Ref<UiLabel> text;
    float m_SegmentValue = 0;  // the share of the pool it stands for

private:
    bool m_Disabled = false;
    Color m_LitColor;
};

// The defence run's bar at the top of the screen: the share of hit points that the defended targets have left, with
// the milestones that an event pays for.
class DefenseHealthBar : public Component {
public:
    void SetValue(float value);
    // Replaces the marks, unless the list is empty. Event marks show the tokens they are worth.
    void SetSegments(const std::vector<SegmentProgress>& segments, bool isEvent);
    void SetSegment(SegmentProgress segment, bool isEvent) { SetSegments({segment}, isEvent); }
    // "Images/DefenseIcon/" + name; a missing picture leaves the header as it is.
    void LoadHeaderImage(std::string_view name);

    Ref<UiImage> m_HeaderImage;
    Ref<UiImage> m_ImgMainProgress;
    float m_Value = 1;
    Ref<Node> m_SegmentContainer;
    Prefab<SegmentObject> m_EventMilestoneSegmentPrefab;
    Prefab<SegmentObject> m_MilestoneSegmentPrefab;
    std::vector<Ref<SegmentObject>> m_SegmentsImage;
};
