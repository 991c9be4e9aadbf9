#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class UiImage;

// Gives an ad button the look of whether a rewarded ad is ready to show.
class ButtonRewardedVideo : public Component {
public:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override { UpdateUI(); }
    void UpdateUI();

    Ref<UiImage> m_ImgCurrent;
    // A look that is not set leaves the picture as it is.
    Sprite m_SpriteBtnActive, m_SpriteBtnInActive;
};
