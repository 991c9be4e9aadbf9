#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/enums/wave_type.h"
#include "data/levels/camera_property.h"
#include "data/levels/enemy_subwave_model.h"
#include "engine/core/shared.h"

class Json;

// One wave of a round: it starts at its time on the round's clock and runs its subwaves. A big or boss wave is
// announced five seconds ahead, and the boss wave's start time is the length of its round.
struct EnemyWaveModel {
    int m_WaveNumber = 1;  // within its list, from 1
    std::string m_WaveName;
    WaveType m_WaveType = WaveType::Normal;
    float m_StartTime = 0;  // seconds after the round begins
    Shared<CameraProperty> m_CamProps;
    bool m_IsUpdateCamera = false;  // kept for the level tools
    std::vector<Shared<EnemySubwaveModel>> m_ListSubwaveData;

    // Gives the wave camera settings when it has none, and keeps the hero well inside the view.
    void Normalize();
    // Shares the subwaves and the camera settings, which the copy's normalising therefore changes too.
    Shared<EnemyWaveModel> Clone() const;

    // A text that cannot be read leaves a warning, and the fields read before the fault.
    void ParseData(std::string_view data);
    Json ConvertToJSON() const;
};
