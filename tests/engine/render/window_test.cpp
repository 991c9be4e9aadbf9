/*
 * Opens real SDL windows to check the failure without a display and the way from SDL events to the
 * game. Events are pushed onto SDL's queue, PumpEvents takes them in and reports quit, background
 * and low memory, and a frame must run before Screen and Input are read.
 */
#include "engine/render/window.h"

#include <SDL.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "support/engine_test.h"
#include "support/scoped_variable.h"

namespace {

using WindowTest = EngineTest;

// SDL copies the event into its queue, so the address of this local copy is enough.
void Push(SDL_Event event) {
    SDL_PushEvent(&event);
}

TEST_F(WindowTest, NoDisplayIsFatal) {
    // A null value removes the variable. The other two are pointed at names that lead nowhere, so
    // no Wayland display can be found either.
    const ScopedVariable cleared[] = {{"DISPLAY", nullptr}, {"WAYLAND_DISPLAY", "none"}, {"XDG_RUNTIME_DIR", "/none"}};
    // An empty choice of driver is no choice, as SDL reads it.
    for (const char* driver : {static_cast<const char*>(nullptr), ""}) {
        const ScopedVariable chosen("SDL_VIDEODRIVER", driver);
        EXPECT_THAT([] { Window::Open(); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("no display")))
            << (driver ? "empty" : "unset");
    }
}

TEST_F(WindowTest, FollowsItsSizeAndFeedsTheGameWhatThePlayerDoes) {
    // This driver renders without a display, so the test also runs on a machine that has none.
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    Window& window = Window::Open();
    EXPECT_NEAR(Screen::Size().x / Screen::Size().y, 640.0f / 1136, 0.01f);
    window.Present();

    // Too wide for the game, which gets the middle 300 pixels.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 1000, 400);
    Push({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 360, .y = 100}});
    Push({.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.scancode = SDL_SCANCODE_D}}});
    EXPECT_FALSE(window.PumpEvents().quit);
    RunFrames();
    EXPECT_EQ(Screen::Size(), Vec2(300, 400));
    EXPECT_TRUE(Input::PointerPressed());
    // The margin on each side is (1000 - 300) / 2 = 350, so x = 360 becomes 10. SDL counts y from
    // the top and the game from the bottom, which turns 100 into 400 - 100 = 300.
    EXPECT_EQ(Input::PointerPosition(), Vec2(10, 300));
    EXPECT_EQ(Input::MoveKeys(), Vec2(1, 0));

    Push({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Push({.type = SDL_APP_LOWMEMORY});
    Push({.type = SDL_QUIT});
    const Window::Events events = window.PumpEvents();
    RunFrames();
    EXPECT_TRUE(events.quit);
    EXPECT_TRUE(events.inBackground);
    EXPECT_TRUE(events.lowMemory);
    // No release of the D key was pushed: losing focus alone must let go of it, or the figure
    // would walk on.
    EXPECT_EQ(Input::MoveKeys(), Vec2(0, 0));
}

}  // namespace
