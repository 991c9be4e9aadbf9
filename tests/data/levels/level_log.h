/*
 * Swaps the log's sink for one that copies warning lines into a vector, and puts the former sink
 * back on destruction.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

// Collects the warnings logged while it lives.
class WarningLog {
public:
    WarningLog() {
        m_Previous = Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Warning) m_Lines.emplace_back(line);
        });
    }
    ~WarningLog() { Log::SetSink(m_Previous); }
    // The sink holds this object's address, so the object must not be copied.
    WarningLog(const WarningLog&) = delete;
    WarningLog& operator=(const WarningLog&) = delete;

    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    std::vector<std::string> m_Lines;
    Log::Sink m_Previous;
};
