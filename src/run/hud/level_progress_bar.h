#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class UiImage;

// A marker on a bar.
struct SegmentProgress {
    int segmentType = 0;     // 0 is a huge wave, anything else a boss
    float segmentScale = 0;  // its place, from 0 to 1
    float segmentValue = 0;
};

// How far the run has come, with markers for what lies ahead.
class LevelProgressBar : public Component {
public:
    Ref<UiImage> m_ImgMainProgress;
    Ref<Node> m_SegmentContainer;
    std::vector<Ref<UiImage>> m_SegmentsImage;
    float m_Value = 1;
    Color inactiveColor;
    Color activeColor;

    void SetValue(float value);
    // Replaces the markers, unless the list is empty.
    void SetSegments(const std::vector<SegmentProgress>& segments);
    void SetSegment(SegmentProgress segment) { SetSegments({segment}); }
    // Greys out the first `passed` markers.
    void SetProgressSegment(int passed);
};
