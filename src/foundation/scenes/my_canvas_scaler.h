#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

// Chooses, beside a canvas, whether it scales with the screen's width or its height. The defaults keep the whole
// design size on screen: a phone taller than the design gets a taller canvas, a tablet a wider one.
class MyCanvasScaler : public Component {
public:
    enum class MatchType { Width, Middle, Height };

    static inline const Vec2 DESIGN_SIZE{640, 1136};

    // 0 scales by the width, 1 by the height.
    static float GetMatchTypeValue(MatchType type);
    // Middle for anything but 0 and 1.
    static MatchType GetMatchType(float value);

    MatchType m_MatchType = MatchType::Height;
    // Each template may choose its own.
    MatchType m_MT_Square = MatchType::Height;  // Tablets.
    MatchType m_MT_Medium = MatchType::Height;
    MatchType m_MT_Long = MatchType::Width;  // Phones taller than the design.
    float ratio = 0;                         // Width over height.

    void OnCreate() override { UpdateCanvasScaler(); }
    void UpdateCanvasScaler();
};
