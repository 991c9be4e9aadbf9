#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

class LineRenderer;

// A line from one point to another, fading out towards its end: the hero's aiming line. With m_CastByLength it runs
// on past the end point, m_Length halves of the way between the two.
class LineController : public Component {
public:
    void OnStart() override;
    void LateUpdate() override;

    // "rrggbb", without the mark.
    void SetColor(const std::string& hex);
    // A share of the colour's own opacity, at both ends.
    void SetOpacity(float rate);
    void HideLine();
    void ShowLine();

    Ref<Node> m_PointStart, m_PointEnd;
    Ref<LineRenderer> m_Line;
    bool m_CastByLength = false;
    float m_Length = 20;
    Color m_StartColor, m_EndColor;
    std::string m_ColorHexCode = "00FF00";
};

// A ring drawn as a closed line of many points, in its node's space.
class DrawCircle : public Component {
public:
    void DoRenderer();
    // Kept for designs that call it; the ring is drawn by DoRenderer.
    void Draw(Color, float, float, int) {}

    Color m_Color = Color::White();
    float m_Width = 0.5f;
    float m_Radius = 1;
    int m_NumSegments = 128;
};

// Tells when the hero's hit box comes into its trigger and leaves it.
class ColliderZoneController : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Action<> m_OnHeroJoinZone;
    Action<> m_OnHeroLeftZone;
};
