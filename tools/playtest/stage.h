#pragma once

#include <filesystem>
#include <optional>

#include "app/launch/launch.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"
#include "engine/time/wall_clock.h"

struct StageOptions {
    uint64_t seed = 1;
    std::filesystem::path dataDir;
    bool offline = false;
    // A new player is taken through the tutorials; without it the remote switch "disable_tut" keeps them off.
    bool tutorials = false;
    // The game's debug lines reach the terminal too.
    bool log = false;
    int width = 640;
    int height = 1136;
    // The play kills the process with SIGKILL once it has run this many frames, as a crash would.
    std::optional<int> killAtFrame;
    // Or once it has run this many frames after the play's first line of state: a moment of the play's own course,
    // however much later a busy machine brings the play there.
    std::optional<int> killAfterState;
    // The JSON text of the local backend's added mails and gift codes.
    std::string backendContent;
    // Where the clock of the device, and so the local backend's, starts: whatever the real time, every play starts
    // at the same moment.
    DateTime start = DateTime(2025, 3, 12, 10, 0, 0);
    // The notice of a new version shows as on a device that has not seen it; else every launch counts it as seen,
    // so that plays meet home as a player who read it long ago.
    bool updateNotice = false;
};

// The real game without a display: fixed frames, a clock that follows them, and nothing drawn unless asked for.
// Whatever moves time on throws when the game has logged an error.
class Stage {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Stage(StageOptions options);
    ~Stage();

    // Closes the game as a player would and opens it again on the same data folder.
    void Restart();
    void Close();

    void RunFrames(int frames = 1);
    void RunSeconds(double seconds);
    // False when the condition is still unmet after `limit` seconds.
    bool RunUntil(const std::function<bool()>& condition, double limit);

    // Points are screen pixels from the bottom left corner.
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to, double seconds);

    void MoveClock(TimeSpan span);
    void SetPaused(bool paused) { m_World->SetPaused(paused); }
    // The script's own dice, which leave the game's alone.
    RandomStream& Dice() { return m_Dice; }
    void ThrowLoggedError();
    // Frames run since the play began, restarts included.
    int Frames() const { return m_Frames; }
    // The play has printed a line of state: the first one sets the moment of `killAfterState`.
    void StatePrinted();

private:
    void Open(DateTime now);

    StageOptions m_Options;
    RandomStream m_Dice;
    int m_Launches = 0;
    int m_Frames = 0;
    std::optional<int> m_KillFrame;
    std::vector<std::string> m_Errors;
    ManualClock* m_Clock = nullptr;
    std::optional<World> m_World;
};
