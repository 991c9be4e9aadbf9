#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/component.h"

// Scatters a tile's details (cracks, leaves, markings) once the tile knows where it stands. Where each goes is worked
// out from the tile's place alone, so a tile looks the same in every run and draws nothing from the run's randomness.
class MapScenery : public Component {
public:
    static constexpr int kSortingOrder = -900;

    void OnStart() override;

    std::vector<std::string> m_Pictures;
    std::vector<Color> m_Palette;
    int m_Count = 0;
    Vec2 m_Area{10.24f, 10.24f};  // the tile's, round its middle
};
