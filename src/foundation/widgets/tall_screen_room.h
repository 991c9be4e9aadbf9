#pragma once

#include "engine/scene/component.h"

// On a view whose height is capped, adds to the cap as much as the screen is taller than the design size, so that a
// list on a long phone shows more of itself instead of leaving the screen's lower part empty.
class TallScreenRoom : public Component {
public:
    // The cap on the design screen.
    float m_Height = 0;
    // The height too, not only the cap.
    bool m_Fixed = false;

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};
