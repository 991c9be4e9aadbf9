/*
 * Parses the command line, opens the log, sets up the world with its services and window, and runs
 * frames until a quit. The world lives inside Play, so it is already gone when main handles an
 * exception thrown there. The exit code is 0 after a normal end, 1 for a fatal error and 2 for a
 * bad command line.
 */
#include <chrono>
#include <optional>
#include <random>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/launch/launch.h"
#include "engine/audio/audio_device.h"
#include "engine/core/random.h"
#include "engine/core/services.h"
#include "engine/render/window.h"
#include "engine/scene/world.h"
#include "engine/time/time.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/desktop_window.h"
#include "platform/device.h"
#include "platform/log_file.h"
#include "platform/version.h"

namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// As on a phone, the game stands still while it is in the background.
void RunLoop(World& world, Window& window) {
    SteadyClock::time_point frameStart = SteadyClock::now();
    while (!World::IsQuitRequested()) {
        const Window::Events events = window.PumpEvents();
        if (events.quit) break;
        if (events.fullscreenSwitched) RememberFullscreen(window);
        if (events.lowMemory) Services::Get<Device>().WarnLowMemory();
        // The clock moves on in background turns too, so their time is not added to the first tick
        // on return.
        const SteadyClock::time_point previous = std::exchange(frameStart, SteadyClock::now());
        world.SetPaused(events.inBackground);
        if (!events.inBackground) world.Tick(FloatSeconds(frameStart - previous).count());
        // The sleep below counts from the start of the frame, so the work done is part of it: at a
        // target of 60 it ends 16,166 microseconds in, against about 16,667 for a full frame. A
        // frame that took longer does not sleep.
        window.Present();
        // A little short of a frame, so that a display which paces the game itself is never missed.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(970'000 / Time::TargetFrameRate()));
    }
    // Both ways out of the loop end here, so the world is paused before it hears of the quit.
    world.SetPaused(true);
    world.NotifyQuit();
}

void Play(const DataFolder::Layout& folders, const LaunchOptions& options, WindowStart start) {
    World world;
    UseDesktopPlatform(folders, options.server.empty());
    Window& window = OpenDesktopWindow(start);
    Services::Provide<AudioDevice>(AudioDevice::Open());
    Random::Seed(std::random_device()());
    LaunchGame(options);
    RunLoop(world, window);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataDir;
    LaunchOptions options;
    bool fullscreen = false, windowed = false;
    CLI::App app("Gorvask: steer a hero through waves and bosses.", "gorvask");
    app.set_version_flag("--version", "gorvask " + Version::Name());
    app.add_option("--data-dir", dataDir,
                   "One folder for the save, the settings, the cache and the log; the XDG folders unless given");
    app.add_option("--server", options.server, "The backend's address; without one the game runs its own");
    CLI::Option* whole = app.add_flag("--fullscreen", fullscreen, "Start on the whole screen (F11 switches)");
    // The parser refuses both flags together, so at most one is true when the start is chosen
    // below.
    app.add_flag("--windowed", windowed, "Start in a window")->excludes(whole);
    try {
        // CLI11 also throws for --help and --version, as a Success. That derives from ParseError,
        // so it has to be caught first.
        app.parse(argc, argv);
    } catch (const CLI::Success& asked) {
        return app.exit(asked);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "gorvask: {} (see gorvask --help)\n", error.what());
        return 2;
    }

    // Outside the world, so that it still hears why the world could not go on.
    std::optional<LogFile> log;
    try {
        const DataFolder::Layout folders =
            dataDir.empty() ? DataFolder::Layout::Desktop() : DataFolder::Layout::Single(dataDir);
        log.emplace(folders.log / "gorvask.log");
        const WindowStart start = fullscreen ? WindowStart::Fullscreen
                                  : windowed ? WindowStart::Windowed
                                             : WindowStart::Remembered;
        Play(folders, options, start);
    } catch (const std::exception& error) {
        // The log is still empty when finding the folders or opening the file failed; the error is
        // then only shown.
        if (log) log->Append(Log::Level::Error, error.what());
        ShowFatalError(error.what());
        return 1;
    }
}
