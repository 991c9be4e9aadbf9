#pragma once

#include "engine/core/color.h"
#include "engine/reflect/enum.h"
#include "engine/scene/component.h"

class UiLabel;

GV_ENUM(FPSStatus, Good, Medium, Warning, Bad);

// The testers' frame-rate overlay. While it collects it measures each running frame against the target frame rate,
// colours the figure by how far below target it falls, and counts the frames that fall to a warning and to a low
// rate; a run's frame-rate report reads those counts at the end of the mission. Only testers see it, though it counts
// for anyone who starts it. One lives for the whole app.
class MyMiniProfiler : public Component {
public:
    inline static const std::string kTemplate = "Prefabs/Utils/MyMiniProfiler";
    // The instance, else the one in the scene, else one from the template.
    static MyMiniProfiler& getInstance();
    // The class of a frame at that rate: a ratio to target of at most 0.5 is Bad, 0.7 Warning, 0.85 Medium.
    static FPSStatus Classify(float fps, int targetFrameRate);

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Counts from zero and shows.
    void StartCollectData();
    // Stops counting; the overlay keeps its last figures.
    void EndCollectData();
    // For testers only: shows the overlay and collects.
    void Show();
    void Hide();
    void UpdateUI();
    // Measures the frame whose smoothed length is m_SmoothFrameTime; a paused game's frames are not counted.
    void UpdateFPS();

    Color colorGood{0, 1, 0, 1};
    Color colorMedium{1, 1, 1, 1};
    Color colorWarning{1, 0.92156863f, 0.015686275f, 1};
    Color colorBad{1, 0, 0, 1};
    bool COLLECTING = false;
    Color m_ColorFPS{1, 1, 1, 1};
    float m_CurFPS = 0;
    int m_CountLowFPS = 0;
    int m_CountWarningFPS = 0;
    Ref<UiLabel> m_LbFPS, m_LbCountLow, m_LbCountWarning;
    Ref<Node> m_UIInfo;
    FPSStatus m_Status = FPSStatus::Good;
    // The real frame time, smoothed over the last frames so that the figure reads steadily.
    float m_SmoothFrameTime = 0;
};
