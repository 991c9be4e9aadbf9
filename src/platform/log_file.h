#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string_view>

#include "engine/core/log.h"

// The desktop's record of what went wrong, for a player who started the game from a menu and saw no terminal: every
// warning and error, one line each with its UTC time. Past its bound the file becomes "<name>.old", in place of the
// one before, so the two never hold much more than twice the bound. Safe from any thread.
class LogFile {
public:
    static constexpr int64_t kBound = 512 * 1024;

    // Opens the file for appending, making its folder, and takes a copy of every warning and error from then on. A
    // file that cannot be opened is a warning, and the game goes on without one.
    explicit LogFile(std::filesystem::path file, int64_t bound = kBound);
    // Stops taking the copy.
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // For what passes no sink, as a fatal error does.
    void Append(Log::Level level, std::string_view line);

private:
    void Open();

    std::mutex m_Mutex;
    std::filesystem::path m_File;
    int64_t m_Bound;
    int m_Descriptor = -1;
    int64_t m_Size = 0;
};
