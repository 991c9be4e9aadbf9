#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class UiImage;

// The red that flashes around the edges of the screen when the hero is hurt.
class BloodScreen : public Component {
public:
    // A canvas of its own, below the HUD.
    static constexpr std::string_view kTemplate = "Prefabs/UI/BloodScreen";

    Ref<UiImage> m_ImgBloodScreen;
    float m_BaseOpacity = 0;
    float m_HPBase = 1;
    float m_HP = 1;
    float timeFadeUp = 0.35f;
    float timeFadeDown = 0.35f;

    void OnCreate() override { SetupHP(1); }

    void SetupHP(float hp);
    void UpdateHP(float hp) { m_HP = hp; }
    void ResetOpacity();
    void DoHitted(float hp);
    void DoDie();

private:
    void Flash();

    Tween screenBlood;
};
