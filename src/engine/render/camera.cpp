/*
 * Converts between world units, the 0..1 viewport and screen pixels, and keeps the list of enabled
 * cameras. Cameras join it at the back and leave it when disabled, so Main falls back to the one
 * enabled before.
 */
#include "engine/render/camera.h"

#include "engine/core/services.h"
#include "engine/render/screen.h"

namespace {

constexpr float kLeastWidth = 0.01f;

struct LiveCameras {
    std::vector<Camera*> oldestFirst;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Camera*>& cameras = Services::Get<LiveCameras>().oldestFirst;
    return cameras.empty() ? nullptr : cameras.back();
}

Affine Camera::View(Vec2 center, float width) {
    const float pixelsPerUnit = Screen::Width() / width;
    // A width of 7.5 on a screen of 1500 pixels makes 200 pixels to the unit, and puts `center` in
    // the middle of the screen.
    return Affine::From(Screen::Size() * 0.5f - center * pixelsPerUnit, 0, Vec2(pixelsPerUnit));
}

void Camera::SetWidth(float width) {
    // The width is a divisor in the conversions, so it must stay above zero.
    m_Width = std::max(kLeastWidth, width);
}

float Camera::Aspect() const {
    return Screen::Size().x / Screen::Size().y;
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewport(point) * Screen::Size();
}

Vec2 Camera::ScreenToWorld(Vec2 pixel) const {
    return ViewportToWorld(pixel / Screen::Size());
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    return (point - Position()) / Vec2{Width(), Height()} + 0.5f;
}

Vec2 Camera::ViewportToWorld(Vec2 share) const {
    return Position() + (share - 0.5f) * Vec2{Width(), Height()};
}

void Camera::OnEnable() {
    Services::Get<LiveCameras>().oldestFirst.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Services::Get<LiveCameras>().oldestFirst, this);
}
