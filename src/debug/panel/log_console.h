#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/component.h"

class UiLabel;

// The testers' log console: the latest lines of the game's log (debug lines, warnings and errors), drawn over every
// screen. It listens from its creation to its destruction, from any thread, and hands every line on to the log's
// own sink; shown or hidden as a whole, it keeps listening.
class DebugLogConsole : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/Utils/DebugLogConsole";
    static constexpr size_t kKeptLines = 40;

    // What the console shows, oldest first.
    std::string Text() const;
    void Clear();

    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

    Ref<UiLabel> m_LbLog;

    // The lines so far, which the log's writers fill and the console reads each frame.
    struct Lines {
        mutable std::mutex mutex;
        std::deque<std::string> lines;
        bool changed = false;
        // The sink that was there before the console's.
        Log::Sink before;
    };

private:
    std::shared_ptr<Lines> m_Lines = std::make_shared<Lines>();
    bool m_Listening = false;
};
