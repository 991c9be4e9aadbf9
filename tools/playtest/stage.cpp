#include "playtest/stage.h"

#include <csignal>
#include <cstdio>
#include <stdexcept>

#include "data/config/game_player_prefs.h"
#include "engine/async/worker.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/reflect/json_value.h"
#include "engine/render/screen.h"
#include "foundation/constants.h"
#include "platform/clipboard.h"
#include "platform/data_folder.h"
#include "platform/http_client.h"
#include "platform/preferences.h"
#include "playtest/remote_file.h"

namespace {

// Plays leave the tutorials out, as a tester's switch would, unless the script has set the switch itself. A file that
// is no JSON is left as it lies, for the game to set aside.
void KeepTutorialsOff() {
    Json config;
    try {
        config = ReadRemoteFile();
    } catch (const JsonError&) {
        return;
    }
    if (config.Has("disable_tut")) return;
    config.Set("disable_tut", Json("1"));
    WriteRemoteFile(config);
}

}  // namespace

Stage::Stage(StageOptions options) : m_Options(std::move(options)), m_Dice(m_Options.seed) {
    Log::SetSink([this](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) m_Errors.emplace_back(line);
        // A reader of the play wants what went wrong; the debug lines only when asked for.
        if (level == Log::Level::Info && !m_Options.log) return;
        fmt::print(stderr, "{}\n", line);
    });
    Open(m_Options.start);
}

Stage::~Stage() {
    m_World.reset();
    Log::SetSink({});
}

void Stage::Open(DateTime now) {
    m_World.emplace();
    m_Clock = &Services::Provide<WallClock>(std::make_unique<ManualClock>(now));
    Services::Provide<DataFolder>(std::make_unique<DataFolder>(m_Options.dataDir));
    if (!m_Options.tutorials) KeepTutorialsOff();
    Services::Get<HttpClient>().SetMode(m_Options.offline ? HttpClient::Mode::Offline : HttpClient::Mode::Lockstep);
    Workers::SetLockstep(true);
    Screen::SetSize(m_Options.width, m_Options.height);
    // A second launch must not roll the first one's dice again.
    Random::Seed(m_Options.seed + (uint64_t{1} << 32) * m_Launches++);
    if (!m_Options.updateNotice)
        GamePlayerPrefs::SetInt(GamePlayerPrefs::PREF_SHOW_UPDATE_MSG, Constants::CONFIG_VERSION);
    LaunchGame({.offline = m_Options.offline, .backendContent = m_Options.backendContent});
}

void Stage::Close() {
    if (m_World) {
        m_World->SetPaused(true);
        m_World->NotifyQuit();
        m_World.reset();
    }
    ThrowLoggedError();
}

void Stage::Restart() {
    const DateTime now = WallClock::UtcNow();
    // The device's clipboard outlives the app.
    const std::string copied = Services::Get<Clipboard>().GetText();
    Close();
    Open(now);
    Services::Get<Clipboard>().SetText(copied);
    RunFrames();
}

void Stage::ThrowLoggedError() {
    if (!m_Errors.empty()) throw std::runtime_error("the game logged an error: " + m_Errors.front());
}

void Stage::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (!m_World) throw std::runtime_error("the game is not open");
        m_World->Tick(kFrame);
        ++m_Frames;
        // The preferences reach the disk on a thread of their own, a moment later by the real clock, which a busy
        // machine stretches over any number of frames: a play that is to be killed writes them as each frame ends,
        // so that its kill finds the same files whatever the load.
        if (m_Options.killAtFrame || m_Options.killAfterState) Services::Get<Preferences>().Flush();
        if (m_Frames == m_Options.killAtFrame || m_Frames == m_KillFrame) std::raise(SIGKILL);
        ThrowLoggedError();
    }
}

void Stage::StatePrinted() {
    if (!m_Options.killAfterState || m_KillFrame) return;
    m_KillFrame = m_Frames + *m_Options.killAfterState;
    if (*m_Options.killAfterState > 0) return;
    std::fflush(stdout);
    std::raise(SIGKILL);
}

void Stage::RunSeconds(double seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

bool Stage::RunUntil(const std::function<bool()>& condition, double limit) {
    for (int frames = RoundToInt(limit / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        RunFrames();
    }
    return true;
}

void Stage::Tap(Vec2 point) {
    Input::FeedPointerDown(point);
    RunFrames();
    Input::FeedPointerUp(point);
    RunFrames();
}

void Stage::Drag(Vec2 from, Vec2 to, double seconds) {
    Input::FeedPointerDown(from);
    RunFrames();
    const int frames = std::max(RoundToInt(seconds / kFrame), 1);
    for (int i = 1; i <= frames; ++i) {
        Input::FeedPointerMove(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames();
    }
    Input::FeedPointerUp(to);
    RunFrames();
}

void Stage::MoveClock(TimeSpan span) {
    m_Clock->Advance(span);
}
