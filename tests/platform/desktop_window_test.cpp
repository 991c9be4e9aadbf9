/*
 * Opens the game's window and checks that the keyboard shortcuts switch fullscreen, that the
 * choice survives a restart and that an explicit start mode overrides it. Key presses go through
 * SDL's event queue and are read by the window's own pump. Each restart builds a new world over
 * the same data folder, which is how one start finds what the last one saved.
 */
#include "platform/desktop_window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/window.h"
#include "platform/data_folder.h"
#include "platform/preferences.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

namespace {

// The game's own window, on SDL's display that shows nothing.
class DesktopWindowTest : public EngineTest {
protected:
    DesktopWindowTest() { Restart(); }
    // The world ends here, before the members that hold its data folder and SDL's driver setting
    // are destroyed.
    ~DesktopWindowTest() override { EndWorld(); }

    void Restart() {
        RestartWorld();
        Services::Provide<DataFolder>(std::make_unique<DataFolder>(m_Folder.Path()));
    }

    // Presses the key and lets it go, as the desktop reports them.
    static Window::Events Type(Window& window, SDL_Scancode key, Uint16 modifiers = KMOD_NONE) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = key;
            event.key.keysym.mod = modifiers;
            // Press and release are both queued before the single pump below, so one call reports
            // the whole keystroke.
            SDL_PushEvent(&event);
        }
        Input::BeginFrame();
        return window.PumpEvents();
    }

    // Members are set up before the constructor's body runs, so the driver is chosen before any
    // window opens.
    ScopedVariable m_Driver{"SDL_VIDEODRIVER", "offscreen"};
    DataFolder m_Folder;
};

TEST_F(DesktopWindowTest, F11AndAltEnterSwitchTheWholeScreenAndTheNextStartRemembers) {
    Window* window = &OpenDesktopWindow(WindowStart::Remembered);
    EXPECT_FALSE(window->IsFullscreen()) << "a first start is windowed";
    EXPECT_TRUE(Type(*window, SDL_SCANCODE_F11).fullscreenSwitched);
    EXPECT_TRUE(window->IsFullscreen());
    RememberFullscreen(*window);
    // Written out before the restart, which finds the choice again only through the data folder.
    Services::Get<Preferences>().Flush();

    Restart();
    window = &OpenDesktopWindow(WindowStart::Remembered);
    EXPECT_TRUE(window->IsFullscreen());
    // Alt+Enter leaves fullscreen, but RememberFullscreen is not called after it, so the stored
    // choice is still fullscreen when it is read below.
    const Window::Events events = Type(*window, SDL_SCANCODE_RETURN, KMOD_LALT);
    EXPECT_TRUE(events.fullscreenSwitched);
    EXPECT_FALSE(window->IsFullscreen());
    EXPECT_TRUE(Input::Keystrokes().empty()) << "the game hears no Enter";
    EXPECT_FALSE(Type(*window, SDL_SCANCODE_RETURN).fullscreenSwitched) << "Enter alone is the game's";
    EXPECT_FALSE(window->IsFullscreen());

    // The command line wins over what was remembered, and changes nothing of it.
    Restart();
    EXPECT_FALSE(OpenDesktopWindow(WindowStart::Windowed).IsFullscreen());
    EXPECT_TRUE(Services::Get<Preferences>().GetInt("desktop_fullscreen"));
    Restart();
    EXPECT_TRUE(OpenDesktopWindow(WindowStart::Fullscreen).IsFullscreen());
}

}  // namespace
