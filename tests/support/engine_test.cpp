/*
 * Steps a world in fixed frames and gathers its log lines. The sink is set before the first world
 * is built and removed after the last has ended, so errors logged while starting or ending count
 * too.
 */
#include "support/engine_test.h"

#include "engine/async/worker.h"

EngineTest::EngineTest() {
    Log::SetSink([this](Log::Level level, std::string_view line) {
        m_Lines.emplace_back(line);
        if (level == Log::Level::Error) m_Errors.emplace_back(line);
    });
    RestartWorld();
}

EngineTest::~EngineTest() {
    EndWorld();
    Log::SetSink({});
    for (const std::string& error : m_Errors) ADD_FAILURE() << "logged error: " << error;
}

void EngineTest::RestartWorld() {
    EndWorld();
    Services::Shutdown();  // Tests without a world may have left some.
    m_World.emplace();
    Workers::SetLockstep(true);
}

void EngineTest::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) m_World->Tick(kFrame);
}

void EngineTest::RunSeconds(float seconds) {
    RunFrames(RoundToInt(seconds / kFrame));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float limit) {
    // Checked before each frame, so a condition already met runs none.
    for (int frames = RoundToInt(limit / kFrame); frames > 0 && !condition(); --frames) RunFrames();
    return condition();
}
