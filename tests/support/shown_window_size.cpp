/*
 * Takes the X display and window handles from SDL and asks the server itself for the size.
 */
#include "support/shown_window_size.h"

#include <SDL.h>
#include <SDL_syswm.h>

std::pair<int, int> ShownWindowSize(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL reads this version to know the struct's layout, so it must be filled in before the call.
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {0, 0};
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return {0, 0};
    return {attributes.width, attributes.height};
}
