/*
 * Shows ink at full strength, holds it, then fades it over _MaxFadeTime. _EnableImageEffect picks
 * what carries the ink: a quad that this renderer draws, or the alpha of a UI image. DoOverlay
 * sets full strength and schedules ActivateFade, which raises the flag that lets Update count the
 * fade down.
 */
#include "foundation/effects/screen_overlay_effect.h"

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/ui/ui_image.h"

void ScreenOverlayEffect::OnCreate() {
    SetSortingOrder(kSortingOrder);
}

void ScreenOverlayEffect::OnStart() {
    if (_InkBg) _InkBg->SetAlpha(0);
}

void ScreenOverlayEffect::DoOverlay() {
    _FadeTimeCount = 0;
    if (_EnableImageEffect) {
        _BlendOpacity = 1;
    } else {
        _Alpha = 1;
        if (_InkBg) _InkBg->SetAlpha(1);
    }
    Invoke("ActivateFade", kHoldSeconds, [this] { ActivateFade(); });
}

void ScreenOverlayEffect::ActivateFade() {
    _OnFade = true;
    _FadeTimeCount = 0;
}

void ScreenOverlayEffect::Update() {
    if (!_OnFade) return;
    // A reference, so that one piece of fading code serves whichever of the two values is in use.
    float& opacity = _EnableImageEffect ? _BlendOpacity : _Alpha;
    if (opacity > 0) {
        _FadeTimeCount += Time::Delta();
        // Worked out from the whole time elapsed: 0.3 seconds into a fade of 0.75 gives 1 - 0.3 /
        // 0.75 = 0.6. The clamp keeps a long last frame from going below zero.
        opacity = std::max(0.0f, 1 - _FadeTimeCount / _MaxFadeTime);
    } else {
        // Reached one update after the opacity has come to zero; this extra pass is what ends the
        // fade.
        opacity = 0;
        _OnFade = false;
    }
    if (!_EnableImageEffect && _InkBg) _InkBg->SetAlpha(_Alpha);
}

Vec2 ScreenOverlayEffect::ViewSize() const {
    Ref<Camera> camera = GetNode().Get<Camera>();
    if (!camera) camera = Camera::Main();
    return camera ? Vec2{camera->Width(), camera->Height()} : Vec2{Camera::kDefaultWidth, Camera::kDefaultWidth};
}

Rect ScreenOverlayEffect::LocalBounds() const {
    return Rect::Around({0, 0}, ViewSize());
}

void ScreenOverlayEffect::Draw(DrawList& list, const Affine& world) {
    if (!_EnableImageEffect || !_BlendTexture || _BlendOpacity <= 0) return;
    list.Quad(_BlendTexture, LocalBounds(), world, Paint{.tint = Color{1, 1, 1, _BlendOpacity}});
}
