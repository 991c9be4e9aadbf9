/*
 * Passes SDL's events on as flags or input and draws the world and overlay through a graphics
 * device. PumpEvents also copies the device's size to Screen on the desktop; offscreen, this code
 * leaves Screen as it is, and Capture takes its size from there. Presenting and capturing share
 * the same background and drawing function, so they show the same scene.
 */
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
    // The world first, so that the overlay lies on top.
    Services::Get<WorldPainter>().Draw(list);
    Overlay::DrawAll(list);
}

// F11, or Enter with Alt: the desktop's keys for the whole screen.
bool IsFullscreenKey(const SDL_Event& event) {
    // event.key means something only in key events, so the type is checked first.
    if (event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) return false;
    const SDL_Keysym& key = event.key.keysym;
    const bool enter = key.scancode == SDL_SCANCODE_RETURN || key.scancode == SDL_SCANCODE_KP_ENTER;
    return key.scancode == SDL_SCANCODE_F11 || (enter && (key.mod & KMOD_ALT));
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
    // Before the events are handled, so that input is fed with Screen at its present size.
    FollowSize();
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            events.quit = true;
        } else if (IsFullscreenKey(event)) {
            // A held key switches once. Releases, repeats and offscreen presses end here too and
            // do not reach the input.
            if (event.type == SDL_KEYDOWN && !event.key.repeat && m_Mode == Mode::Desktop) {
                SetFullscreen(!IsFullscreen());
                events.fullscreenSwitched = true;
            }
        } else if (event.type == SDL_APP_LOWMEMORY) {
            events.lowMemory = true;
        } else if (event.type == SDL_RENDER_DEVICE_RESET) {
            // The reset has cost the renderer its textures, so they must be made anew.
            m_Device->ForgetTextures();
        } else if (event.type != SDL_WINDOWEVENT) {
            FeedInput(event);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            m_InBackground = false;
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                   event.window.event == SDL_WINDOWEVENT_MINIMIZED) {
            m_InBackground = true;
            // Keys let go while another window has the focus are not reported here; they would
            // stay held.
            Input::FeedReleaseKeys();
        }
    }
    // Kept between calls, since SDL reports the focus only when it changes.
    events.inBackground = m_InBackground;
    return events;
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

void Window::ForgetTextures() {
    m_Device->ForgetTextures();
}

void Window::SetFullscreen(bool fullscreen) {
    if (m_Mode == Mode::Desktop) m_Device->SetFullscreen(fullscreen);
}

bool Window::IsFullscreen() const {
    return m_Device->IsFullscreen();
}

void Window::SetIcon(const Bitmap& icon) {
    m_Device->SetIcon(icon);
}

void Window::FollowSize() {
    if (m_Mode == Mode::Offscreen) return;
    const Vec2 size = m_Device->Stage().Size();
    Screen::SetSize(RoundToInt(size.x), RoundToInt(size.y));
}

Bitmap CaptureScreen() {
    return Services::Get<Window>().Capture();
}
