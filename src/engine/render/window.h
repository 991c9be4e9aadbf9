#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"

class GraphicsDevice;
union SDL_Event;

// Shows the world and the overlays, and listens to the desktop. The game opens it on the desktop; in any other app,
// Services::Get<Window>() makes one off screen on first use, which serves for screenshots.
class Window {
public:
    enum class Mode { Desktop, Offscreen };

    struct Events {
        // The window was closed, or the process was told to end.
        bool quit = false;
        // Whether the game is in the background now: minimised, or without the focus.
        bool inBackground = false;
        // F11 or Alt+Enter switched between the whole screen and a window; the game heard neither key.
        bool fullscreenSwitched = false;
        // The system warns that memory runs short.
        bool lowMemory = false;
    };

    // Makes the app's window on the desktop. Throws a FatalError when there is no display.
    static Window& Open();

    explicit Window(Mode mode = Mode::Offscreen);
    ~Window();

    // Once before each frame: feeds Input, and keeps Screen at the window's size.
    Events PumpEvents();
    // Once after each frame: draws it, and waits for the display's refresh where the driver can.
    void Present();
    // Draws the frame as it stands into a picture of the Screen's size.
    Bitmap Capture();
    // Of the latest drawing.
    int DrawCalls() const;
    // Lets go of the pictures drawn for the screen, which are drawn again as they are next shown.
    void ForgetTextures();

    // The desktop's whole screen, or a window of the size it had. A window off screen stays as it is.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    // Shown by the desktop beside the window's title and in its task switcher.
    void SetIcon(const Bitmap& icon);

private:
    void FollowSize();
    void FeedInput(const SDL_Event& event);

    std::unique_ptr<GraphicsDevice> m_Device;
    Mode m_Mode;
    bool m_InBackground = false;
    // The finger in each pointer's place.
    std::vector<std::optional<int64_t>> m_Fingers;
};

// The screen as it stands, with or without a window on the desktop.
Bitmap CaptureScreen();
