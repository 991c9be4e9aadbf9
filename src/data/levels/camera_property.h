#pragma once

#include <string_view>

#include "engine/core/shared.h"

class Json;

// How the run camera frames a wave: its width in world units, how softly it follows, and how far the hero sits
// off the middle of the view, as a share of the view.
struct CameraProperty {
    float m_CameraWidth = 10;
    float m_MinHeight = 0;
    float m_Damping = 0.1f;
    float m_DeltaX = 0;
    float m_DeltaY = 0;

    Shared<CameraProperty> Clone() const { return ShareCopy(*this); }

    // Absent keys read as 0. A text that cannot be read leaves a warning, and the fields read before the fault.
    void ParseData(std::string_view data);
    Json ConvertToJSON() const;
};
