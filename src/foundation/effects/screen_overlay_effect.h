#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

class UiImage;

// Splashes ink over the camera's whole view: it holds for a moment and then fades. On the camera's node it draws the
// ink over the map itself, under every screen; with the image effect off it fades a screen's image instead.
class ScreenOverlayEffect : public Renderer {
public:
    static constexpr int kSortingOrder = 30000;
    static constexpr float kHoldSeconds = 1.5f;

    bool _EnableImageEffect = true;
    Sprite _BlendTexture = Sprite::Load("Fx/Ink");
    // At full until the first fade, unless the camera that carries it sets it lower.
    float _BlendOpacity = 1;
    float _MaxFadeTime = 0.75f;
    Ref<UiImage> _InkBg;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    // Full strength now, fading from 1.5 game seconds on. Each call starts the fade again when its own time comes.
    void DoOverlay();
    void ActivateFade();

    // How much of the ink shows.
    float Opacity() const { return _EnableImageEffect ? _BlendOpacity : _Alpha; }

    Rect LocalBounds() const override;
    void Draw(DrawList& list, const Affine& world) override;

private:
    Vec2 ViewSize() const;

    float _FadeTimeCount = 0;
    bool _OnFade = false;
    float _Alpha = 1;
};
