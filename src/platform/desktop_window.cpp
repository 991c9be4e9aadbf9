#include "platform/desktop_window.h"

#include <cstdlib>

#include "engine/assets/package.h"
#include "engine/core/services.h"
#include "engine/render/backend/svg_drawing.h"
#include "engine/render/window.h"
#include "platform/preferences.h"

namespace {

constexpr char kFullscreenKey[] = "desktop_fullscreen";
// The name of the desktop's menu entry, which a desktop matches with the window to show the entry's icon.
constexpr char kDesktopEntry[] = "com.gorvask.game";
constexpr char kLogo[] = "art/UI/Splash/logo.svg";
constexpr int kIconSize = 64;

}  // namespace

Window& OpenDesktopWindow(WindowStart start) {
    // SDL reads both from the environment, where a player's own setting stays first.
    setenv("SDL_VIDEO_X11_WMCLASS", kDesktopEntry, 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", kDesktopEntry, 0);
    Window& window = Window::Open();
    if (const auto logo = Package::Load(kLogo))
        window.SetIcon(SvgDrawing(kLogo, *logo).Rasterize(kIconSize, kIconSize));
    const bool fullscreen = start == WindowStart::Remembered ? Services::Get<Preferences>().GetInt(kFullscreenKey) != 0
                                                             : start == WindowStart::Fullscreen;
    if (fullscreen) window.SetFullscreen(true);
    return window;
}

void RememberFullscreen(const Window& window) {
    Services::Get<Preferences>().SetInt(kFullscreenKey, window.IsFullscreen() ? 1 : 0);
}
