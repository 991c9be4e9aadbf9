#include "engine/render/window.h"

#include <SDL.h>

#include "engine/core/services.h"
#include "engine/input/input.h"
#include "engine/render/backend/graphics_device.h"
#include "engine/render/camera.h"
#include "engine/render/overlay.h"
#include "engine/render/screen.h"
#include "engine/render/world_painter.h"

namespace {

constexpr const char* kTitle = "Gorvask";

Color Background() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Background() : Camera::kDefaultBackground;
}

void DrawEverything(DrawList& list) {
    Services::Get<WorldPainter>().Draw(list);
    Overlay::DrawAll(list);
}

}  // namespace

Window& Window::Open() {
    return Services::Provide<Window>(std::make_unique<Window>(Mode::Desktop));
}

Window::Window(Mode mode)
    : m_Device(std::make_unique<GraphicsDevice>(
          mode == Mode::Desktop ? GraphicsDevice::Mode::Desktop : GraphicsDevice::Mode::Offscreen, kTitle)),
      m_Mode(mode) {
    FollowSize();
}

Window::~Window() = default;

Window::Events Window::PumpEvents() {
    SDL_PumpEvents();
    FollowSize();
    bool quit = false;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            quit = true;
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            m_Device->ForgetTextures();
        } else if (event.type != SDL_WINDOWEVENT) {
            FeedInput(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            m_InBackground = false;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            m_InBackground = true;
            Input::FeedReleaseKeys();
        }
    }
    return {quit, m_InBackground};
}

void Window::Present() {
    m_Device->Present(Background(), DrawEverything);
}

Bitmap Window::Capture() {
    return m_Device->Capture(Screen::Width(), Screen::Height(), Background(), DrawEverything);
}

int Window::DrawCalls() const {
    return m_Device->DrawCalls();
}

void Window::FollowSize() {
    if (m_Mode == Mode::Offscreen) return;
    const Vec2 size = m_Device->Stage().Size();
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
}

Bitmap CaptureScreen() {
    return Services::Get<Window>().Capture();
}
