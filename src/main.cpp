#include <chrono>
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

namespace {

using SteadyClock = std::chrono::steady_clock;
using FloatSeconds = std::chrono::duration<float>;

// As on a phone, the game stands still while it is in the background.
void RunLoop(World& world, Window& window) {
    SteadyClock::time_point frameStart = SteadyClock::now();
    while (!World::IsQuitRequested()) {
        const Window::Events events = window.PumpEvents();
        if (events.quit) break;
        const SteadyClock::time_point previous = std::exchange(frameStart, SteadyClock::now());
        world.SetPaused(events.inBackground);
        if (!events.inBackground) world.Tick(FloatSeconds(frameStart - previous).count());
        window.Present();
        // A little short of a frame, so that a display which paces the game itself is never missed.
        std::this_thread::sleep_until(frameStart + std::chrono::microseconds(970'000 / Time::TargetFrameRate()));
    }
    world.SetPaused(true);
    world.NotifyQuit();
}

void Play(const std::filesystem::path& dataDir, const LaunchOptions& options) {
    World world;
    UseDesktopPlatform(dataDir.empty() ? DataFolder::DefaultPath() : dataDir, options.server.empty());
    Window& window = Window::Open();
    Services::Provide<AudioDevice>(AudioDevice::Open());
    Random::Seed(std::random_device()());
    LaunchGame(options);
    RunLoop(world, window);
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dataDir;
    LaunchOptions options;
    CLI::App app("Gorvask: steer a hero through waves and bosses.");
    app.add_option("--data-dir", dataDir, "Where the save is kept; \"gorvask\" in the XDG data folder unless given");
    app.add_option("--server", options.server, "The backend's address; without one the game runs its own");
    CLI11_PARSE(app, argc, argv);

    try {
        Play(dataDir, options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "gorvask: {}\n", error.what());
        return 1;
    }
}
