/*
 * On X11, reads the property by which a window manager announces itself on the root window, and
 * answers yes wherever there is no X11 window to ask about.
 */
#include "engine/render/backend/window_manager.h"

#include <SDL.h>
#include <SDL_syswm.h>

bool HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // A window manager of the desktops' common conventions names its own window on the root window.
    Display* display = info.info.x11.display;
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // Reading a property that does not exist also returns Success, but with no type and no items,
    // so the type and the count decide the answer.
    const int read = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &after, &data);
    if (data) XFree(data);
    return read == Success && type == XA_WINDOW && count == 1;
#else
    (void)window;
    return true;
#endif
}
