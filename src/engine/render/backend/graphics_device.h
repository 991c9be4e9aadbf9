#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/bitmap.h"

class Atlas;
class DrawList;
struct SDL_Renderer;
struct SDL_Window;

// The desktop's window and the graphics driver behind it, or the driver alone when nothing is to be shown. It knows
// nothing of scenes.
class GraphicsDevice {
public:
    enum class Mode { Desktop, Offscreen };
    using Painter = std::function<void(DrawList&)>;

    // Throws a FatalError when there is no display or no usable driver.
    GraphicsDevice(Mode mode, const char* title);
    ~GraphicsDevice();

    // Where the game goes in the window, in pixels from its top left corner. A window wider than a tablet gets bars
    // at its sides: the view is driven by its width, and would show a mere strip.
    Rect Stage() const;
    // Pixels to a unit of the desktop's pointer positions.
    float PixelDensity() const;
    Vec2 WindowSize() const;
    // The desktop's whole screen at its own resolution, or the window as it was. Where no window manager would do it,
    // the window itself is laid over the display, and back where it stood.
    void SetFullscreen(bool fullscreen);
    bool IsFullscreen() const;
    void SetIcon(const Bitmap& icon);

    // Draws a frame on the stage and shows it at the display's next refresh.
    void Present(Color background, const Painter& paint);
    Bitmap Capture(int width, int height, Color background, const Painter& paint);
    // Of the latest frame.
    int DrawCalls() const { return m_DrawCalls; }
    // After the driver has lost its textures.
    void ForgetTextures();

private:
    struct Video {
        explicit Video(Mode mode);
        ~Video();
    };

    void DrawFrame(Vec2 size, Color background, const Painter& paint);
    void CoverDisplay();

    Video m_Video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_Window;
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> m_Renderer;
    std::unique_ptr<Atlas> m_Atlas;
    std::unique_ptr<DrawList> m_List;
    int m_DrawCalls = 0;
    // Where the window stood, in the desktop's units, while it is laid over the whole display.
    std::optional<Rect> m_Uncovered;
};
