// The game's window on an X display that runs no window manager, as a kiosk's: a virtual one, started for these tests.

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/render/window.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"
#include "support/shown_window_size.h"

extern char** environ;

namespace {

constexpr int kDisplayWidth = 1280, kDisplayHeight = 1024;

// A virtual X display of its own, for as long as it lives.
class VirtualDisplay {
public:
    VirtualDisplay(int width, int height) {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe for the display's number");
        const std::string size = fmt::format("{}x{}x24", width, height);
        const std::string written = std::to_string(pipe[1]);
        const char* arguments[] = {"Xvfb",       "-displayfd", written.c_str(), "-screen", "0",
                                   size.c_str(), "-nolisten",  "tcp",           nullptr};
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addclose(&quiet, pipe[0]);
        posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned = posix_spawnp(&m_Server, "Xvfb", &quiet, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&quiet);
        close(pipe[1]);
        // The server writes its number once it takes clients.
        std::string number;
        for (char digit; spawned == 0 && read(pipe[0], &digit, 1) == 1 && digit != '\n';) number += digit;
        close(pipe[0]);
        if (spawned != 0) throw std::runtime_error("Xvfb could not be started: scripts/setup installs it");
        if (number.empty()) throw std::runtime_error("Xvfb told no display number");
        m_Name = ":" + number;
    }
    ~VirtualDisplay() {
        kill(m_Server, SIGTERM);
        waitpid(m_Server, nullptr, 0);
    }

    const char* Name() const { return m_Name.c_str(); }

private:
    pid_t m_Server = 0;
    std::string m_Name;
};

class BareDisplayTest : public EngineTest {
protected:
    BareDisplayTest() : BareDisplayTest(kDisplayWidth, kDisplayHeight) {}
    BareDisplayTest(int width, int height) : m_Display(width, height) {}
    // The window goes before its display.
    ~BareDisplayTest() override { EndWorld(); }

    // As the X server has it, which is what shows.
    static Vec2 RealSize() {
        const auto [width, height] = ShownWindowSize(SDL_GL_GetCurrentWindow());
        return Vec2(width, height);
    }
    static Vec2 DrawnSize() {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &width, &height);
        return Vec2(width, height);
    }

    // Frames as the game runs them, until the window is at rest.
    void Settle(Window& window) {
        Vec2 size = RealSize();
        for (int still = 0, frame = 0; still < 10 && frame < 300; ++frame) {
            Input::BeginFrame();
            window.PumpEvents();
            RunFrames();
            window.Present();
            SDL_Delay(5);
            still = RealSize() == size ? still + 1 : 0;
            size = RealSize();
        }
    }

    void Press(Window& window, SDL_Scancode key) {
        for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event event{};
            event.type = type;
            event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            event.key.keysym.scancode = key;
            SDL_PushEvent(&event);
        }
        Settle(window);
    }

    // The game fills the window's middle as its drawing goes, and a click lands where it was drawn.
    void ExpectFits(Window& window, Vec2 windowSize) {
        EXPECT_EQ(RealSize(), windowSize);
        EXPECT_EQ(DrawnSize(), windowSize);
        const float width = std::min(windowSize.x, std::floor(windowSize.y * 3 / 4));
        EXPECT_EQ(Screen::Size(), Vec2(width, windowSize.y));
        const float left = std::floor((windowSize.x - width) / 2);
        SDL_Event click{};
        click.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT};
        click.button.x = RoundToInt(left + width / 2);
        click.button.y = RoundToInt(windowSize.y / 4);
        SDL_PushEvent(&click);
        Input::BeginFrame();
        window.PumpEvents();
        RunFrames();
        EXPECT_NEAR(Input::PointerPosition().x, width / 2, 1);
        EXPECT_NEAR(Input::PointerPosition().y, windowSize.y * 3 / 4, 1);
        click.type = SDL_MOUSEBUTTONUP;
        SDL_PushEvent(&click);
        Input::BeginFrame();
        window.PumpEvents();
        RunFrames();
    }

    VirtualDisplay m_Display;
    ScopedVariable m_Shown{"DISPLAY", m_Display.Name()};
    ScopedVariable m_Driver{"SDL_VIDEODRIVER", "x11"};
    // No desktop session either: the session bus's library would keep a buffer to the end, which the leak checker
    // counts.
    ScopedVariable m_NoSession{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
};

TEST_F(BareDisplayTest, F11LaysTheWindowOverTheDisplayAndBackAndTheGameFitsEachTime) {
    Window& window = Window::Open();
    Settle(window);
    const Vec2 windowed = RealSize();
    ASSERT_LT(windowed.y, kDisplayHeight);
    ExpectFits(window, windowed);

    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        Press(window, SDL_SCANCODE_F11);
        EXPECT_TRUE(window.IsFullscreen());
        ExpectFits(window, Vec2(kDisplayWidth, kDisplayHeight));

        Press(window, SDL_SCANCODE_F11);
        EXPECT_FALSE(window.IsFullscreen());
        ExpectFits(window, windowed);
    }
}

// A display shaped like a phone's, 1080x2340: the window opens wholly on it, narrower than it as well as lower.
class PhoneShapedDisplayTest : public BareDisplayTest {
protected:
    PhoneShapedDisplayTest() : BareDisplayTest(1080, 2340) {}
};

TEST_F(PhoneShapedDisplayTest, TheWindowOpensWhollyOnTheDisplayAndF11CoversItAndBack) {
    Window& window = Window::Open();
    Settle(window);
    const Vec2 windowed = RealSize();
    int x = 0, y = 0;
    SDL_GetWindowPosition(SDL_GL_GetCurrentWindow(), &x, &y);
    EXPECT_GE(x, 0);
    EXPECT_GE(y, 0);
    EXPECT_LE(x + windowed.x, 1080);
    EXPECT_LE(y + windowed.y, 2340);
    ExpectFits(window, windowed);

    Press(window, SDL_SCANCODE_F11);
    ExpectFits(window, Vec2(1080, 2340));
    Press(window, SDL_SCANCODE_F11);
    ExpectFits(window, windowed);
}

}  // namespace
