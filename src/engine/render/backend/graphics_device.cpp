/*
 * Opens the game's window, or a hidden one for off-screen work, puts an SDL renderer on it and
 * turns a painter's calls into frames. Video is the first member, so SDL's video subsystem starts
 * before the window and renderer exist and stops after they are gone. Present and Capture share
 * DrawFrame, which fills the background and runs the painter between the draw list's Begin and
 * End; they differ in where the pixels go. While the window is laid over the display by hand,
 * m_Uncovered holds its old place and marks it as full screen.
 */
#include "engine/render/backend/graphics_device.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <algorithm>

#include "engine/core/log.h"
#include "engine/render/backend/atlas.h"
#include "engine/render/backend/window_manager.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace {

constexpr float kWidestAspect = 3.0f / 4.0f;
// Of the display's height and width: leaves room for the title bar and the window's edges.
constexpr float kShareOfDisplay = 0.9f;
constexpr Color kBarColor = Color::Hex(0x140d1b);

// Takes its reason from SDL's latest error, so call it before another SDL call can replace that.
[[noreturn]] void Fail(std::string_view what) {
    throw FatalError(fmt::format("{}: {}", what, SDL_GetError()));
}

// With no display, SDL quietly falls back on a driver that shows nothing.
bool FellBackOnNoDisplay() {
    // Needs the video subsystem running: until then the driver's name is null, which a string_view
    // cannot be made from.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named in the environment was asked for and is no fallback. A variable that is set
    // but empty counts as not named.
    const char* chosen = SDL_getenv("SDL_VIDEODRIVER");
    return (driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(chosen && *chosen);
}

SDL_Window* OpenWindow(GraphicsDevice::Mode mode, const char* title) {
    // The renderer needs a window even when nothing is shown. Its size does not matter, since
    // Capture draws into a texture of its own.
    if (mode == GraphicsDevice::Mode::Offscreen) return SDL_CreateWindow(title, 0, 0, 16, 16, SDL_WINDOW_HIDDEN);

    int height = Screen::kDesignHeight;
    // As tall as the display allows, unless that is too wide for it, as on a display shaped like a phone's.
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0) {
        // The second bound is the height at which the width just fits. It multiplies before it
        // divides, because in whole numbers the ratio alone would lose its fraction.
        height = std::min(RoundToInt(display.h * kShareOfDisplay),
                          RoundToInt(display.w * kShareOfDisplay) * Screen::kDesignHeight / Screen::kDesignWidth);
    }
    const int width = height * Screen::kDesignWidth / Screen::kDesignHeight;
    SDL_Window* window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window) SDL_SetWindowMinimumSize(window, Screen::kDesignWidth / 4, Screen::kDesignHeight / 4);
    return window;
}

// The graphics driver holds memory in its globals to the end. Once it is unloaded, a leak checker takes that for lost.
[[maybe_unused]] void KeepLibrariesLoaded() {
    std::vector<std::string> names;
    const auto note = [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &names);
    // RTLD_NOLOAD finds only what is already loaded, and RTLD_NODELETE then pins it until the
    // process ends. The handles are not needed for that.
    for (const std::string& name : names) dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    // Clamped before the cast: a share of 1.2 would come to 306, which a byte turns into 50.
    const auto byte = [](float share) { return static_cast<Uint8>(RoundToInt(Clamp01(share) * 255)); };
    SDL_SetRenderDrawColor(renderer, byte(color.r), byte(color.g), byte(color.b), 255);
}

}  // namespace

GraphicsDevice::Video::Video(Mode mode) {
    if (mode == Mode::Offscreen) {
        // The override priority beats a driver named in the environment, so off-screen work does
        // not depend on the user's settings.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    // Otherwise a touch would arrive a second time as a mouse event, and the click that brings the
    // window forward would not reach the game.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // The driver is chosen when the subsystem starts, so the hint has done its work. Left in
    // place, it would push a later desktop device off screen too.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("There is no display to open the game's window on");
    if (mode == Mode::Desktop && FellBackOnNoDisplay()) {
        // A constructor that throws gets no destructor call, so the subsystem is stopped by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw FatalError("There is no display to open the game's window on. Start the game from a desktop.");
    }
}

GraphicsDevice::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GraphicsDevice::GraphicsDevice(Mode mode, const char* title)
    : m_Video(mode), m_Window(OpenWindow(mode, title), SDL_DestroyWindow), m_Renderer(nullptr, SDL_DestroyRenderer) {
    if (!m_Window) Fail("Cannot open the game's window");
    // Only a visible window waits for the display's refresh; captures run as fast as they can.
    const Uint32 vsync = mode == Mode::Desktop ? SDL_RENDERER_PRESENTVSYNC : 0;
    m_Renderer.reset(
        SDL_CreateRenderer(m_Window.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    if (!m_Renderer) Fail("The game needs an OpenGL driver, and found none");
    // The atlas comes before the list that refers to it. Destruction runs the other way, so both
    // are gone before the renderer is.
    m_Atlas = std::make_unique<Atlas>(*m_Renderer);
    m_List = std::make_unique<DrawList>(*m_Renderer, *m_Atlas);
}

GraphicsDevice::~GraphicsDevice() {
#if __has_feature(address_sanitizer)
    // This must run in the destructor's body, before the members are destroyed and the driver can
    // be unloaded with them.
    KeepLibrariesLoaded();
#endif
}

Vec2 GraphicsDevice::WindowSize() const {
    int width = 1, height = 1;
    SDL_GetRendererOutputSize(m_Renderer.get(), &width, &height);
    return Vec2(width, height);
}

void GraphicsDevice::SetFullscreen(bool fullscreen) {
    // SDL does not know this window as full screen, so its size and place are restored by hand.
    if (m_Uncovered && !fullscreen) {
        const Vec2 size = m_Uncovered->Size();
        SDL_SetWindowSize(m_Window.get(), RoundToInt(size.x), RoundToInt(size.y));
        SDL_SetWindowPosition(m_Window.get(), RoundToInt(m_Uncovered->min.x), RoundToInt(m_Uncovered->min.y));
        m_Uncovered.reset();
        return;
    }
    if (fullscreen && !IsFullscreen() && !HasWindowManager(m_Window.get())) return CoverDisplay();
    if (SDL_SetWindowFullscreen(m_Window.get(), fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("Cannot switch the window {}: {}", fullscreen ? "to the whole screen" : "back", SDL_GetError());
    }
}

void GraphicsDevice::CoverDisplay() {
    SDL_Window* window = m_Window.get();
    SDL_Rect display;
    // A window whose display is unknown gives a negative index and is taken to be on the first
    // display. On failure nothing has changed yet: the window stays put and m_Uncovered stays
    // empty.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
        return Log::Warning("Cannot switch the window to the whole screen: {}", SDL_GetError());
    }
    int x = 0, y = 0, width = 0, height = 0;
    SDL_GetWindowPosition(window, &x, &y);
    SDL_GetWindowSize(window, &width, &height);
    // Must be noted before the window moves, or the way back would be lost.
    m_Uncovered = Rect{Vec2(x, y), Vec2(x + width, y + height)};
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

bool GraphicsDevice::IsFullscreen() const {
    if (m_Uncovered) return true;
    // SDL's flag for desktop full screen contains the bit for exclusive full screen, so the whole
    // mask is compared; a test for non-zero would accept either.
    return (SDL_GetWindowFlags(m_Window.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void GraphicsDevice::SetIcon(const Bitmap& icon) {
    // SDL copies the pixels.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(m_Window.get(), surface.get());
}

Rect GraphicsDevice::Stage() const {
    const Vec2 size = WindowSize();
    // A window of 1600 by 1000 gets a stage 750 wide, from x = 425 to 1175. One of 600 by 1000 is
    // narrower than 750 and is filled. Rounding down keeps the edges on whole pixels.
    const float width = std::min(size.x, std::floor(size.y * kWidestAspect));
    const float left = std::floor((size.x - width) / 2);
    return {{left, 0}, {left + width, size.y}};
}

float GraphicsDevice::PixelDensity() const {
    int width = 1;
    SDL_GetWindowSize(m_Window.get(), &width, nullptr);
    // A window 800 units wide with 1600 pixels across gives 2. The lower bound of 1 avoids
    // dividing by zero.
    return WindowSize().x / std::max(width, 1);
}

void GraphicsDevice::Present(Color background, const Painter& paint) {
    const Rect stage = Stage();
    const SDL_Rect viewport{RoundToInt(stage.min.x), 0, RoundToInt(stage.Size().x), RoundToInt(stage.Size().y)};
    SetDrawColor(m_Renderer.get(), kBarColor);
    // Clearing ignores the viewport and so paints the bars too, whatever viewport the last frame
    // left behind.
    SDL_RenderClear(m_Renderer.get());
    SDL_RenderSetViewport(m_Renderer.get(), &viewport);
    DrawFrame(stage.Size(), background, paint);
    SDL_RenderPresent(m_Renderer.get());
}

Bitmap GraphicsDevice::Capture(int width, int height, Color background, const Painter& paint) {
    SDL_Renderer* renderer = m_Renderer.get();
    // Destroying the target hands the drawing back to the window.
    const std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> target(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height),
        SDL_DestroyTexture);
    if (!target || SDL_SetRenderTarget(renderer, target.get()) != 0) Fail("Cannot draw off screen");
    // Should the painter throw, the target is still destroyed on the way out, and the window gets
    // the drawing back.
    DrawFrame(Vec2(width, height), background, paint);

    Bitmap bitmap(width, height);
    // Reads from the current target, so the texture must still be set. The rows are packed without
    // gaps, as the pitch says.
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), width * sizeof(Pixel))) {
        Fail("Cannot read the picture back");
    }
    return bitmap;
}

void GraphicsDevice::ForgetTextures() {
    m_Atlas->Clear();
}

void GraphicsDevice::DrawFrame(Vec2 size, Color background, const Painter& paint) {
    SetDrawColor(m_Renderer.get(), background);
    // With no rectangle given, this fills the viewport alone; SDL_RenderClear would paint over the
    // bars as well.
    SDL_RenderFillRect(m_Renderer.get(), nullptr);
    m_List->Begin(size);
    paint(*m_List);
    // Captures are counted here too, so the number belongs to whichever frame was drawn last.
    m_DrawCalls = m_List->End();
}
