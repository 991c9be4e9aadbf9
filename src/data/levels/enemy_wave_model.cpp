/*
 * Converts a wave to and from JSON, with its camera settings and subwaves nested as texts, and
 * limits the camera's shift. Parsing takes the shift as written; the limit comes with Normalize,
 * which Clone runs on its copy.
 */
#include "data/levels/enemy_wave_model.h"

#include <algorithm>

#include "data/levels/level_json.h"

using namespace LevelJson;

namespace {

// A share of the view: half of it already reaches from the middle to the edge.
constexpr float kMaxCameraDelta = 0.5f;

}  // namespace

void EnemyWaveModel::Normalize() {
    // Has to come first, as the next lines dereference the settings.
    if (!m_CamProps) m_CamProps = MakeShared<CameraProperty>();
    // A shift of 0.8 becomes 0.5, and one of 0.2 stays.
    m_CamProps->m_DeltaX = std::min(m_CamProps->m_DeltaX, kMaxCameraDelta);
    m_CamProps->m_DeltaY = std::min(m_CamProps->m_DeltaY, kMaxCameraDelta);
}

Shared<EnemyWaveModel> EnemyWaveModel::Clone() const {
    auto copy = ShareCopy(*this);
    copy->Normalize();
    return copy;
}

void EnemyWaveModel::ParseData(std::string_view data) {
    Guarded("EnemyWaveModel", data, [&] {
        const Json json = ParseObject(data);
        m_WaveNumber = Int(json, "WaveNumber");
        m_WaveName = String(json, "WaveName");
        m_WaveType = static_cast<WaveType>(Int(json, "WaveType"));
        m_StartTime = Float(json, "StartTime");
        // A new record instead of the old one, which clones of this wave may share.
        m_CamProps = MakeShared<CameraProperty>();
        m_CamProps->ParseData(String(json, "CamProps"));
        m_IsUpdateCamera = Bool(json, "IsUpdateCamera");

        // Clears only this wave's list; a clone made earlier keeps the old subwaves.
        m_ListSubwaveData.clear();
        for (const std::string& text : Texts(json, "ListSubwaveData")) {
            auto subwave = MakeShared<EnemySubwaveModel>();
            subwave->ParseData(text);
            m_ListSubwaveData.push_back(subwave);
        }
    });
}

Json EnemyWaveModel::ConvertToJSON() const {
    Json json = Json::Object();
    json.Set("WaveNumber", m_WaveNumber);
    json.Set("WaveName", m_WaveName);
    json.Set("WaveType", static_cast<int>(m_WaveType));
    json.Set("ListSubwaveData", NestedTexts(m_ListSubwaveData));
    json.Set("StartTime", m_StartTime);
    // A wave read from data always has camera settings; a constructed one writes the defaults.
    json.Set("CamProps", (m_CamProps ? *m_CamProps : CameraProperty()).ConvertToJSON().Dump());
    json.Set("IsUpdateCamera", m_IsUpdateCamera);
    return json;
}
