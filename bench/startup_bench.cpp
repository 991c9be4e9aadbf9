// A second start, as a player makes it: from launching the process to the splash's first frame on the window, on a
// data folder that a first start has already set up.

#include <ctime>

#include <benchmark/benchmark.h>

#include "app/launch/launch.h"
#include "child.h"
#include "engine/audio/audio_device.h"
#include "engine/core/services.h"
#include "engine/render/window.h"
#include "engine/scene/scenes.h"
#include "engine/scene/world.h"
#include "foundation/scenes/scene_config.h"
#include "platform/data_folder.h"
#include "platform/desktop.h"
#include "platform/desktop_window.h"

namespace {

int64_t MonotonicNanoseconds() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t{now.tv_sec} * 1'000'000'000 + now.tv_nsec;
}

// As the game's own main starts: the launch time, the data folder, and how many frames to play after the first.
int Start(const std::vector<std::string>& arguments) {
    const int64_t launched = std::stoll(arguments.at(0));
    const std::filesystem::path folder = arguments.at(1);
    const int framesAfter = std::stoi(arguments.at(2));
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    World world;
    UseDesktopPlatform(DataFolder::Layout::Single(folder), true);
    Window& window = OpenDesktopWindow(WindowStart::Windowed);
    Services::Provide<AudioDevice>(AudioDevice::Open());
    LaunchGame({});
    int frames = -1;
    while (frames < framesAfter) {
        window.PumpEvents();
        world.Tick(1.0f / 60);
        window.Present();
        if (frames >= 0) {
            ++frames;
        } else if (Scenes::Current() == SceneConfig::SCENE_SPLASH) {
            PrintFigure("first_frame_ms", static_cast<double>(MonotonicNanoseconds() - launched) / 1e6);
            frames = 0;
        }
    }
    world.SetPaused(true);
    world.NotifyQuit();
    return 0;
}
const RoleRegistrar kStart("start", Start);

void Startup(benchmark::State& state) {
    const DataFolder scratch;
    const std::string folder = (scratch.Path() / "game").string();
    const auto start = [&](int framesAfter) {
        return RunRole({"start", std::to_string(MonotonicNanoseconds()), folder, std::to_string(framesAfter)})
            .at("first_frame_ms");
    };
    // The first start makes the save and the guest, and lets the splash finish.
    state.counters["startup_first_ms"] = start(600);
    for (auto _ : state) state.counters["startup_ms"] = start(0);
}
BENCHMARK(Startup)->Iterations(1);

}  // namespace
