#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

// A running world with no window, at sixty frames a second. Any logged error that the test does not take fails it.
class EngineTest : public testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60;

    EngineTest();
    ~EngineTest() override;

    World& GetWorld() { return *m_World; }
    void RunFrames(int frames = 1);
    // Real seconds.
    void RunSeconds(float seconds);
    // False when the condition is still unmet after `limit` real seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float limit = 10);

    // Ends the app with all its nodes and services, and starts a new one. A fixture whose members the services use
    // calls EndWorld in its destructor.
    void RestartWorld();
    void EndWorld() { m_World.reset(); }

    // The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(m_Errors, {}); }
    // Every line logged, of any level.
    const std::vector<std::string>& LogLines() const { return m_Lines; }

private:
    std::vector<std::string> m_Errors;
    std::vector<std::string> m_Lines;
    std::optional<World> m_World;
};
